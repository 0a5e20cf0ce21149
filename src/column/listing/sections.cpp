#include "base/format.h"
#include "base/numbers.h"
#include "column/listing/chapters.h"
#include "column/listing/layout.h"
#include "column/model/output_flags.h"
#include "mask/help/help.h"
#include "mask/screen/mask_system.h"

#include <algorithm>
#include <cmath>

namespace column {
namespace {

using base::format;

/// A section that is described by a few values: one for each line of its block.
struct ValueLines {
    Block block;
    int linesKeptTogether;
    std::vector<std::string> values;
};

std::string metres(float length) {
    return fittedNumber(length, 6, 3);
}

ValueLines rectangleLines(const Section& section) {
    return {Block::Rectangle,
            6,
            {metres(section.width()), metres(section.depth()), metres((section.width() - section.barSpanY()) / 2),
             metres((section.depth() - section.barSpanZ()) / 2), format("(I3)", section.barCount1),
             format("(I3)", section.barCount2)}};
}

ValueLines circleLines(const Section& section) {
    const std::string diameter = metres(2 * section.outerRadius());
    const std::string cover = metres(section.outerRadius() - section.barRadius());
    if (section.innerRadius() > 0)
        return {Block::Ring, 7, {diameter, metres(2 * section.innerRadius()), cover}};
    return {Block::Circle, 6, {diameter, cover}};
}

ValueLines givenValueLines(const Section& section) {
    return {Block::GivenValues,
            7,
            {significantNumber(section.givenArea(), 6, 3), significantNumber(section.givenInertiaY(), 7, 4),
             significantNumber(section.givenInertiaZ(), 7, 4), metres(section.givenExtentY()),
             metres(section.givenExtentZ())}};
}

void printValueLines(ListingTexts& texts, int sectionNo, const ValueLines& lines) {
    TextBlock block = texts.Ardtxt(lines.block);
    keepTogether(lines.linesKeptTogether);
    block.fill(block.first(), format("(I2)", sectionNo));
    for (int lineNo = block.first(); const std::string& value : lines.values)
        block.fill(lineNo++, value);
    block.printBody();
}

/// Without the closing corner.
std::span<const Corner> distinctCorners(const PolygonRecord& polygon) {
    return polygon.corners().first(std::max(polygon.cornerCount - 1, 0));
}

float areaOf(const PolygonRecord& polygon) {
    const std::span<const Corner> corners = polygon.corners();
    double twiceArea = 0;
    for (std::size_t k = 1; k < corners.size(); ++k)
        twiceArea += double{corners[k].z} * corners[k - 1].y - double{corners[k].y} * corners[k - 1].z;
    return static_cast<float>(std::abs(twiceArea) / 2);
}

void printCornersAndBars(const TextBlock& block, const PolygonRecord& polygon) {
    constexpr int barColumn = 33;
    const std::span<const Corner> corners = distinctCorners(polygon);
    const std::span<const Bar> bars = polygon.bars();
    for (std::size_t j = 0; j < std::max(corners.size(), bars.size()); ++j) {
        std::string row = j < corners.size() ? format("(13X,2F8.3)", corners[j].y, corners[j].z) : "";
        if (j < bars.size())
            base::putAt(row, barColumn, format("(2F8.3,2X,A)", bars[j].y, bars[j].z, fittedNumber(bars[j].area, 6, 3)));
        block.printRow(row);
    }
}

/// Gives the area; none when the polygon cannot be read.
std::optional<float> printPolygon(ListingTexts& texts, int sectionNo, int polygonNo, const Polygons& polygons) {
    TextBlock block = texts.Ardtxt(Block::Polygon);
    keepTogether(4);
    block.fill(block.first(), format("(I2)", sectionNo));
    block.fill(block.first() + 1, format("(I2)", polygonNo));
    block.printTableHead();
    const std::optional<PolygonRecord> polygon = Rdpoly(polygons, polygonNo);
    if (polygon)
        printCornersAndBars(block, *polygon);
    else
        reportUnreadablePolygon();
    endTable();
    emptyLines();
    return polygon ? std::optional(areaOf(*polygon)) : std::nullopt;
}

/// Gives the area. The stored one is not used: it is as old as the last calculation.
std::optional<float> printShape(ListingTexts& texts, int sectionNo, const Section& section, const Polygons& polygons) {
    switch (section.shape) {
    case SectionShape::Rectangle:
        printValueLines(texts, sectionNo, rectangleLines(section));
        keepTogether(4);
        return section.width() * section.depth();
    case SectionShape::Circle:
        printValueLines(texts, sectionNo, circleLines(section));
        return base::pi * (base::square(section.outerRadius()) - base::square(section.innerRadius()));
    case SectionShape::GivenValues: printValueLines(texts, sectionNo, givenValueLines(section)); return std::nullopt;
    case SectionShape::Polygon: break;
    }
    const std::optional<float> area = printPolygon(texts, sectionNo, section.polygonNo, polygons);
    keepTogether(4);
    return area;
}

float minimumPercentage(const Section& section) {
    return section.sectionCode == 0 ? 0.0f : section.sectionCode == 1 ? 0.5f : 0.8f;
}

void printLimits(ListingTexts& texts, const Section& section, std::optional<float> area) {
    TextBlock block = texts.Ardtxt(Block::ReinforcementLimits);
    if (section.isDesigned()) {
        block.fill(block.first(), format("(F5.2)", section.minReinf));
        block.fill(block.first() + 1, format("(F5.2)", section.maxReinf));
        block.print(1, 2);
    }
    const int minimumLine = block.first() + 2;
    block.fill(minimumLine, format("(F3.1)", minimumPercentage(section)));
    block.print(minimumLine);
    if (area) {
        const int areaLine = block.first() + block.count() - 1;
        block.fill(areaLine, fittedNumber(*area, 7, 3));
        block.print(areaLine);
    }
}

void printSections(ListingTexts& texts, const ColumnModel& model, const Polygons& polygons) {
    beginUnit();
    emptyLines(2);
    keepTogether(10);
    Kapueb(Chapter::Sections);
    for (int sectionNo = 1; const Section& section : model.sections) {
        emptyLines();
        printLimits(texts, section, printShape(texts, sectionNo++, section, polygons));
    }
    endUnit();
}

void printSegments(ListingTexts& texts, const ColumnModel& model) {
    const TextBlock head = texts.Ardtxt(Block::SegmentHead);
    const TextBlock words = texts.Ardtxt(Block::YesNo);
    const auto yesNo = [&words](bool yes) { return words.line(words.first() + (yes ? 0 : 1)); };

    beginUnit();
    keepTogether(head.lineCount() + 2);
    emptyLines(2);
    Kapueb(Chapter::Segments);
    emptyLines();
    head.printTableHead();
    for (int segmentNo = 1; const Segment& segment : model.segments) {
        const std::string continues =
            segmentNo == 1 ? base::blanks(4) : yesNo(model.segment(segmentNo - 1).zoneTo == segment.zoneFrom);
        head.printRow(format("(I4,F11.3,I5,I8,6X,A4,4X,A4,2F9.3)", segmentNo++, segment.length, segment.sectionNo,
                             segment.elements, yesNo(segment.zoneFrom != segment.zoneTo), continues, segment.offsetY,
                             segment.offsetZ));
    }
    endTable();
    endUnit();
}

}

void Stausq(ListingTexts& texts, const ColumnModel& model, const Polygons& polygons) {
    if (isSet(model.outputFlags, OutputFlag::Sections))
        printSections(texts, model, polygons);
    if (isSet(model.outputFlags, OutputFlag::Segments))
        printSegments(texts, model);
}

void reportUnreadablePolygon() {
    constexpr int unreadablePolygon = -20;
    mask::helpName() = "kvthelp";
    mask::Lmhelp(mask::HelpKind::Message, {.text = unreadablePolygon});
}

}

/*
 * Prints the cross-sections with their reinforcement limits, and the segments, each chapter under
 * its own output flag. For a section, `printShape` chooses the layout by the kind of shape, prints
 * it and gives back the area if it works one out; `printLimits` then adds the limits and that
 * area. Shapes described by a few numbers share `printValueLines`, while a polygon becomes a table
 * of corners and bars. An unreadable polygon is reported and the list goes on without its area.
 */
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
    // The values go to consecutive lines from the block's first, so their order has to match the
    // order of the lines in the text block.
    Block block;
    int linesKeptTogether;
    std::vector<std::string> values;
};

std::string metres(float length) {
    return fittedNumber(length, 6, 3);
}

// The distance from the edge to the bars is half of what the bar span leaves over: a width of
// 0.400 and a span of 0.300 give 0.050 on either side.
ValueLines rectangleLines(const RectangleShape& rectangle) {
    return {Block::Rectangle,
            6,
            {metres(rectangle.width), metres(rectangle.depth), metres((rectangle.width - rectangle.barSpanY) / 2),
             metres((rectangle.depth - rectangle.barSpanZ) / 2), format("(I3)", rectangle.barsAlongY),
             format("(I3)", rectangle.barsAlongZ)}};
}

// Radii are stored but diameters listed: an outer radius of 0.25 with bars at 0.20 gives 0.500 and
// a distance of 0.050. An inner radius above zero makes it a ring, which has one more line.
ValueLines circleLines(const CircleShape& circle) {
    const std::string diameter = metres(2 * circle.outerRadius);
    const std::string cover = metres(circle.outerRadius - circle.barRadius);
    if (circle.innerRadius > 0)
        return {Block::Ring, 7, {diameter, metres(2 * circle.innerRadius), cover}};
    return {Block::Circle, 6, {diameter, cover}};
}

ValueLines givenValueLines(const GivenValuesShape& given) {
    // Areas and moments of inertia in metres can be very small, so these may change to powers of
    // ten, while the extents stay in fixed form.
    return {Block::GivenValues,
            7,
            {significantNumber(given.area, 6, 3), significantNumber(given.inertiaY, 7, 4),
             significantNumber(given.inertiaZ, 7, 4), metres(given.extentY), metres(given.extentZ)}};
}

void printValueLines(ListingTexts& texts, int sectionNo, const ValueLines& lines) {
    TextBlock block = texts.Ardtxt(lines.block);
    keepTogether(lines.linesKeptTogether);
    block.fill(block.first(), format("(I2)", sectionNo));
    // Starts at the first line again, which now takes the first value beside the section number.
    // The number therefore has to be filled in before the values.
    for (int lineNo = block.first(); const std::string& value : lines.values)
        block.fill(lineNo++, value);
    block.printBody();
}

/// Without the closing corner.
std::span<const Corner> distinctCorners(const PolygonRecord& polygon) {
    // Four corners are stored as five, the last repeating the first. The lower bound keeps a
    // polygon without corners at 0, since -1 would turn into a huge unsigned count.
    return polygon.corners().first(std::max(polygon.cornerCount - 1, 0));
}

// Sums the cross products of neighbouring corners, so it needs the closing corner and must not be
// given `distinctCorners`. For the (y, z) corners (0,0), (2,0), (2,3), (0,3), (0,0) the terms are
// 0, 6, 6 and 0, which halve to 6. The absolute value makes the direction of travel irrelevant.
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
    // Corners and bars are independent lists set side by side, and the longer one decides the
    // number of rows. Once the corners have run out, the row starts empty and holds just the bar.
    for (std::size_t j = 0; j < std::max(corners.size(), bars.size()); ++j) {
        std::string row = j < corners.size() ? format("(13X,2F8.3)", corners[j].y, corners[j].z) : "";
        if (j < bars.size())
            base::putAt(row, barColumn,
                        format("(2F8.3,2X,A)", bars[j].y, bars[j].z, base::formatAsEntered(bars[j].area, 6, 3, 3)));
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
    // The head is already printed at this point, so an unreadable polygon leaves a table without
    // rows, which is closed like any other.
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
    if (const RectangleShape* rectangle = section.as<RectangleShape>()) {
        printValueLines(texts, sectionNo, rectangleLines(*rectangle));
        // Meant for what `printLimits` writes next: up to two limits, the minimum and the area.
        keepTogether(4);
        return rectangle->width * rectangle->depth;
    }
    if (const CircleShape* circle = section.as<CircleShape>()) {
        printValueLines(texts, sectionNo, circleLines(*circle));
        return base::pi * (base::square(circle->outerRadius) - base::square(circle->innerRadius));
    }
    if (const GivenValuesShape* given = section.as<GivenValuesShape>()) {
        printValueLines(texts, sectionNo, givenValueLines(*given));
        // The area was entered and is already among the values listed, so it is not repeated below
        // the limits.
        return std::nullopt;
    }
    // A shape of unknown code lists the polygon whose number its record holds; the calculation refuses it.
    const PolygonShape* polygon = section.as<PolygonShape>();
    // Whatever gets this far without being a polygon has to be an `UnknownShape`, as that pointer
    // is used without a test. A new kind of shape needs its own branch above.
    const int polygonNo = polygon ? polygon->polygonNo : section.as<UnknownShape>()->slots.polygonNo;
    const std::optional<float> area = printPolygon(texts, sectionNo, polygonNo, polygons);
    keepTogether(4);
    return area;
}

float minimumPercentage(const Section& section) {
    // Any code other than 0 and 1 takes the highest percentage.
    return section.sectionCode == 0 ? 0.0f : section.sectionCode == 1 ? 0.5f : 0.8f;
}

void printLimits(ListingTexts& texts, const Section& section, std::optional<float> area) {
    TextBlock block = texts.Ardtxt(Block::ReinforcementLimits);
    // The least and the most reinforcement are listed just for a section that is designed; the
    // minimum percentage follows for the others too.
    if (section.isDesigned()) {
        const ReinforcementLimits limits = section.limits();
        block.fill(block.first(), format("(F5.2)", limits.least));
        block.fill(block.first() + 1, format("(F5.2)", limits.most));
        block.print(1, 2);
    }
    const int minimumLine = block.first() + 2;
    block.fill(minimumLine, format("(F3.1)", minimumPercentage(section)));
    block.print(minimumLine);
    if (area) {
        // The area's line is the last of the block, wherever that is: with four lines it is the
        // first plus 3.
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
        // `printShape` runs as an argument, so the shape is on the list before `printLimits`
        // prints anything. The number rises for an unreadable polygon too, which keeps the later
        // sections' numbers right.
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
        // Says whether the segment starts in the zone where the one before it ended. The first has
        // no predecessor and gets four blanks, the width of the column.
        const std::string continues =
            segmentNo == 1 ? base::blanks(4) : yesNo(model.segment(segmentNo - 1).zoneTo == segment.zoneFrom);
        // `segmentNo` is raised inside this call, where the order of evaluation is open, so no
        // other argument may use it. That is why `continues` is worked out beforehand.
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
    // Set before the message is asked for. The former name is not put back here.
    mask::helpName() = "kvthelp";
    mask::Lmhelp(mask::HelpKind::Message, {.text = unreadablePolygon});
}

}

#include "column/input/sections/section_table.h"

#include "column/model/section_slots.h"

#include <utility>

namespace column::input {
namespace {

using Column = SectionColumn;

/// Every designed section ends with the same three columns.
RowType designedType(SectionType type, int emphasis, std::initializer_list<ColumnLayout> dimensions) {
    RowType rowType{.columns = {{11, 11, 0, cellOf(type)}}, .emphasis = emphasis};
    rowType.columns.insert(rowType.columns.end(), dimensions);
    rowType.columns.insert(rowType.columns.end(), {{7, 5, 2, 0.4f}, {6, 5, 2, 9}, {9, 4, 1, 2}});
    return rowType;
}

constexpr ColumnLayout length(float initial) {
    return {8, 6, 3, initial};
}

constexpr ColumnLayout noLength{8};
constexpr ColumnLayout barCount{4, 2, 0, 2};
constexpr ColumnLayout noBarCount{4};

RowType givenValuesType() {
    constexpr ColumnLayout inertia{8, 7, 4, 1};
    RowType type = designedType(SectionType::GivenValues, 2, {length(1), {0}, inertia, inertia, {12}, noBarCount});
    type.column(Column::ExtentY) = {7, 5, 3, 1};
    type.column(Column::ExtentZ) = {6, 5, 3, 1};
    return type;
}

/// A type's hidden columns show the record's slots that its shape leaves unused.
Row rowOf(const Section& section) {
    const auto& [polygonNo, lengths, barCounts, ratios] = storedSlots(section);
    Row row{{0, lengths[0], lengths[1], lengths[2], lengths[3], cellOf(barCounts[0]), cellOf(barCounts[1]), ratios[0],
             ratios[1], cellOf(section.sectionCode)}};
    if (const RectangleShape* rectangle = section.as<RectangleShape>()) {
        row[typeColumn] = cellOf(SectionType::Rectangle);
        row[Column::CoverY] = (rectangle->width - rectangle->barSpanY) / 2;
        row[Column::CoverZ] = (rectangle->depth - rectangle->barSpanZ) / 2;
    } else if (const CircleShape* circle = section.as<CircleShape>()) {
        row[typeColumn] = cellOf(circle->innerRadius > 0 ? SectionType::Ring : SectionType::Circle);
        row[Column::OuterDiameter] = 2 * circle->outerRadius;
        row[Column::InnerDiameter] = 2 * circle->innerRadius;
        row[Column::Cover] = circle->outerRadius - circle->barRadius;
    } else if (polygonNo != 0) {
        row[typeColumn] = cellOf(SectionType::Polygon);
        row[Column::PolygonNo] = cellOf(polygonNo);
    } else {
        row[typeColumn] = cellOf(SectionType::GivenValues);
    }
    return row;
}

SectionShape shapeOf(SectionType type) {
    switch (type) {
    case SectionType::Rectangle: return SectionShape::Rectangle;
    case SectionType::Circle:
    case SectionType::Ring: return SectionShape::Circle;
    case SectionType::GivenValues: return SectionShape::GivenValues;
    case SectionType::Polygon: return SectionShape::Polygon;
    }
    return Section{}.shapeCode();
}

Section sectionOf(const Row& row) {
    ShapeSlots slots{.lengths = {row[Column::Width], row[Column::Depth], row[Column::CoverY], row[Column::CoverZ]},
                     .barCounts = {whole(row, Column::BarsAlongY), whole(row, Column::BarsAlongZ)},
                     .ratios = {row[Column::LowerRatio], row[Column::UpperRatio]}};
    auto& lengths = slots.lengths;
    switch (sectionTypeOf(row)) {
    case SectionType::Rectangle:
        lengths[2] = row[Column::Width] - 2 * row[Column::CoverY];
        lengths[3] = row[Column::Depth] - 2 * row[Column::CoverZ];
        break;
    case SectionType::Circle:
    case SectionType::Ring:
        lengths[0] = row[Column::OuterDiameter] / 2;
        lengths[1] = row[Column::InnerDiameter] / 2;
        lengths[2] = lengths[0] - row[Column::Cover];
        break;
    case SectionType::GivenValues: break;
    case SectionType::Polygon: slots.polygonNo = whole(row, Column::PolygonNo); break;
    }
    Section section{.sectionCode = whole(row, Column::MinimumSteel)};
    takeSlots(section, shapeOf(sectionTypeOf(row)), slots);
    return section;
}

std::optional<Fault> faultOfShape(const Row& row, int number, PolygonMask polygons) {
    const int barsAlongY = whole(row, Column::BarsAlongY);
    const int barsAlongZ = whole(row, Column::BarsAlongZ);
    const float outer = row[Column::OuterDiameter];
    const float inner = row[Column::InnerDiameter];
    const int polygonNo = whole(row, Column::PolygonNo);
    switch (sectionTypeOf(row)) {
    case SectionType::Rectangle:
        return firstBroken(
            number, {positive(row, Column::Width, "b"),
                     positive(row, Column::Depth, "d"),
                     positive(row, Column::CoverY, "ay"),
                     {row[Column::CoverZ] <= row[Column::Depth] / 2, Message::RectangleCoverTooLarge, Column::CoverZ},
                     {row[Column::CoverY] <= row[Column::Width] / 2, Message::RectangleCoverTooLarge, Column::CoverY},
                     {barsAlongY >= 2, Message::TooFewBars, Column::BarsAlongY},
                     {barsAlongZ >= 2, Message::TooFewBars, Column::BarsAlongZ},
                     {2 * (barsAlongY + barsAlongZ) - 4 <= maxBars, Message::TooManyBars, Column::BarsAlongY}});
    case SectionType::Circle:
        return firstBroken(number, {positive(row, Column::OuterDiameter, "D"),
                                    positive(row, Column::Cover, "a"),
                                    {row[Column::Cover] < outer / 2, Message::CircleCoverTooLarge, Column::Cover}});
    case SectionType::Ring:
        return firstBroken(number,
                           {{outer >= 0, Message::NotPositive, Column::OuterDiameter, "Da"},
                            positive(row, Column::InnerDiameter, "Di"),
                            positive(row, Column::Cover, "a"),
                            {outer > inner, Message::InnerDiameterTooLarge, Column::InnerDiameter},
                            {row[Column::Cover] <= (outer - inner) / 2, Message::RingCoverTooLarge, Column::Cover}});
    case SectionType::GivenValues:
        return firstBroken(number, {positive(row, Column::Area, "A"), positive(row, Column::InertiaY, "Iy"),
                                    positive(row, Column::InertiaZ, "Iz"), positive(row, Column::ExtentY, "b"),
                                    positive(row, Column::ExtentZ, "d")});
    case SectionType::Polygon: break;
    }
    const bool entered = polygonNo >= 1 && polygonNo <= maxPolygons && polygons.test(polygonNo);
    return firstBroken(number, {{entered, Message::NoSuchPolygon, Column::PolygonNo}});
}

std::optional<int> laterRowWithPolygon(const Table& table, int number, int polygonNo) {
    for (int later = number + 1; later <= table.rowCount(); ++later) {
        const Row& row = table.row(later);
        if (sectionTypeOf(row) == SectionType::Polygon && whole(row, Column::PolygonNo) == polygonNo)
            return later;
    }
    return std::nullopt;
}

}

TableLayout Inims2() {
    const ColumnLayout cover = length(0.05f);
    TableLayout layout{
        .background = Mask::Sections,
        .origin = {9, 6},
        .pageLength = 15,
        .types = {
            designedType(SectionType::Rectangle, 2, {length(1), length(1), cover, cover, barCount, barCount}),
            designedType(SectionType::Circle, 2, {length(1), noLength, cover, noLength, noBarCount, noBarCount}),
            designedType(SectionType::Ring, 4, {length(1), length(0.7f), cover, noLength, noBarCount, noBarCount}),
            givenValuesType(),
            designedType(SectionType::Polygon, 2, {{8, 2, 0, 1}, noLength, noLength, noLength, noBarCount, noBarCount}),
        }};
    layout.readTypeTexts(Mask::SectionNames, Mask::SectionCodes, Mask::SectionHeads);
    return layout;
}

Table Kvtld2(const std::vector<Section>& sections) {
    Table table{.maxRows = maxSections};
    for (const Section& section : sections)
        table.rows.push_back(rowOf(section));
    return table;
}

void Zapis(const Table& table, std::vector<Section>& sections) {
    const std::vector<Section> before = std::exchange(sections, {});
    for (const Row& row : table.rows) {
        const Section* old = sections.size() < before.size() ? &before[sections.size()] : nullptr;
        sections.push_back(old && rowOf(*old) == row ? *old : sectionOf(row));
        sections.back().sectionArea = old ? old->sectionArea : 0;
    }
}

Verdict Kvtpk2(const Table& table, PolygonMask polygons) {
    if (table.rows.empty())
        return Fault{Message::NoSections, Place{}};
    PolygonMask used;
    for (int number = 1; number <= table.rowCount(); ++number) {
        const Row& row = table.row(number);
        if (const std::optional<Fault> fault = faultOfShape(row, number, polygons))
            return *fault;
        // A section given by its values keeps its extents in the columns of the steel's bounds: a section wider in y
        // than in z is no lower bound above an upper one.
        if (sectionTypeOf(row) != SectionType::GivenValues && row[Column::LowerRatio] > row[Column::UpperRatio])
            return Fault{Message::LowerBoundAboveUpper, Place{number, Column::UpperRatio}};
        if (sectionTypeOf(row) != SectionType::GivenValues && row[Column::UpperRatio] < 0)
            return Fault{Message::NegativeUpperBound, Place{number, Column::UpperRatio}};
        if (sectionTypeOf(row) != SectionType::Polygon)
            continue;
        const int polygonNo = whole(row, Column::PolygonNo);
        used.set(polygonNo);
        if (const std::optional<int> later = laterRowWithPolygon(table, number, polygonNo))
            return Fault{Message::PolygonUsedTwice, Place{*later, Column::PolygonNo}};
    }
    Verdict verdict;
    if (used != polygons)
        verdict.warnings.push_back(Message::PolygonUnused);
    return verdict;
}

}

/*
 * Translates between stored section records, typed rows and the numeric cells of the input table,
 * and checks the result. On the way in, Kvtld2 passes each record through shownAs and rowOf to
 * cellsOf; on the way out, Zapis uses sectionRowOf and sectionOf. Each section type has a layout
 * in Inims2 and a column map in columnsOf, and the two must agree column by column. Record slots
 * that a shape does not use travel along as leftovers, so that they are not lost. Kvtpk2 works on
 * the typed rows and stops at the first fault.
 */
#include "column/input/sections/section_table.h"

#include "column/model/section_slots.h"

#include <array>
#include <utility>

namespace column::input {
namespace {

using Column = SectionColumn;

/// Every designed section ends with the same three columns.
RowType designedType(SectionType type, int emphasis, std::initializer_list<ColumnLayout> dimensions) {
    RowType rowType{.columns = {{11, 11, 0, cellOf(type)}}, .emphasis = emphasis};
    rowType.columns.insert(rowType.columns.end(), dimensions);
    // The lower and upper reinforcement limit and the code of the minimum steel, in the order in
    // which designedColumns maps them. New rows begin with 0.4, 9 and code 2.
    rowType.columns.insert(rowType.columns.end(), {{7, 5, 2, 0.4f}, {6, 5, 2, 9}, {9, 4, 1, 2}});
    return rowType;
}

constexpr ColumnLayout length(float initial) {
    return {8, 6, 3, initial};
}

// A column without a field still takes its place, so that a column number means the same position
// in every type.
constexpr ColumnLayout noLength{8};
constexpr ColumnLayout barCount{4, 2, 0, 2};
constexpr ColumnLayout noBarCount{4};

RowType givenValuesType() {
    constexpr ColumnLayout inertia{8, 7, 4, 1};
    // The first numbers of the six dimensions add up to 40, as 8 + 0 + 8 + 8 + 12 + 4, just as
    // four lengths and two bar counts do in the other types.
    RowType type = designedType(SectionType::GivenValues, 2, {length(1), {0}, inertia, inertia, {12}, noBarCount});
    // Given values have no reinforcement limits, so the two extents replace those columns. The
    // minimum steel stays last.
    type.column(Column::ExtentY) = {7, 5, 3, 1};
    type.column(Column::ExtentZ) = {6, 5, 3, 1};
    return type;
}

/// The member `first`, or the member `rest…` within it, of the row's shape, which is the alternative that owns `first`.
template <auto first, auto... rest>
[[nodiscard]] constexpr Member<SectionRow> shapeValue() {
    using Shape = typename detail::MemberOf<decltype(first)>::Record;
    using Value = std::remove_reference_t<decltype(((std::declval<Shape&>().*first).*....*rest))>;
    // The members are template arguments, so the lambda captures nothing and can become a plain
    // function pointer. std::get throws if the row holds another shape, so a map may only be used
    // on rows of its own type.
    return static_cast<Value& (*)(SectionRow&)>(
        [](SectionRow& row) -> Value& { return ((std::get<Shape>(row.shape).*first).*....*rest); });
}

/// A slot of the section's record that the row's shape leaves unused.
template <auto slots, int index>
[[nodiscard]] constexpr Member<SectionRow> leftover() {
    using Value = typename std::remove_reference_t<decltype(std::declval<ShapeSlots&>().*slots)>::value_type;
    return static_cast<Value& (*)(SectionRow&)>(
        [](SectionRow& row) -> Value& { return (row.leftovers.*slots).at(index); });
}

/// What a row of a type is before its cells are read, and the member that each column from the second on holds.
struct TypeColumns {
    // Must already hold the shape that the map's accessors expect, because reading cells fills in
    // members but does not switch the alternative.
    SectionRow start;
    ColumnMap<SectionRow> columns;
};

template <class Shape>
ColumnMap<SectionRow> designedColumns(std::initializer_list<Member<SectionRow>> dimensions) {
    // The caller supplies exactly the six dimension columns; the three common ones follow. A
    // missing entry would shift all those after it.
    std::vector<Member<SectionRow>> columns = dimensions;
    columns.insert(columns.end(), {shapeValue<&Shape::reinforcement, &ReinforcementLimits::least>(),
                                   shapeValue<&Shape::reinforcement, &ReinforcementLimits::most>(),
                                   member<&SectionRow::minimumSteel>()});
    return {Column::Width, columns};
}

ColumnMap<SectionRow> circleColumns() {
    // Circle and ring share this map because both are a CircleRow. The inner diameter keeps its
    // place even for a circle, whose layout has no field there.
    return designedColumns<CircleRow>({shapeValue<&CircleRow::outerDiameter>(), shapeValue<&CircleRow::innerDiameter>(),
                                       shapeValue<&CircleRow::cover>(), leftover<&ShapeSlots::lengths, 3>(),
                                       leftover<&ShapeSlots::barCounts, 0>(), leftover<&ShapeSlots::barCounts, 1>()});
}

/// In the order of `SectionColumn`. A hidden column that no value of the shape needs holds the slot of the record
/// that stands in its place, since the columns follow the record.
const TypeColumns& columnsOf(SectionType type) {
    using Rectangle = RectangleRow;
    using Given = GivenValuesRow;
    using Polygon = PolygonRow;
    // Built on the first call and shared afterwards. The entries must stay in the order of the
    // type codes, which count from 1.
    static const std::array<TypeColumns, 5> types{{
        {{SectionType::Rectangle, Rectangle{}},
         designedColumns<Rectangle>({shapeValue<&Rectangle::width>(), shapeValue<&Rectangle::depth>(),
                                     shapeValue<&Rectangle::coverY>(), shapeValue<&Rectangle::coverZ>(),
                                     shapeValue<&Rectangle::barsAlongY>(), shapeValue<&Rectangle::barsAlongZ>()})},
        {{SectionType::Circle, CircleRow{}}, circleColumns()},
        {{SectionType::Ring, CircleRow{}}, circleColumns()},
        {{SectionType::GivenValues, Given{}},
         {Column::Width,
          {shapeValue<&Given::area>(), leftover<&ShapeSlots::lengths, 1>(), shapeValue<&Given::inertiaY>(),
           shapeValue<&Given::inertiaZ>(), leftover<&ShapeSlots::barCounts, 0>(), leftover<&ShapeSlots::barCounts, 1>(),
           shapeValue<&Given::extentY>(), shapeValue<&Given::extentZ>(), member<&SectionRow::minimumSteel>()}}},
        {{SectionType::Polygon, Polygon{}},
         designedColumns<Polygon>({shapeValue<&Polygon::polygonNo>(), leftover<&ShapeSlots::lengths, 1>(),
                                   shapeValue<&Polygon::firstCornerY>(), shapeValue<&Polygon::firstCornerZ>(),
                                   leftover<&ShapeSlots::barCounts, 0>(), leftover<&ShapeSlots::barCounts, 1>()})},
    }};
    // Type 1 is entry 0. A code outside 1 to 5 throws instead of reading beyond the array.
    return types.at(static_cast<std::size_t>(type) - 1);
}

/// A record that is neither a rectangle nor a circle shows as a polygon when it names one and as given values
/// otherwise, so that an unknown code, or a polygon without a number, shows what its record holds.
Section shownAs(const Section& section) {
    if (section.as<RectangleShape>() || section.as<CircleShape>())
        return section;
    const SectionShape shown = storedSlots(section).polygonNo != 0 ? SectionShape::Polygon : SectionShape::GivenValues;
    // A record that already has the shape to be shown is returned as it is. A polygon with number
    // 0, for instance, is read again as given values.
    return shown == section.shapeCode() ? section : readAs(section, shown);
}

SectionRow rowOf(const Section& stored) {
    const Section section = shownAs(stored);
    SectionRow row{.minimumSteel = section.sectionCode, .leftovers = section.storedLeftovers};
    // This branch sets no type and so depends on the one a new SectionRow starts with; the other
    // branches set theirs.
    if (const RectangleShape* rectangle = section.as<RectangleShape>()) {
        row.shape = RectangleRow{.width = rectangle->width,
                                 .depth = rectangle->depth,
                                 .coverY = (rectangle->width - rectangle->barSpanY) / 2,
                                 .coverZ = (rectangle->depth - rectangle->barSpanZ) / 2,
                                 .barsAlongY = rectangle->barsAlongY,
                                 .barsAlongZ = rectangle->barsAlongZ,
                                 .reinforcement = rectangle->reinforcement};
    } else if (const CircleShape* circle = section.as<CircleShape>()) {
        // The record has one shape for both; only an inner radius above 0 makes it a ring.
        row.type = circle->innerRadius > 0 ? SectionType::Ring : SectionType::Circle;
        // Radii become diameters, and the cover is measured from the outer edge: outer radius 0.25
        // and bar radius 0.2 give a diameter of 0.5 and a cover of 0.05.
        row.shape = CircleRow{.outerDiameter = 2 * circle->outerRadius,
                              .innerDiameter = 2 * circle->innerRadius,
                              .cover = circle->outerRadius - circle->barRadius,
                              .reinforcement = circle->reinforcement};
    } else if (const PolygonShape* polygon = section.as<PolygonShape>()) {
        row.type = SectionType::Polygon;
        row.shape =
            PolygonRow{polygon->polygonNo, polygon->firstCornerY, polygon->firstCornerZ, polygon->reinforcement};
    } else {
        const GivenValuesShape& given = std::get<GivenValuesShape>(section.shape);
        row.type = SectionType::GivenValues;
        row.shape = GivenValuesRow{given.area, given.inertiaY, given.inertiaZ, given.extentY, given.extentZ};
    }
    return row;
}

// The reverse of rowOf. The conversions are done in floating point and may not give back the last
// digit, which is one reason why Zapis keeps unchanged records. The section area is not set here
// but by Zapis.
Section sectionOf(const SectionRow& row) {
    Section section{.sectionCode = row.minimumSteel, .storedLeftovers = row.leftovers};
    if (const RectangleRow* rectangle = std::get_if<RectangleRow>(&row.shape)) {
        section.shape = RectangleShape{.width = rectangle->width,
                                       .depth = rectangle->depth,
                                       .barSpanY = rectangle->width - 2 * rectangle->coverY,
                                       .barSpanZ = rectangle->depth - 2 * rectangle->coverZ,
                                       .barsAlongY = rectangle->barsAlongY,
                                       .barsAlongZ = rectangle->barsAlongZ,
                                       .reinforcement = rectangle->reinforcement};
    } else if (const CircleRow* circle = std::get_if<CircleRow>(&row.shape)) {
        // Halved once and used twice, so that the bar radius refers to the same outer radius:
        // diameter 0.5 and cover 0.05 give 0.25 and 0.2.
        const float outerRadius = circle->outerDiameter / 2;
        section.shape = CircleShape{.outerRadius = outerRadius,
                                    .innerRadius = circle->innerDiameter / 2,
                                    .barRadius = outerRadius - circle->cover,
                                    .reinforcement = circle->reinforcement};
    } else if (const PolygonRow* polygon = std::get_if<PolygonRow>(&row.shape)) {
        section.shape =
            PolygonShape{polygon->polygonNo, polygon->firstCornerY, polygon->firstCornerZ, polygon->reinforcement};
        // The column that shows the number is the record's first length, which has always kept the number as well.
        section.storedLeftovers.lengths[0] = cellOf(polygon->polygonNo);
    } else {
        const GivenValuesRow& given = std::get<GivenValuesRow>(row.shape);
        section.shape = GivenValuesShape{given.area, given.inertiaY, given.inertiaZ, given.extentY, given.extentZ};
    }
    return section;
}

// The bars stand along all four sides, and the four corner bars belong to two sides each, hence
// the 4 taken off: 3 along y and 4 along z make 2 * 7 - 4 = 10. A cover of exactly half the side
// is still accepted.
std::optional<Fault> faultOf(const RectangleRow& row, int number) {
    return firstBroken(
        number, {positive(row.width, Column::Width, "b"),
                 positive(row.depth, Column::Depth, "d"),
                 positive(row.coverY, Column::CoverY, "ay"),
                 {row.coverZ <= row.depth / 2, Message::RectangleCoverTooLarge, Column::CoverZ},
                 {row.coverY <= row.width / 2, Message::RectangleCoverTooLarge, Column::CoverY},
                 {row.barsAlongY >= 2, Message::TooFewBars, Column::BarsAlongY},
                 {row.barsAlongZ >= 2, Message::TooFewBars, Column::BarsAlongZ},
                 {2 * (row.barsAlongY + row.barsAlongZ) - 4 <= maxBars, Message::TooManyBars, Column::BarsAlongY}});
}

// The cover must stay below the radius, since at equality the bar circle would shrink to a point.
// With a diameter of 0.5 it has to be less than 0.25.
std::optional<Fault> faultOfCircle(const CircleRow& row, int number) {
    return firstBroken(number, {positive(row.outerDiameter, Column::OuterDiameter, "D"),
                                positive(row.cover, Column::Cover, "a"),
                                {row.cover < row.outerDiameter / 2, Message::CircleCoverTooLarge, Column::Cover}});
}

std::optional<Fault> faultOfRing(const CircleRow& row, int number) {
    const float outer = row.outerDiameter;
    const float inner = row.innerDiameter;
    // An outer diameter of 0 passes the first rule but not the fourth, which asks for more than
    // the inner diameter. The cover may be as large as the wall: diameters of 1 and 0.7 allow up
    // to 0.15.
    return firstBroken(number, {{outer >= 0, Message::NotPositive, Column::OuterDiameter, "Da"},
                                positive(inner, Column::InnerDiameter, "Di"),
                                positive(row.cover, Column::Cover, "a"),
                                {outer > inner, Message::InnerDiameterTooLarge, Column::InnerDiameter},
                                {row.cover <= (outer - inner) / 2, Message::RingCoverTooLarge, Column::Cover}});
}

std::optional<Fault> faultOf(const GivenValuesRow& row, int number) {
    return firstBroken(number,
                       {positive(row.area, Column::Area, "A"), positive(row.inertiaY, Column::InertiaY, "Iy"),
                        positive(row.inertiaZ, Column::InertiaZ, "Iz"), positive(row.extentY, Column::ExtentY, "b"),
                        positive(row.extentZ, Column::ExtentZ, "d")});
}

std::optional<Fault> faultOf(const PolygonRow& row, int number, PolygonMask polygons) {
    const int polygonNo = row.polygonNo;
    // The range is tested first, so that a number outside it never reaches the mask as a position.
    const bool entered = polygonNo >= 1 && polygonNo <= maxPolygons && polygons.test(polygonNo);
    return firstBroken(number, {{entered, Message::NoSuchPolygon, Column::PolygonNo}});
}

std::optional<Fault> faultOfShape(const SectionRow& row, int number, PolygonMask polygons) {
    // The type decides and not the alternative held, because circle and ring share one alternative
    // but follow different rules. Each std::get relies on type and shape matching, as sectionRowOf
    // provides.
    switch (row.type) {
    case SectionType::Rectangle: return faultOf(std::get<RectangleRow>(row.shape), number);
    case SectionType::Circle: return faultOfCircle(std::get<CircleRow>(row.shape), number);
    case SectionType::Ring: return faultOfRing(std::get<CircleRow>(row.shape), number);
    case SectionType::GivenValues: return faultOf(std::get<GivenValuesRow>(row.shape), number);
    case SectionType::Polygon: break;
    }
    return faultOf(std::get<PolygonRow>(row.shape), number, polygons);
}

/// Of a designed section; none for given values.
const ReinforcementLimits* reinforcementOf(const SectionRow& row) {
    return std::visit(
        [](const auto& shape) -> const ReinforcementLimits* {
            // Settled at compile time for each shape, so a new shape with a member of this name is
            // included without a change here. The pointer leads into the row and is valid only as
            // long as the row is.
            if constexpr (requires { shape.reinforcement; })
                return &shape.reinforcement;
            else
                return nullptr;
        },
        row.shape);
}

std::optional<int> laterRowWithPolygon(const std::vector<SectionRow>& rows, int number, int polygonNo) {
    // Row numbers count from 1 and the vector from 0. Looking only at later rows is enough, since
    // Kvtpk2 asks for each polygon row in turn.
    for (int later = number + 1; later <= std::ssize(rows); ++later) {
        const PolygonRow* polygon = std::get_if<PolygonRow>(&rows[later - 1].shape);
        if (polygon && polygon->polygonNo == polygonNo)
            return later;
    }
    return std::nullopt;
}

}

SectionRow sectionRowOf(const Row& cells) {
    // The type cell has to be read first: it selects both the map and the starting row for the
    // other cells.
    const TypeColumns& type = columnsOf(SectionType{whole(cells, typeColumn)});
    return type.columns.read(cells, type.start);
}

Row cellsOf(const SectionRow& row) {
    Row cells = columnsOf(row.type).columns.write(row);
    // The map begins with the second column, so the type is put in separately.
    cells[typeColumn] = cellOf(row.type);
    return cells;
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
    // Follows the list of types because the texts belong to the types already in the layout.
    layout.readTypeTexts(Mask::SectionNames, Mask::SectionCodes, Mask::SectionHeads);
    return layout;
}

Table Kvtld2(const std::vector<Section>& sections) {
    Table table{.maxRows = maxSections};
    for (const Section& section : sections)
        table.rows.push_back(cellsOf(rowOf(section)));
    return table;
}

void Zapis(const Table& table, std::vector<Section>& sections) {
    // The old records are set aside and the vector is filled again from empty, so its size is also
    // the index of the row being handled.
    const std::vector<Section> before = std::exchange(sections, {});
    for (const Row& cells : table.rows) {
        const Section* old = sections.size() < before.size() ? &before[sections.size()] : nullptr;
        // A row whose cells match what the old record at the same position would show keeps that
        // record untouched. This spares it rounding, and a record with an unknown code, shown only
        // as given values, is not rewritten. After a row is removed, those behind it are compared
        // with a different record and, unless the cells agree, are built anew.
        sections.push_back(old && cellsOf(rowOf(*old)) == cells ? *old : sectionOf(sectionRowOf(cells)));
        // The area is no table column, so it is carried over by position; rows beyond the old end
        // get 0.
        sections.back().sectionArea = old ? old->sectionArea : 0;
    }
}

Verdict Kvtpk2(const Table& table, PolygonMask polygons) {
    if (table.rows.empty())
        return Fault{Message::NoSections, Place{}};
    // All rows are converted before the checks, because the search for a repeated polygon looks
    // ahead.
    std::vector<SectionRow> rows;
    for (const Row& cells : table.rows)
        rows.push_back(sectionRowOf(cells));
    PolygonMask used;
    for (int number = 1; number <= std::ssize(rows); ++number) {
        const SectionRow& row = rows[number - 1];
        if (const std::optional<Fault> fault = faultOfShape(row, number, polygons))
            return *fault;
        // Given values have no limits and skip this. Equal limits pass. The second test catches
        // pairs in the right order but below zero, such as -2 and -1.
        if (const ReinforcementLimits* limits = reinforcementOf(row)) {
            if (limits->least > limits->most)
                return Fault{Message::LowerBoundAboveUpper, Place{number, Column::UpperRatio}};
            if (limits->most < 0)
                return Fault{Message::NegativeUpperBound, Place{number, Column::UpperRatio}};
        }
        const PolygonRow* polygon = std::get_if<PolygonRow>(&row.shape);
        if (!polygon)
            continue;
        // faultOfShape has already confirmed that the number is in range and entered.
        used.set(polygon->polygonNo);
        // The fault is placed on the later row, so the first use of a polygon stands.
        if (const std::optional<int> later = laterRowWithPolygon(rows, number, polygon->polygonNo))
            return Fault{Message::PolygonUsedTwice, Place{*later, Column::PolygonNo}};
    }
    Verdict verdict;
    // Every polygon used has been found among those entered, so a difference can only mean that
    // one was entered and not used: with 1 and 3 entered and only 1 in the table, the warning is
    // given.
    if (used != polygons)
        verdict.warnings.push_back(Message::PolygonUnused);
    return verdict;
}

}

/*
 * Turns segments into table rows and back, and checks the rows. The model numbers zones of
 * reinforcement, while a row has only the two flags stepped and continued: Kvtld3 derives the
 * flags from the zone numbers, and Zapis numbers the zones anew from the flags, from the head
 * down. Kvtpk3 first looks for faults, and only in a table without any does it clear what cannot
 * apply. All three go through segmentColumns, so cells and members are matched in one place.
 */
#include "column/input/segments/segment_table.h"

#include "base/code_page.h"

#include <utility>

namespace column::input {
namespace {

using Column = SegmentColumn;

// Both upper bounds are inclusive: with 4 sections, number 4 passes and 5 is a fault.
std::optional<Fault> faultOf(const SegmentRow& row, int number, int sectionCount) {
    return firstBroken(number, {positive(row.length, Column::Length, "Länge"_cp),
                                positive(row.sectionNo, Column::SectionNo, "Querschnitt Nr."),
                                positive(row.elements, Column::Elements, "Teilung"),
                                {row.sectionNo <= sectionCount, Message::NoSuchSection, Column::SectionNo},
                                {row.elements <= maxSegmentElements, Message::TooManyElements, Column::Elements}});
}

/// True when the value was set.
template <typename Value>
bool cleared(Value& value) {
    return std::exchange(value, Value{}) != Value{};
}

// Needs at least one row, as it reaches for the first and the last. The results are gathered over
// all rows, so that each warning is given once however many rows it concerns.
std::vector<Message> clearWhatCannotApply(std::vector<SegmentRow>& rows) {
    bool stepCleared = false;
    bool continuationCleared = false;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SegmentRow& row = rows[index];
        if (row.elements == 1)
            stepCleared |= cleared(row.stepped);
        // Reinforcement can go on only within the same section. The first row has none above it
        // and is dealt with after the loop.
        if (index > 0 && row.sectionNo != rows[index - 1].sectionNo)
            continuationCleared |= cleared(row.continued);
    }
    // Both offsets are cleared before they are joined by the || below, which would skip the second
    // once the first had been set.
    const bool offsetYCleared = cleared(rows.back().offsetY);
    const bool offsetZCleared = cleared(rows.back().offsetZ);

    std::vector<Message> warnings;
    if (cleared(rows.front().continued))
        warnings.push_back(Message::HeadCannotContinue);
    if (stepCleared)
        warnings.push_back(Message::SingleElementNotStepped);
    if (continuationCleared)
        warnings.push_back(Message::SectionChangeCannotContinue);
    if (offsetYCleared || offsetZCleared)
        warnings.push_back(Message::FootOffsetCleared);
    return warnings;
}

}

const ColumnMap<SegmentRow>& segmentColumns() {
    using Row = SegmentRow;
    // The order ties each member to its column number: the joint's four supports fill columns 8 to
    // 11, from FirstSupport on. The layout in Inims3 lists its columns in the same order, so a new
    // member has to be added in both and in SegmentColumn.
    static const ColumnMap<Row> columns{member<&Row::length>(),
                                        member<&Row::sectionNo>(),
                                        member<&Row::elements>(),
                                        member<&Row::stepped>(),
                                        member<&Row::continued>(),
                                        member<&Row::offsetY>(),
                                        member<&Row::offsetZ>(),
                                        member<&Row::joint, &Supports::displacementY>(),
                                        member<&Row::joint, &Supports::displacementZ>(),
                                        member<&Row::joint, &Supports::rotationY>(),
                                        member<&Row::joint, &Supports::rotationZ>()};
    return columns;
}

TableLayout Inims3() {

    constexpr ColumnLayout flag{5, 1};
    constexpr ColumnLayout support{.initial = rigidSupport};
    const RowType type{{{7, 7, 3, 1},
                        {5, 2, 0, 1},
                        {5, 1, 0, 5},
                        flag,
                        flag,
                        {9, 6, 3},
                        {8, 6, 3},
                        support,
                        support,
                        support,
                        support}};
    return {.background = Mask::Segments, .origin = {8, 35}, .pageLength = 15, .types = {type}};
}

Table Kvtld3(const std::vector<Segment>& segments) {
    Table table{.maxRows = maxSegments};
    const Segment* above = nullptr;
    for (const Segment& segment : segments) {
        // Zones 3 to 5 make a segment stepped. The next one is continued if it starts in zone 5,
        // and not if it starts in 6. The first segment has none above it, so its flag is false.
        table.rows.push_back(segmentColumns().write({.length = segment.length,
                                                     .sectionNo = segment.sectionNo,
                                                     .elements = segment.elements,
                                                     .stepped = segment.zoneTo != segment.zoneFrom,
                                                     .continued = above && above->zoneTo == segment.zoneFrom,
                                                     .offsetY = segment.offsetY,
                                                     .offsetZ = segment.offsetZ,
                                                     .joint = segment.jointSupports}));
        above = &segment;
    }
    return table;
}

std::vector<Segment> Zapis(const Table& table, const std::vector<Segment>& entered) {
    std::vector<Segment> segments;
    for (const SegmentRow& row : segmentColumns().read(table)) {
        Segment segment{.length = row.length,
                        .sectionNo = row.sectionNo,
                        .elements = row.elements,
                        .offsetY = row.offsetY,
                        .offsetZ = row.offsetZ};
        // The first segment keeps the default start zone. Below a segment that ends in zone 3, a
        // continued one starts in 3 and any other in 4.
        if (!segments.empty())
            segment.zoneFrom = segments.back().zoneTo + (row.continued ? 0 : 1);
        // A stepped segment takes one zone for each element: 4 elements from zone 4 on end in 7.
        // Without steps it ends where it starts.
        segment.zoneTo = segment.zoneFrom + (row.stepped ? segment.elements - 1 : 0);
        // The size is still that of the rows above this one. With 3 segments entered, rows 1 and 2
        // keep their joints and later ones the default. The 1 is added on the left because
        // subtracting it from an empty list's unsigned size would wrap round.
        if (segments.size() + 1 < entered.size())
            segment.jointSupports = row.joint;
        segments.push_back(segment);
    }
    // This comes after the loop because only then is the last row known. If 3 segments become 2,
    // the second loses its joint's supports to those of the old foot. Without old segments the
    // foot is fixed.
    if (!segments.empty())
        segments.back().jointSupports = entered.empty() ? fixedSupports : entered.back().jointSupports;
    return segments;
}

/// Rows that the check has corrected are written back; the others keep their cells as they are.
Verdict Kvtpk3(Table& table, int sectionCount) {
    // This has to come first, since clearing reaches for the first and the last row.
    if (table.rows.empty())
        return Fault{Message::NoSegments, Place{}};
    std::vector<SegmentRow> rows = segmentColumns().read(table);
    // Every row is tested before anything is cleared, so a table with a fault goes back unchanged.
    for (int number = 1; number <= table.rowCount(); ++number) {
        if (const std::optional<Fault> fault = faultOf(rows[number - 1], number, sectionCount))
            return *fault;
    }
    const std::vector<SegmentRow> entered = rows;
    Verdict verdict;
    verdict.warnings = clearWhatCannotApply(rows);
    for (int number = 1; number <= table.rowCount(); ++number) {
        if (rows[number - 1] != entered[number - 1])
            table.row(number) = segmentColumns().write(rows[number - 1]);
    }
    return verdict;
}

}

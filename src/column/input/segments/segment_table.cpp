#include "column/input/segments/segment_table.h"

#include "base/code_page.h"

#include <utility>

namespace column::input {
namespace {

using Column = SegmentColumn;

Supports carriedSupports(const Row& row) {
    constexpr int first = Column::FirstSupport;
    return {row[first], row[first + 1], row[first + 2], row[first + 3]};
}

std::optional<Fault> faultOf(const Row& row, int number, int sectionCount) {
    return firstBroken(
        number, {positive(row, Column::Length, "Länge"_cp),
                 counted(row, Column::SectionNo, "Querschnitt Nr."),
                 counted(row, Column::Elements, "Teilung"),
                 {whole(row, Column::SectionNo) <= sectionCount, Message::NoSuchSection, Column::SectionNo},
                 {whole(row, Column::Elements) <= maxSegmentElements, Message::TooManyElements, Column::Elements}});
}

/// True when the cell was not zero.
bool cleared(Row& row, int column) {
    return std::exchange(row[column], 0.0f) != 0;
}

std::vector<Message> clearWhatCannotApply(Table& table) {
    bool stepCleared = false;
    bool continuationCleared = false;
    for (int number = 1; number <= table.rowCount(); ++number) {
        Row& row = table.row(number);
        if (whole(row, Column::Elements) == 1)
            stepCleared |= cleared(row, Column::Stepped);
        if (number > 1 && whole(row, Column::SectionNo) != whole(table.row(number - 1), Column::SectionNo))
            continuationCleared |= cleared(row, Column::Continued);
    }
    const bool offsetYCleared = cleared(table.rows.back(), Column::OffsetY);
    const bool offsetZCleared = cleared(table.rows.back(), Column::OffsetZ);

    std::vector<Message> warnings;
    if (cleared(table.rows.front(), Column::Continued))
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
        const Supports& joint = segment.jointSupports;
        table.rows.push_back({{segment.length, cellOf(segment.sectionNo), cellOf(segment.elements),
                               cellOf(segment.zoneTo != segment.zoneFrom),
                               cellOf(above && above->zoneTo == segment.zoneFrom), segment.offsetY, segment.offsetZ,
                               joint.displacementY, joint.displacementZ, joint.rotationY, joint.rotationZ}});
        above = &segment;
    }
    return table;
}

std::vector<Segment> Zapis(const Table& table, const std::vector<Segment>& entered) {
    std::vector<Segment> segments;
    for (const Row& row : table.rows) {
        Segment segment{.length = row[Column::Length],
                        .sectionNo = whole(row, Column::SectionNo),
                        .elements = whole(row, Column::Elements),
                        .offsetY = row[Column::OffsetY],
                        .offsetZ = row[Column::OffsetZ]};
        if (!segments.empty())
            segment.zoneFrom = segments.back().zoneTo + (whole(row, Column::Continued) != 0 ? 0 : 1);
        segment.zoneTo = segment.zoneFrom + (whole(row, Column::Stepped) != 0 ? segment.elements - 1 : 0);
        if (segments.size() + 1 < entered.size())
            segment.jointSupports = carriedSupports(row);
        segments.push_back(segment);
    }
    if (!segments.empty())
        segments.back().jointSupports = entered.empty() ? fixedSupports : entered.back().jointSupports;
    return segments;
}

Verdict Kvtpk3(Table& table, int sectionCount) {
    if (table.rows.empty())
        return Fault{Message::NoSegments, Place{}};
    for (int number = 1; number <= table.rowCount(); ++number) {
        if (const std::optional<Fault> fault = faultOf(table.row(number), number, sectionCount))
            return *fault;
    }
    Verdict verdict;
    verdict.warnings = clearWhatCannotApply(table);
    return verdict;
}

}

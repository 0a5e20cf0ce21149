#pragma once

// The table of the segments, from the head down.

#include "column/input/table/layout.h"
#include "column/input/table/typed_row.h"
#include "column/input/table/verdict.h"
#include "column/model/model.h"

namespace column::input {

struct SegmentColumn {
    enum : int {
        Length = 1,
        SectionNo,
        Elements,
        Stepped,   ///< every element has a reinforcement of its own
        Continued, ///< the reinforcement of the segment above goes on
        OffsetY,
        OffsetZ,
        FirstSupport, ///< the four supports of the lower end travel with the row, unseen
    };
};

/// A row of the table as the chapter reads it.
struct SegmentRow {
    float length = 0;
    int sectionNo = 0;
    int elements = 0;
    bool stepped = false;
    bool continued = false;
    float offsetY = 0;
    float offsetZ = 0;
    Supports joint; ///< of the lower end

    bool operator==(const SegmentRow&) const = default;
};

/// The column that holds each member, in the order of `SegmentColumn`.
[[nodiscard]] const ColumnMap<SegmentRow>& segmentColumns();

/// The table's layout.
[[nodiscard]] TableLayout Inims3();

/// Fills the table.
[[nodiscard]] Table Kvtld3(const std::vector<Segment>& segments);

/// The segments of a table that was filled from `entered`. Whichever is the last gets the supports of the old foot,
/// and the joints that were added are free.
[[nodiscard]] std::vector<Segment> Zapis(const Table& table, const std::vector<Segment>& entered);

/// Checks the table, and clears with a warning the flags and offsets that cannot apply.
[[nodiscard]] Verdict Kvtpk3(Table& table, int sectionCount);

}

// A chapter's record and the cells of its row.

#include "column/input/segments/segment_table.h"

#include <gtest/gtest.h>

namespace column::input {
namespace {

TEST(TypedRow, CellsBecomeMembersOfTheirOwnTypesAndBack) {
    // The cells share one number type: 4.4 has to become the whole number 4, 1 and 0 the two
    // flags, and the last four cells the joint's supports.
    const Row cells{{2.75f, 3, 4.4f, 1, 0, -0.05f, 0.125f, -1, 0, -2500, 12}};
    const SegmentRow row = segmentColumns().read(cells);
    EXPECT_EQ(row, (SegmentRow{.length = 2.75f,
                               .sectionNo = 3,
                               .elements = 4,
                               .stepped = true,
                               .continued = false,
                               .offsetY = -0.05f,
                               .offsetZ = 0.125f,
                               .joint = {-1, 0, -2500, 12}}));

    // The fraction of 4.4 is lost in reading, so writing gives 4 there and the other cells
    // unchanged.
    Row whole = cells;
    whole[SegmentColumn::Elements] = 4;
    EXPECT_EQ(segmentColumns().write(row), whole);
}

}
}

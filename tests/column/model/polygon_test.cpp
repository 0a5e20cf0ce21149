/*
 * Checks the two file forms of a column's polygons, the work file of plain records and the
 * companion file stored with a position. Both are encoded in memory, measured or damaged, and
 * decoded again. A polygon's number is its place in the list counted from one, and a negative
 * corner count marks a stored polygon as free.
 */
#include "column/model/polygon.h"

#include "base/records.h"
#include "support/column_models.h"

#include <gtest/gtest.h>

namespace support::columns {
namespace {

TEST(PolygonFiles, ARecordHoldsCountsCornersAndBars) {
    PolygonRecord polygon = {.cornerCount = 51, .barCount = 100};
    polygon.cornerSlots[1] = {1, 2};
    polygon.barSlots[0] = {3, 4, 5};
    polygon.barSlots[99] = {6, 7, 8};
    Polygons polygons;
    // Storing as number 2 in an empty list also creates record 1, so the file has two records and
    // the one under test starts at byte 1612.
    storePolygon(polygons, 2, polygon);

    const std::string file = encodePolygonWorkFile(polygons);
    ASSERT_EQ(file.size(), 2 * 1612u);
    const std::string record = file.substr(1612);
    EXPECT_EQ(record.substr(0, 4), std::string({51, 0, 100, 0}));
    // Four bytes of counts come first, then 51 corners of 8 bytes, then 100 bars of 12. Corner
    // slot 1 is at 4 + 8 = 12, the bars begin at 4 + 408 = 412, and bar slot 99 is at 412 + 1188 =
    // 1600.
    EXPECT_EQ(record.substr(12, 8), base::RecordWriter().write(1.f, 2.f).bytes());
    EXPECT_EQ(record.substr(412, 12), base::RecordWriter().write(3.f, 4.f, 5.f).bytes());
    EXPECT_EQ(record.substr(1600), base::RecordWriter().write(6.f, 7.f, 8.f).bytes());
    EXPECT_EQ(decodePolygonWorkFile(file), polygons);
}

TEST(PolygonFiles, AnUnusedPolygonIsSavedButCountsAsFree) {
    const Polygons polygons = {lShape(1, 1, 0.3f), rectangularPolygon(1, 2), rectangularPolygon(2, 1)};
    const ColumnModel model = {.sections = {{.shape = PolygonShape{.polygonNo = 3}},
                                            {.storedLeftovers = {.polygonNo = 2}},
                                            {.shape = PolygonShape{.polygonNo = 1}}}};

    const std::string file = encodePolygonCompanion(polygons, usedPolygons(model));
    constexpr std::size_t blocksOfRecord = 13;
    // A record of 1612 bytes grows by two bytes for each of its 13 blocks to 1638, so three
    // records and one leading byte make 4915.
    EXPECT_EQ(file.size(), 1 + 3 * (1612 + 2 * blocksOfRecord));

    const Polygons loaded = decodePolygonCompanion(file).value();
    // Bit n stands for polygon n and bit 0 stays clear, so 0b1010 means polygons 1 and 3.
    EXPECT_EQ(storedPolygons(loaded), PolygonMask(0b1010));
    EXPECT_EQ(Rdpoly(loaded, 3), polygons[2]);
    // Only the sign of the count tells that the polygon is free; its corners are still in the
    // file.
    EXPECT_EQ(loaded[1].cornerCount, -5);
    EXPECT_EQ(loaded[1].cornerSlots, polygons[1].cornerSlots);
    for (const int number : {0, 2, 4, 16})
        EXPECT_FALSE(Rdpoly(loaded, number)) << number;
}

TEST(PolygonFiles, DamageIsNeverTakenForTheEnd) {
    const Polygons two(2, rectangularPolygon(1, 2));
    const PolygonMask all = ~PolygonMask();
    // Two records take 3277 bytes here and 3224 in the work file, so a cut at 2000 falls inside
    // the second one. The readers must refuse it instead of returning the first polygon alone.
    EXPECT_FALSE(decodePolygonCompanion(encodePolygonCompanion(two, all).substr(0, 2000)));
    EXPECT_FALSE(decodePolygonWorkFile(encodePolygonWorkFile(two).substr(0, 2000)));
    EXPECT_FALSE(decodePolygonWorkFile(encodePolygonWorkFile(Polygons(16))));

    // Each count is just outside what a record has room for, 51 corners and 100 bars; a negative
    // corner count is held to the same limit.
    for (const PolygonRecord& record :
         {PolygonRecord{52, 4}, PolygonRecord{-52, 4}, PolygonRecord{5, 101}, PolygonRecord{5, -1}}) {
        EXPECT_FALSE(decodePolygonCompanion(encodePolygonCompanion({record}, all)));
        EXPECT_FALSE(Rdpoly({record}, 1));
    }
}

}
}

/*
 * Checks that Kvtwr turns a ColumnModel into the bytes of its file and that Kvtrd reads them back,
 * giving no model for a damaged file. The expected bytes are written by hand, record by record, so
 * a mistake made alike in writing and reading cannot cancel out. The same bytes, with wrong counts
 * or cut short, serve as damaged files. Last come the two-letter codes of the loads.
 */
#include "column/model/data_set.h"

#include "base/records.h"
#include "support/column_models.h"

#include <gtest/gtest.h>

namespace support::columns {
namespace {

using Short = std::int16_t;

// The defaults match the records written below. Changing a count alters only the number in the
// file, not the records that follow, so the two disagree. The types matter too, as they set how
// many bytes are written.
struct Counts {
    Short sections = 1;
    Short segments = 1;
    int loadCases = 2;
    Short loads = 1;
};

/// Spelled out field by field, each with a value of its own.
base::SequentialWriter fileWithoutImpactFlags(Counts counts = {}, base::FixedText<2> firstCode = "LY") {
    base::SequentialWriter file;
    file.write(23.f, 420.f, 34000.f, -4.f, 2.f, 'Y', 0.02f, counts.sections, counts.segments, counts.loadCases, 1,
               0x7ffe44, Short{14});
    file.write(3, 'R', 0.3f, 0.5f, 0.2f, 0.42f, Short{4}, Short{5}, 0.6f, 8.f, Short{1}, 0.15f);
    file.write(-1.f, -200.f, 0.f, 7.f);
    file.write(4.5f, Short{1}, Short{6}, Short{2}, Short{7}, 0.01f, 0.03f, -10.f, -20.f, -30.f, -40.f);
    file.write(1.f, 0.f, 2.2f, 1.8f, 30000.f);
    file.write(counts.loads, base::FixedText<20>("Wind"));
    file.write(Short{1}, Short{2}, firstCode, 3.f, 4.f, 1.75f, 0.7f);
    // The second load case announces no loads, so no load record follows it.
    file.write(Short{0}, base::FixedText<20>("Anprall"));
    return file;
}

std::string completeFile(Counts counts = {}) {
    base::SequentialWriter file = fileWithoutImpactFlags(counts);
    // One flag per load case, after all the cases: "Wind" is no impact, "Anprall" is one.
    file.write(Short{0});
    file.write(Short{1});
    return file.bytes();
}

TEST(DataSet, EveryFieldHasItsPlaceInTheFile) {
    // Codes and names differ in the file: 'Y' is the plane ZX and "LY" the load LineZX. A
    // rectangle has no use for a polygon number, yet the 3 in that slot must be kept.
    const ColumnModel model = {
        .concreteStrength = 23,
        .steelStrength = 420,
        .concreteModulus = 34000,
        .steelStrainLimit = -4,
        .creepCoefficient = 2,
        .planeCode = PlaneCode::ZX,
        .imperfection = 0.02f,
        .envelopeFlag = 1,
        .outputFlags = 0x7ffe44,
        .resultPointCount = 14,
        .sections = {{.shape = RectangleShape{0.3f, 0.5f, 0.2f, 0.42f, 4, 5, {0.6f, 8}},
                      .sectionCode = 1,
                      .sectionArea = 0.15f,
                      .storedLeftovers = {.polygonNo = 3}}},
        .headSupports = {.displacementY = -1, .displacementZ = -200, .rotationZ = 7},
        .segments = {{.length = 4.5f,
                      .sectionNo = 1,
                      .elements = 6,
                      .zoneFrom = 2,
                      .zoneTo = 7,
                      .offsetY = 0.01f,
                      .offsetZ = 0.03f,
                      .jointSupports = {-10, -20, -30, -40}}},
        .footSpring = {true, false, 2.2f, 1.8f, 30000},
        .loadCases = {{"Wind", {{LoadType::LineZX, 1, 2, 3, 4, 1.75f, 0.7f}}}, {.name = "Anprall", .impactCase = 1}}};

    EXPECT_EQ(Kvtwr(model), completeFile());
    EXPECT_EQ(Kvtrd(completeFile()), model);
    // 43 is the byte count of the first record: seven four-byte values before the counts' end
    // would not do; it is six floats, one letter, three short and three long integers, 24 + 1 + 6
    // + 12.
    EXPECT_EQ(Kvtwr(model).substr(0, 2), std::string({0x4B, 43}));
}

TEST(DataSet, PositionsComeBackUnchanged) {
    // A segment that names a missing section and has no elements is unfinished, not damaged, so
    // reading must accept it.
    ColumnModel halfFinished = {.sections = {}, .segments = {{.sectionNo = 3, .elements = 0}}};
    for (const ColumnModel& model : {ColumnModel(), halfFinished, hallColumn().model, largestColumn().model})
        EXPECT_EQ(Kvtrd(Kvtwr(model)), model);
}

/// Each shape leaves some of the record's slots unused, and a code that no shape has uses none; the file keeps what
/// they hold all the same.
TEST(DataSet, EveryShapeKeepsEverySlotToTheByte) {
    base::SequentialWriter file;
    file.write(17.5f, 500.f, 30000.f, 5.f, 2.5f, 'S', 0.f, Short{5}, Short{1}, 1, 0, 0, Short{0});
    for (const char shape : {'R', 'K', 'P', '0', 'Q'})
        file.write(-7, shape, 1.1e-7f, -0.f, 3.3e5f, -4.4f, Short{-1}, Short{33}, 12.5f, -0.25f, Short{7}, 6.6e-3f);
    file.write(0.f, -1.f, -1.f, 0.f);
    file.write(3.f, Short{4}, Short{5}, Short{1}, Short{1}, -0.125f, 1e-9f, -1.f, -2.5e6f, 0.f, -1.f);
    file.write(0.f, 1.f, 0.123f, 45.6f, 7.5e6f);
    file.write(Short{1}, base::FixedText<20>("Sonderfall"));
    file.write(Short{2}, Short{2}, base::FixedText<2>("ZY"), -3.5e-4f, 1e12f, 0.f, -1.f);
    file.write(Short{1});

    const std::optional<ColumnModel> model = Kvtrd(file.bytes());
    ASSERT_TRUE(model);
    // Comparing bytes is stricter than comparing models, since -0 and 0 are equal as numbers but
    // not in the file.
    EXPECT_EQ(Kvtwr(*model), file.bytes());
}

TEST(DataSet, OnlyTheImpactFlagsMayBeMissing) {
    const std::string file = completeFile();
    const std::size_t flagsStart = fileWithoutImpactFlags().bytes().size();
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::optional<ColumnModel> model = Kvtrd(file.substr(0, length));
        // Cut anywhere before the flags, the file is refused; from there on it is read. As at
        // least one byte is always missing, the flag of the last load case is never complete and
        // must count as not set.
        ASSERT_EQ(model.has_value(), length >= flagsStart) << length;
        EXPECT_FALSE(model && model->loadCases.back().isImpact());
    }
}

TEST(DataSet, AnImpactFlagOutlastsTheEndOfTheFileButNotABrokenFlag) {
    base::SequentialWriter file = fileWithoutImpactFlags();
    file.write(Short{1});
    EXPECT_TRUE(Kvtrd(file.bytes()).value().loadCases.front().isImpact());
    // A single byte is too short for a flag. It spoils the flags as a whole, so even the first
    // one, read correctly before, no longer holds.
    file.write('x');
    EXPECT_FALSE(Kvtrd(file.bytes()).value().loadCases.front().isImpact());
}

TEST(DataSet, WrongCountsAndUnknownLoadsAreDamage) {
    // Some counts are out of range, others are possible but contradict the records, such as two
    // segments where one was written.
    for (const Counts counts : std::initializer_list<Counts>{{.sections = 17},
                                                             {.sections = -1},
                                                             {.sections = 0},
                                                             {.segments = 17},
                                                             {.segments = 2},
                                                             {.loadCases = 1 << 30},
                                                             {.loadCases = -1},
                                                             {.loadCases = 1},
                                                             {.loads = 41},
                                                             {.loads = 0}})
        EXPECT_FALSE(Kvtrd(completeFile(counts)));
    EXPECT_FALSE(Kvtrd(fileWithoutImpactFlags({}, "Q ").bytes()));
}

TEST(LoadCodes, FollowTheRowTypesOfTheLoadTables) {
    // Two characters per code, padded with a blank, so code n starts at 2n - 2: number 9 starts at
    // 16 and is "ZX". Number 13 is two blanks.
    const std::string_view codes = "E V H M LXLYLZDTZXZYV1V2  ";
    for (int index = 1; index <= 13; ++index) {
        const std::string_view code = codes.substr(2 * index - 2, 2);
        EXPECT_EQ(static_cast<int>(Iord(code)), index);
        EXPECT_EQ(Ltyp(static_cast<LoadType>(index)), code);
    }
}

}
}

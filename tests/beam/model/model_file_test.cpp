/*
 * Checks the model's file format in both directions: Datinp reads bytes into a model, and Datout
 * writes a model as bytes. Most tests start from handWrittenRecords, a complete file set down
 * record by record, and then cut it, damage it or compare it; the others start from a built model.
 * Between them they fix which values make a file unreadable, which are replaced by a default, and
 * which are ignored because the model does not use them.
 */
#include "beam/model/model_file.h"

#include "base/records.h"
#include "support/beam_models.h"

#include <gmock/gmock.h>

#include <limits>

namespace beam {
namespace {

using support::BeamBuilder;
using testing::ElementsAre;

using Records = std::vector<std::string>;

// The argument types decide what is written, so reals need their f: record(1) and record(1.f) are
// different records.
template <typename... Fields>
std::string record(const Fields&... fields) {
    return base::RecordWriter().write(fields...).bytes();
}

std::string fileOf(const Records& records) {
    base::SequentialWriter file;
    for (const std::string& each : records)
        file.writeRecord(each);
    return file.bytes();
}

// Gives the stored form of a name: the text, a zero character, then blanks up to the size. "Sand"
// in 21 places is 4 letters, the zero and 16 blanks. The text must be shorter than the size, or
// resize cuts off the zero.
std::string name(std::string text, std::size_t size) {
    text += '\0';
    text.resize(size, ' ');
    return text;
}

// Must agree with the output switches of Mvoini, which a test below compares after reading.
constexpr std::array<int, 40> defaultSwitches{1, 0, 1, 1, 1, 1, 1, 1, 0, 2, 2, 2, 2, 2, 2, 2, 0, 2, 1, 2,
                                              2, 1, 0, 0, 0, 0, 0, 1, 2, 1, 1, 0, 0, 2, 2, 2, 2, 1, 1, 1};

/// A file with every kind of record but the bedding points, in which no two reals are alike.
Records handWrittenRecords() {
    // The single 1 marks the mask of the partial factor options as not yet visited.
    std::array<int, 100> firstVisits{};
    firstVisits[49] = 1;
    // The order is that of the format, and the counts announce how many records follow them.
    // Because the reals differ from one another, two exchanged fields cannot go unnoticed.
    return {
        record(2, 4, 3, 1, 1, 5),
        record(300.f),
        record(77, 4, 3),
        record(1.8f),
        // Parts and haunches.
        record(1, 1),
        record(1, 3),
        record(6.f, 1.f, 2.f, 3.f, 4.f),
        record(5.f, 7.f, 8.f, 9.f, 10.f),
        record(1),
        record(11.f, 12.f, 13.f, 14.f),
        record(15.f, 16.f, 17.f, 18.f),
        record(19.f, 20.f, 21.f, 22.f),
        record(23.f, 24.f, 25.f, 26.f),
        record(27.f, 28.f),
        // Two layers at two profiles.
        record(2, 2),
        record(0.f),
        record(1.5f),
        record(4.5f),
        record(6.5f),
        record(2.5f),
        record(5.5f),
        name("Sand", 21),
        record(31.f, 32.f, 33.f),
        name("Ton", 21),
        record(34.f, 35.f, 36.f),
        // Supports and columns.
        record(1, 1),
        record(6, 2),
        record(41.f, 42.f, 43.f),
        record(1),
        record(2.f, 44.f, 45.f, 46.f, 47.f),
        // Loads and combinations.
        record(1),
        record(3, 5),
        record(51.f, 52.f, 0.f),
        record(53.f, 54.f),
        record(1),
        record(4, 19),
        name("Wind", 41),
        name("S + V + 3", 20),
        // Output, and the tail.
        record(1, 2),
        record(61.f),
        record(62.f),
        record(defaultSwitches),
        record(1, 2, 2, 2, 2, 2, 1, 2),
        record(3),
        record(0),
        record(3),
        record(firstVisits),
        record(2, 2, 3, 1),
        record(30.f, 60.f),
    };
}

// Counts the records from the division to the two angles at the end of handWrittenRecords. It must
// change with them, since the test of shortened files derives from it where the required part
// ends.
constexpr std::size_t tailRecords = 6;
constexpr float noNumber = std::numeric_limits<float>::quiet_NaN();

TEST(ModelFile, PutsEveryValueOfAHandWrittenFileIntoItsField) {
    const std::string bytes = fileOf(handWrittenRecords());
    const Model model = Datinp(bytes).value().model;

    EXPECT_TRUE(model.usesSoilLayers() && model.usesSupports());
    EXPECT_EQ(model.designCode, DesignCode::PartialFactor);
    EXPECT_EQ(model.upliftMode, UpliftMode::Iterate);
    EXPECT_THAT((std::array{model.concreteClass, model.mainSteel, model.stirrupSteel}), ElementsAre(5, 4, 3));
    EXPECT_THAT((std::array{model.concreteGrade, model.safetyFactor}), ElementsAre(300, 1.8f));
    EXPECT_THAT(model.parts, ElementsAre(Part{PartKind::Haunched, SectionShape::Tee, 6, {1, 2, 3, 4, 5, 7, 8, 9, 10}}));
    // The file alternates between the two ends of the haunch, so the start section collects the
    // odd numbers 11 to 27 and the end section the even ones 12 to 28.
    EXPECT_THAT(model.haunches,
                ElementsAre(Haunch{1, {11, 13, 15, 17, 19, 21, 23, 25, 27}, {12, 14, 16, 18, 20, 22, 24, 26, 28}}));
    EXPECT_THAT(model.profiles, ElementsAre(Profile{.x = 0, .layerDepth = {1.5f, 4.5f}},
                                            Profile{.x = 6.5f, .layerDepth = {2.5f, 5.5f}}));
    // The name keeps its zero character and blanks on reading; without them the bytes could not be
    // restored below.
    EXPECT_EQ(model.layers.at(1), (SoilLayer{name("Ton", 21), {34, 35}, 36}));
    EXPECT_THAT(model.supports, ElementsAre(Support{SupportType::ColumnBelow, LoadCase::Live, 41, 42, 43}));
    EXPECT_THAT(model.columns, ElementsAre(Column{1, ColumnEnd::Fixed, 44, 45, 46, 47}));
    EXPECT_THAT(model.loads, ElementsAre(Load{LoadKind::Line, LoadCase::Extra3, 51, 52, 53, 54}));
    EXPECT_THAT(model.resultPoints, ElementsAre(ResultPoint{61}, ResultPoint{62, Division::Quarters}));
    EXPECT_EQ(model.output, Mvoini().output);
    EXPECT_TRUE(model.firstVisits.isPending(InputMask::PartialFactorOptions));

    const Combination& combination = model.combinations.at(0);
    // The stored 19 is 1 + 2 + 16, which sets the first, second and fifth case.
    EXPECT_THAT(Relfcd(combination.cases), ElementsAre(true, true, false, false, true));
    EXPECT_EQ(visibleText(combination.label), "S + V + 3");
    EXPECT_TRUE(combination.output.isOn(CombinationOutput::BendingDesign));

    using Options = PartialFactorOptions;
    EXPECT_EQ(model.partialFactor, (Options{Options::Bending::AtDuctilityLimit, Options::Areas::WithMinimum,
                                            Options::Strut::Free, Options::ConcreteShare::Counted, 30, 60}));
    // Writing the model back must give the same bytes, which also covers the values that no line
    // above looks at.
    EXPECT_EQ(Datout(model), bytes);
}

TEST(ModelFile, LeavesOutWhatTheGeneralDataSwitchOff) {
    Model model = Mvoini();
    model.designCode = DesignCode::None;
    // The values for the left and right side alternate in the file, so {1, 3} and {2, 4} are
    // written as 1, 2, 3, 4 after the position 5.
    model.profiles = {{.x = 5, .modulusLeft = {1, 3}, .modulusRight = {2, 4}}};
    model.supports.resize(2);

    // The two supports vanish, along with the record that would count them, because the model does
    // not switch supports on. Without a design, the records of the steels and of the safety factor
    // are missing too.
    EXPECT_EQ(Datout(model),
              fileOf({record(1, 1, 1, 2, 1, 2), record(0.f), record(0, 0), record(0, 1),
                      record(5.f, 1.f, 2.f, 3.f, 4.f), record(0), record(0), record(2, 0), record(defaultSwitches),
                      record(0), record(std::array<int, 100>{}), record(1, 1, 1, 2), record(45.f, 90.f)}));
}

TEST(ModelFile, HoldsEveryTableAtItsCapacity) {
    // Both methods are needed, since each stores its bedding in tables of its own.
    for (const BeddingMethod method : {BeddingMethod::Modulus, BeddingMethod::SoilLayers}) {
        const Model model = support::largestBeam(method);
        EXPECT_TRUE(Datinp(Datout(model)).value().model == model);
    }
}

TEST(ModelFile, MayEndAnywhereInItsTailButNotBefore) {
    Records records = handWrittenRecords();
    const std::string whole = fileOf(records);
    records.resize(records.size() - tailRecords);
    const std::size_t mainSize = fileOf(records).size();

    // Tries each length byte by byte. Anything shorter than the required part is rejected, and
    // from there on a file is accepted even if it stops in the middle of a record.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(Datinp(whole.substr(0, size)).has_value(), size >= mainSize) << size;

    // The two records behind the first visits are much shorter than 100 bytes and those visits
    // much longer, so the cut falls inside them. The division stands before the cut and is kept,
    // while the broken record and those after it fall back to their defaults.
    const Model cutInFirstVisits = Datinp(whole.substr(0, whole.size() - 100)).value().model;
    EXPECT_EQ(cutInFirstVisits.division, Division::Quarters);
    EXPECT_EQ(cutInFirstVisits.firstVisits, FirstVisits{});
    EXPECT_EQ(cutInFirstVisits.partialFactor, PartialFactorOptions{});
}

TEST(ModelFile, RejectsValuesBeyondTheirRange) {
    // Each pair gives a record of the sound file and its replacement. Most go beyond a count, a
    // number or a choice; the last two put a NaN into a value in use and make a record one real
    // too long.
    const std::pair<std::string, std::string> damages[] = {
        {record(2, 4, 3, 1, 1, 5), record(2, 5, 3, 1, 1, 5)},
        {record(2, 2), record(9, 2)},
        {record(1, 1), record(-1, 1)},
        {record(1), record(21)},
        {record(6, 2), record(8, 2)},
        {record(3, 5), record(3, 6)},
        {record(4, 19), record(4, 32)},
        {record(2, 2, 3, 1), record(2, 2, 5, 1)},
        {record(53.f, 54.f), record(noNumber, 54.f)},
        {record(53.f, 54.f), record(53.f, 54.f, 55.f)},
    };
    for (int number = 1; const auto& [sound, damaged] : damages) {
        // The search takes the first record with equal bytes, so record(1) damages the haunch's
        // part number and not a later count. A sound record that is missing from the file would
        // leave nothing to replace.
        Records records = handWrittenRecords();
        *std::ranges::find(records, sound) = damaged;
        EXPECT_FALSE(Datinp(fileOf(records))) << "damage " << number;
        ++number;
    }
}

TEST(ModelFile, IgnoresRubbishInFieldsThatAreNotInUse) {
    constexpr std::int32_t rubbish = -77777;
    const Model sound = BeamBuilder()
                            .design(DesignCode::Din1045)
                            .part(4)
                            .haunch(2, support::rectangle(100, 60), support::rectangle(100, 80))
                            .bedding(1000)
                            .support(SupportType::Pinned, 0)
                            .force(1, 10)
                            .build();
    Model stored = sound;
    stored.materialBasis = MaterialBasis{rubbish};
    stored.division = Division{rubbish};
    stored.output.values[1] = Switch{rubbish};
    stored.partialFactor.strut = PartialFactorOptions::Strut{rubbish};
    // What is unused depends on the rest of the model: a concentrated load has no end, a haunched
    // part takes its sections from the haunch, and a pinned support has no springs. A NaN in any
    // of these must not make the file unreadable.
    for (float* unused :
         {&stored.concreteGrade, &stored.safetyFactor, &stored.partialFactor.stirrupAngle,
          &stored.parts[0].section.inertia, &stored.parts[0].section.flangeWidth, &stored.parts[1].section.height,
          &stored.haunches[0].end.elasticity, &stored.profiles[0].modulusLeft[1], &stored.supports[0].verticalSpring,
          &stored.loads[0].endX, &stored.loads[0].endValue, &stored.loads[0].reserved})
        *unused = noNumber;

    const Model read = Datinp(Datout(stored)).value().model;

    // A NaN is unequal even to itself, so a model that still holds one differs from its own copy.
    EXPECT_TRUE(read == Model(read)) << "a NaN is left";
    EXPECT_EQ(read.materialBasis, MaterialBasis::Din1045);
    EXPECT_EQ(read.safetyFactor, 1.7f);
    EXPECT_EQ(read.partialFactor, PartialFactorOptions{});
    EXPECT_EQ(read.output, sound.output);
    EXPECT_EQ(read.loads, sound.loads);
}

// These values are out of range like those rejected above, but here reading goes on. Each falls
// back alone, and the values after it in the same record, such as 44 to 47, still arrive in their
// fields.
TEST(ModelFile, AnOddValueCostsNothingThatFollowsIt) {
    Records records = handWrittenRecords();
    *std::ranges::find(records, record(3)) = record(99);
    *std::ranges::find(records, record(2, 2, 3, 1)) = record(2, 3, 3, 1);
    *std::ranges::find(records, record(2.f, 44.f, 45.f, 46.f, 47.f)) = record(1.5f, 44.f, 45.f, 46.f, 47.f);

    const Model model = Datinp(fileOf(records)).value().model;

    EXPECT_EQ(model.division, Division::None);
    EXPECT_EQ(model.partialFactor.areas, PartialFactorOptions::Areas::Required);
    EXPECT_EQ(model.partialFactor.strutAngle, 30);
    EXPECT_THAT(model.columns, ElementsAre(Column{1, ColumnEnd::Unset, 44, 45, 46, 47}));
}

TEST(ModelFile, RefreshesBoundLoadsAndKeepsThoseWithoutAValue) {
    const Model stored = BeamBuilder().part(5).bedding(1000).force(1, 10).force(2, 20).force(3, 30).build();
    // Load 1 gets its own value back, load 3 gets 75, and load 2 gets 1.0e300, far above the
    // largest float of about 3.4e38. Load 2 is therefore listed as unresolved and keeps its stored
    // 20.
    const auto boundValue = [](int number, double value) { return number == 1 ? value : number == 2 ? 1.0e300 : 75; };

    const LoadedModel loaded = Datinp(Datout(stored), boundValue).value();

    EXPECT_THAT(loaded.unresolvedLoads, ElementsAre(2));
    const auto& loads = loaded.model.loads;
    EXPECT_THAT((std::array{loads[0].value, loads[1].value, loads[2].value}), ElementsAre(10, 20, 75));
}

}
}

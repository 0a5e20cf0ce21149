/*
 * Runs the beam calculation on positions of a project and checks what it leaves behind: the plan
 * entry, the list, the picture files, the messages and the program named to come next. Most tests
 * hand a model to the fixture's `run` as Datout text; those that need an exit status or PDFs start
 * `rzman` as a child process. `expectStop` brings about a good result before it provokes a stop,
 * so that its checks show what the stop itself removed or kept. `bindToColumn` supplies the second
 * position from which a load can be taken.
 */
#include "beam/listing/work_file.h"
#include "beam/model/stop.h"
#include "calculation_fixture.h"
#include "files/position_names.h"
#include "forms/texts/text_table.h"
#include "platform/drives.h"
#include "platform/real_file.h"
#include "project/chain/chain_state.h"
#include "support/child_process.h"

namespace beam {
namespace {

using project::Control;
using support::BeamBuilder;
using testing::HasSubstr;
namespace kind = project::kind;

// The force stands in the middle of a symmetric beam, so half of it goes to either side: 100 kN
// give the 50 and -50 that the batch test looks for.
Model simpleBeam() {
    return BeamBuilder().part(6).bedding(20000).force(3, 100).build();
}

class BeamProgramTest : public BeamCalculationTest {
protected:
    /// Binds the first load to 1.5 times the foot reaction of a column, which was 100 kN at that time.
    void bindToColumn(std::optional<double> currentReaction) {
        // A further call reuses S 1 and overwrites its reactions; number + 1 is right only while S
        // 1 directly follows F 1.
        const int column = project::plannh().find("S 1") ? number + 1 : addPosition("S 1", "K.517", "");
        const family::LoadReactions load{"1", {{"N", family::ReactionKind::AxialForce, currentReaction}}};
        // Without a value the leading flag is false as well, which presents S 1 as a column that
        // has no result yet.
        const family::ReactionData reactions{currentReaction.has_value(), {{"Fuss", {load}}}};
        ASSERT_EQ(family::LoadSerializeData(positionFile(column, kind::reactions), reactions),
                  family::TransferStatus::Ok);
        const family::LoadBinding binding{.field = loadField(1),
                                          .number = 1,
                                          .fieldKind = family::FieldKind::Force,
                                          .source = "S 1",
                                          .reaction = {.kind = family::ReactionKind::AxialForce},
                                          .factor = 1.5,
                                          .value = 100};
        ASSERT_EQ(family::LoadBindSerializeData(positionFile(number, kind::bindings), {binding}),
                  family::TransferStatus::Ok);
    }

    /// Calculates the position well, then with `data` after `spoil`, and expects that nothing is left of either; or,
    /// where only a source's load is missing, that the list and its pictures stay as they were.
    void expectStop(
        std::string_view data, const std::string& message, const std::function<void()>& spoil = [] {},
        bool keepsList = false) {
        SCOPED_TRACE(message);
        // Successive calls share one position, and a binding left by the call before would stop
        // the good run that comes next.
        platform::removeFiles(positionFile(number, kind::bindings));
        // Without a good result first, the missing list and pictures further down would prove
        // nothing about the stop.
        run(Datout(simpleBeam()));
        ASSERT_TRUE(planEntry(number).isCalculated());
        spoil();
        // Taken before the stopped run, since a kept list must equal the text from before it.
        const std::string list = readFile(positionFile(number, kind::list));

        // A stop must still name a next program, or the chain would end here; `value()` throws if
        // there is none.
        EXPECT_EQ(run(data).next.value().name, "REVADE");
        EXPECT_THAT(base::toUtf8(host.messages().back().text),
                    testing::AllOf(HasSubstr("F 1 wird nicht berechnet"), HasSubstr(message)));
        const project::PlanEntry entry = planEntry(number);
        // The owner has to be blank in both cases: keeping the list does not mean keeping the
        // lock.
        EXPECT_TRUE(entry.authorship.owner.isBlank());
        EXPECT_EQ(entry.isCalculated(), keepsList);
        EXPECT_EQ(entry.control(Control::PictureCount) > 0, keepsList);
        EXPECT_EQ(platform::fileExists(positionFile(number, 101)), keepsList);
        if (keepsList)
            EXPECT_EQ(readFile(positionFile(number, kind::list)), list);
        else
            EXPECT_FALSE(platform::fileExists(positionFile(number, kind::list)));
    }
};

TEST_F(BeamProgramTest, EntersTheListWithItsPicturesAndChainsToTheOutput) {
    EXPECT_EQ(run(Datout(support::foundationBeam())).next.value().name, "Zurn32.exe");
    const project::PlanEntry entry = planEntry(number);
    EXPECT_TRUE(entry.isCalculated());
    EXPECT_TRUE(entry.authorship.owner.isBlank());
    // The system sketch, and three diagrams for each of three combinations and for the envelope.
    EXPECT_EQ(entry.control(Control::PictureCount), 13);
    // Picture files are numbered from 101, so the last of 13 is 113.
    EXPECT_TRUE(platform::fileExists(positionFile(number, 113)));
    EXPECT_THAT(readFile(positionFile(number, kind::list)), testing::EndsWith("\\   2   0   1 \n"));
}

TEST_F(BeamProgramTest, WithoutOutputTheListIsEnteredAndTheBatchGoesOn) {
    project::ChainState state;
    state.print.chooseOutput(files::OutputMode::None);
    // The output mode has to be in the chain state before `run`; with None the next program is
    // REVADE instead of Zurn32.exe.
    project::Sstapcom(state);
    EXPECT_EQ(run(Datout(simpleBeam())).next.value().name, "REVADE");
    EXPECT_TRUE(planEntry(number).isCalculated());
    EXPECT_TRUE(planEntry(number).authorship.owner.isBlank());
    EXPECT_TRUE(platform::fileExists(positionFile(number, kind::list)));
}

TEST_F(BeamProgramTest, ShowsTheBarOfABatchBeneathItsOwnBox) {
    project::BatchEntry entry{"F 1", project::beamPair.code, number};
    entry.takeInHand();
    // One entry must not show both ends of the bar, 0% and 100%, while three must; the same entry
    // repeated is enough, as only the length of the list matters.
    for (const int count : {1, 3}) {
        project::writeBatchList(std::vector(count, entry));
        run(Datout(simpleBeam()));
        std::string screen;
        for (int row = 1; row <= 25; ++row)
            screen += host.screen().row(row) + "\n";
        EXPECT_EQ(screen.find("0%") != std::string::npos && screen.find("100%") != std::string::npos, count > 1)
            << screen;
    }
}

TEST_F(BeamProgramTest, TheEntrySaysWhenAnUpliftWithoutContactLeavesTheListUnproved) {
    BeamBuilder builder = BeamBuilder().uplift(UpliftMode::Iterate).part(12).bedding(50000);
    // Under a force at the end the beam finds no contact to rest on, under one at 6 m, its middle,
    // it does. Going back to 0 shows that the mark is set again after being cleared, and leaves
    // the unproved case for the batch below.
    for (const float at : {0.0f, 6.0f, 0.0f}) {
        // Each pass adds its force to a copy of the builder, so that the forces do not pile up.
        run(Datout(BeamBuilder(builder).force(at, 480).build()));
        EXPECT_TRUE(planEntry(number).isCalculated());
        EXPECT_EQ(planEntry(number).isUnproved(), at == 0) << at;
    }
    const support::ProcessResult batch =
        support::ChildProcess({support::programPath("rzman"), "--calculate", "F 1"}).finish();
    // An unproved list still counts as calculated, so the batch succeeds and only its text tells
    // the difference.
    EXPECT_EQ(batch.status, 0);
    EXPECT_THAT(batch.output, HasSubstr("F 1: berechnet, nicht nachgewiesen -> "));
}

TEST_F(BeamProgramTest, ABoundLoadTakesTheColumnsCurrentReaction) {
    for (const double reaction : {240, 400}) {
        bindToColumn(reaction);
        const support::PrintedList list = listOf(simpleBeam());
        // Half of the bound load is listed: 240 gives 1.5 * 240 / 2 = 180, and 400 gives 300. The
        // stored 100 kN would give 50, so a stale value cannot pass.
        EXPECT_EQ(list.chapter("Schnittgrößen").tables.at(0).number(1, 46, 54), 1.5 * reaction / 2);
    }
}

TEST_F(BeamProgramTest, AStopLeavesNoResultAndNoLock) {
    // With neither bedding nor supports nothing holds the beam.
    const Model floating = BeamBuilder().part(6).bedding(0).force(3, 100).build();
    Model caseless = simpleBeam();
    caseless.loads[0].loadCase = LoadCase::Unset;
    Model shortSoil = simpleBeam();
    shortSoil.profiles.pop_back();

    expectStop(Datout(floating), "nicht ausreichend gelagert");
    expectStop(Datout(caseless), "Der Lastfall fehlt bei Last 1");
    expectStop(Datout(shortSoil), "mindestens zwei Stellen");
    Model crowded = simpleBeam();
    crowded.hasSupports = Switch::Yes;
    // The two supports stand half a millimetre apart, too close to act separately.
    crowded.supports = {{SupportType::Pinned, LoadCase::Permanent, 2},
                        {SupportType::Fixed, LoadCase::Permanent, 2.0005f}};
    expectStop(Datout(crowded), "stehen Auflager 1\nund Auflager 2\nDort wirken nur");
    // Cutting the text after 90 characters imitates a data file that was not written to its end.
    expectStop(Datout(simpleBeam()).substr(0, 90), "beschädigt");
    expectStop(
        Datout(simpleBeam()), "zuerst die Position S 1", [&] { bindToColumn(std::nullopt); }, true);
    expectStop(
        Datout(simpleBeam()), "S 1 ist nur vorläufig gespeichert: Eingabe abschließen",
        [&] {
            // This has to precede the reading of the plan entry, as it creates S 1 where that is
            // missing. The reaction is absent here too, so the test also fixes that the unfinished
            // input is reported rather than the missing result.
            bindToColumn(std::nullopt);
            project::PlanEntry unfinished = planEntry(number + 1);
            unfinished.control(Control::Interrupted) = 1;
            setPlanEntry(number + 1, unfinished);
        },
        true);
    // Unreadable bindings differ from a source without a result: here the old list and pictures
    // must go.
    expectStop(Datout(simpleBeam()), "Lastübernahme ist beschädigt",
               [&] { writeFile(positionFile(number, kind::bindings), "rubbish"); });
}

TEST_F(BeamProgramTest, EveryStopHasItsSentence) {
    using enum Message;
    // The text table must be loaded before `Extqel` looks up a message by its number.
    forms::Intxtn("mivo");
    // The messages are listed by hand, so a new one is checked only once it is added here.
    for (const Message message : {MomentJump,          ShearJump,           LoadWithoutCase,
                                  LoadWithoutKind,     LineLoadReversed,    SupportWithoutCase,
                                  ColumnValuesMissing, SupportWithoutType,  ProfilesNotAscending,
                                  ProfilesIncomplete,  NoSoilLayers,        OutsideBeam,
                                  TooManyNodes,        HaunchWithoutLength, HaunchMissing,
                                  NoCombinations,      PartWithoutLength,   NoParts,
                                  UnknownMainSteel,    UnknownStirrupSteel, ConcreteGradeMissing,
                                  UnknownConcrete,     OutsideSoilProfiles, Singular,
                                  DamagedData,         SettlementDiverges,  SupportsShareNode,
                                  MomentOnHinge})
        EXPECT_NE(forms::Extqel(forms::TextNumber{static_cast<int>(message)}), "") << static_cast<int>(message);
}

TEST_F(BeamProgramTest, TheRealBatchGoesOnAfterAStopAndFails) {
    writeFile(positionFile(number, kind::data), Datout(BeamBuilder().part(6).bedding(0).force(3, 100).build()));
    const int next = addPosition("F 2", project::beamPair.code, Datout(simpleBeam()));
    const auto calculate = [](std::vector<std::string> names) {
        // The program and its option go in front of the position names.
        names.insert(names.begin(), {support::programPath("rzman"), "--calculate"});
        return support::ChildProcess(names).finish();
    };

    const support::ProcessResult batch = calculate({"F 1", "F 2"});
    // One stopped position makes the whole batch fail, although F 2 after it is calculated and
    // gets its PDF.
    EXPECT_NE(batch.status, 0);
    EXPECT_THAT(batch.output, HasSubstr("nicht ausreichend gelagert"));
    EXPECT_TRUE(planEntry(number).authorship.owner.isBlank());
    EXPECT_FALSE(platform::readRealFile(installation.folder() + "/pdf/HALLE/F 1.pdf"));
    EXPECT_TRUE(platform::readRealFile(installation.folder() + "/pdf/HALLE/F 2.pdf"));

    const support::PrintedList list(readFile(positionFile(next, kind::list)));
    // Other values may stand in these columns, so only the presence of both halves of the 100 kN
    // is required.
    EXPECT_THAT(list.chapter("Grenzwerte").tables.at(0).numbers(58, 66), testing::IsSupersetOf({50, -50}));
    // Run alone, F 2 succeeds, so the failure above came from F 1.
    EXPECT_EQ(calculate({"F 2"}).status, 0);
}

}
}

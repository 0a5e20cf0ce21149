/*
 * Checks how the program brings the sources of transferred loads up to date before it calculates a
 * position. If a source has no valid results, it asks once, starts itself on the source and later
 * finds its way back by files kept with that source. Three storeys bound to each other form the
 * chain: the bottom one takes from the middle one, which takes from the top one. The tests vary
 * what goes wrong on the way and expect that the position first asked for then ends without
 * results.
 */
#include "calculation_fixture.h"
#include "column/results/transfer_messages.h"

namespace {

using namespace support::columns;
using family::ReactionKind;
using testing::HasSubstr;
namespace kind = project::kind;

/// Three storeys, each with a load of its own and that of the storey above.
class RecalculationChain : public CalculationTest {
protected:
    // The positions already exist here, as the members below are initialised before this body
    // runs. Load 2 of the middle storey takes the whole force of OG, load 2 of the bottom one half
    // of that of EG.
    RecalculationChain() {
        bindVerticalLoad(middle, 2, "OG");
        bindVerticalLoad(bottom, 2, "EG", 0.5);
    }

    static ColumnPosition storey(float ownLoad) {
        // Load 1 is the storey's own, load 2 starts at zero and is filled by the transfer, load 3
        // is horizontal.
        return ColumnBuilder().segment(3, rectangle(0.3f, 0.3f)).vertical(ownLoad).vertical(0).horizontal(1, 1).build();
    }

    static double axialForce(int number) { return exported(number, ReactionKind::AxialForce).value(); }

    void expectStopped(const support::ProcessResult& run, std::string_view message) const {
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr(message));
        // Checks the bottom storey because each run starts there: it must be given up even if the
        // trouble arose further up.
        expectGivenUp(bottom);
    }

    /// Leaves the program about to start on the middle storey.
    void takeFirstLink() {
        // The answer has to be queued before the run, which asks whether the sources may be
        // calculated first.
        host.play("{Yes}");
        ASSERT_EQ(calculate(bottom).next.value().name, "RALK2.EXE");
    }

    int top = addColumn("OG", storey(100));
    int middle = addColumn("EG", storey(40));
    int bottom = addColumn("KG", storey(7));
};

TEST_F(RecalculationChain, BringsAChangeDownThroughAllStoreysAfterOneQuestion) {
    // The second round starts from storeys that are all calculated. The change at the top must be
    // noticed through the middle one, although that one was not edited itself.
    for (const float topLoad : {100.0f, 260.0f}) {
        changeColumn(top, storey(topLoad));
        const support::ProcessResult run = calculateForReal(bottom);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("zuerst berechnet"));
        // First and last occurrence at the same place mean that the question came once for the
        // whole chain and not once for each storey.
        EXPECT_EQ(run.output.find("zuerst berechnet"), run.output.rfind("zuerst berechnet"));

        // With 100 at the top the foot carries 7 + 0.5 * 140 = 77, with 260 it carries 7 + 0.5 *
        // 300 = 157. The row of load V1 shows the transferred part without the 7.
        const double expected = 7 + 0.5 * (40 + topLoad);
        EXPECT_NEAR(axialForce(bottom), expected, 1e-3);
        const support::PrintedList list = listOf(bottom);
        EXPECT_NEAR(support::numberAt(list.rowsOf("AUFLAGERKRÄFTE").at(0), 16, 25), expected, 0.01);
        EXPECT_NEAR(support::numberAt(list.lineWith(" V1 "), 34, 41), expected - 7, 0.01);
        for (const int number : {top, middle, bottom})
            EXPECT_TRUE(planEntry(number).isCalculated() && planEntry(number).authorship.owner.isBlank());
        expectNoChainLeft();
    }
}

TEST_F(RecalculationChain, TakesANewValueOfACalculatedSourceWithoutAsking) {
    calculate(top);
    calculate(middle);
    changeColumn(top, storey(200));
    // The top storey is calculated again by itself, so its new value is ready. The middle one
    // takes it, 40 + 200 = 240, and has no reason to ask.
    calculate(top);
    EXPECT_EQ(calculate(middle).next.value().name, "REVADE");
    EXPECT_NEAR(axialForce(middle), 240, 1e-3);
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(RecalculationChain, ARefusalGivesUpTheRun) {
    ASSERT_EQ(calculateForReal(bottom).status, 0);
    changeColumn(top, storey(200));
    expectStopped(calculateForReal(bottom, "{No}"), "zuerst berechnet");
    // The refusal must come before any source is calculated, so the changed top storey is still
    // without results.
    EXPECT_FALSE(planEntry(top).isCalculated());
}

TEST_F(RecalculationChain, WarnsOfAMissingSource) {
    bindVerticalLoad(top, 2, "DACH");
    expectStopped(calculateForReal(bottom), "Position DACH übernommen, die es im Projekt nicht gibt");
}

TEST_F(RecalculationChain, WarnsOfACycle) {
    // OG now takes from EG, which takes from OG. KG is not part of the circle but depends on it,
    // so the message names both.
    bindVerticalLoad(top, 2, "EG");
    expectStopped(calculateForReal(bottom), "Die Position EG hängt von sich selbst ab. Die Position KG kann");
}

TEST_F(RecalculationChain, EndsAtASourceThatCannotBeCalculated) {
    writeFile(positionFile(top, kind::data), "damaged");
    expectStopped(calculateForReal(bottom), "KVTRD");
    // The failure goes down the chain: the middle storey waited for the top one and must not keep
    // anything half done.
    expectGivenUp(middle);
}

TEST_F(RecalculationChain, TakesNoLoadFromAMechanism) {
    ColumnPosition hinged = storey(100);
    // Hinges within the last segment make the top storey movable. Its own run ends normally with a
    // list, but it exports no value, so the failure shows at the storey that wants to take one.
    hinged.model.segments.back().jointSupports = pinned;
    changeColumn(top, hinged);
    expectStopped(calculateForReal(bottom), "Die Position OG liefert für die übernommene Last keinen Wert");
    EXPECT_TRUE(listOf(top).mentions("INSTABIL"));
    expectGivenUp(middle);
}

TEST_F(RecalculationChain, StartsNoProgramThatExportsNoReactions) {
    // A beam, and a program of a code that no program of the suite has.
    for (const auto& [name, code] : {std::pair{"FB", "K.603"}, {"FC", "C.101"}}) {
        addPosition(name, code, "beam");
        bindVerticalLoad(top, 2, name);
        expectStopped(calculateForReal(bottom), "Error \"17\"");
        EXPECT_FALSE(planEntry(top).isCalculated());
    }
}

TEST_F(RecalculationChain, TrustsNoWayBackThatLeadsElsewhere) {
    // With the top storey calculated, the middle one is the only source to be visited, and the
    // chain has a single link to forge.
    calculate(top);
    const std::string askingData = positionFile(bottom, kind::data);
    project::CurrentPosition foreign = project::positionOf({bottom, planEntry(bottom)}, "");
    // A copy of the bottom position that differs in its directory alone.
    foreign.directory = "C:\\TESSORA\\X9R\\";
    const struct {
        int fileKind;
        std::string bytes;
        const char* message;
    } forgeries[] = {
        {kind::askingProgram, "C:\\TESSORA\\X9R\\dat0003.001\nRalk2.exe\n", "Error \"10\""},
        {kind::askingProgram, askingData + "\nrzman\n", "Error \"11\""},
        {kind::askingArbi, project::encodeArbi(foreign), "Error \"11\""},
    };
    for (const auto& forgery : forgeries) {
        // The change takes away the results of the middle storey, so that the bottom one has to
        // visit it again in each round.
        changeColumn(middle, storey(40));
        takeFirstLink();
        // Has to come after the first link, which writes these files itself; the next start reads
        // them to find its way back.
        writeFile(positionFile(middle, forgery.fileKind), forgery.bytes);
        const platform::ProgramEnd end = runOnce();
        EXPECT_FALSE(end.next);
        EXPECT_NE(end.status, 0);
        // The question answered earlier is among the messages too, so just the last one is
        // examined.
        EXPECT_THAT(host.messages().back().text, HasSubstr(forgery.message));
        expectNoChainLeft();
    }
}

TEST_F(RecalculationChain, WarningsKeepAPercentSignInANameAndDoWithoutTheirTexts) {
    // A name with a percent sign must reach the message as it is and not be read as a format
    // instruction.
    Prjmsg(family::TreeStatus::SourceUnavailable, "50% G", "KG");
    EXPECT_THAT(messageTexts(), testing::ContainsRegex("Position 50% G wird .* Position KG übernimmt"));

    // Without the file of texts the question is still put, with a substitute text, and the answer
    // No still counts.
    platform::removeFiles("Krommel.deu");
    host.play("{No}");
    EXPECT_FALSE(Prjask());
    EXPECT_THAT(messageTexts(), HasSubstr("\"Krommel.deu\" was not found !\nString was not found !"));
}

}

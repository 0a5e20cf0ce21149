// Random columns and beams are calculated by the installed programs, as a batch of the manager, and their printed
// lists are checked by statics alone: the list must agree with itself, with its loads and with the positions from
// which it takes them.

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "beam/listing/work_file.h"
#include "beam/model/model_file.h"
#include "family/load_transfer/bind_file.h"
#include "platform/process.h"
#include "project/installation/program_pairs.h"
#include "support/child_process.h"
#include "support/column_project.h"
#include "system/printed_beam_list.h"
#include "system/printed_column_list.h"
#include "system/random_positions.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;
namespace kind = project::kind;
using family::ReactionKind;

class PrintedListsTest : public support::ColumnProjectTest {
protected:
    /// A column and a beam that stands on it, for each seed, and a column of any kind beside them.
    struct Pair {
        unsigned seed;
        int column, beam;
        bool soilTakesTension;
        int otherColumn;
    };

    /// From TESSORA_RANDOM_SEED on, as many as TESSORA_PRINTED_LISTS asks for.
    static std::pair<unsigned, unsigned> seeds() {
        const char* from = std::getenv("TESSORA_RANDOM_SEED");
        const char* count = std::getenv("TESSORA_PRINTED_LISTS");
        const unsigned first = from ? static_cast<unsigned>(std::atoi(from)) : 1;
        return {first, first + (count ? static_cast<unsigned>(std::atoi(count)) : 30)};
    }

    static support::ProcessResult run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), support::programPath("rzman"));
        return support::ChildProcess(arguments).finish();
    }

    static void rzman(std::vector<std::string> arguments) {
        const support::ProcessResult result = run(std::move(arguments));
        EXPECT_EQ(result.status, 0) << result.output;
    }

    /// A beam whose loads and points need more nodes than the calculation has is refused with a message and listed
    /// by no one; the batch then ends with a failure.
    static bool refusedForItsNodes(std::string_view output, const Pair& pair) {
        const std::string refusal = base::concat("Die Position F", std::to_string(pair.seed),
                                                 " wird nicht berechnet.\nDer Balken braucht mehr als 226 Knoten.");
        return output.find(refusal) != std::string_view::npos;
    }

    /// A fresh project.
    void begin() {
        fs::remove_all(installation.folder() + "/C");
        rzman({"--init"});
        startNewProcess();
    }

    static Pair enter(unsigned seed) {
        printed::Dice dice(seed);
        const std::string name = std::to_string(seed);
        support::columns::ColumnPosition position = printed::randomCantilever(dice);
        const int sourceCase = dice.upTo(position.model.loadCaseCount()) - 1;
        const int column = addColumn("S" + name, std::move(position));
        const beam::Model model = printed::randomBeam(dice);
        const int beam = addPosition("F" + name, project::beamPair.code, beam::Datout(model));
        const std::vector<family::LoadBinding> bindings{
            {.field = beam::loadField(1),
             .number = 1,
             .fieldKind = family::FieldKind::Force,
             .source = "S" + name,
             .reaction = {.load = sourceCase, .kind = ReactionKind::AxialForce},
             .factor = dice.oneIn(2) ? 1 : 0.5}};
        EXPECT_EQ(family::LoadBindSerializeData(positionFile(beam, kind::bindings), bindings),
                  family::TransferStatus::Ok);
        std::mt19937 random(seed);
        const int other = addColumn("R" + name, support::columns::randomColumn(random));
        return {seed, column, beam, model.upliftMode == beam::UpliftMode::AllowTension, other};
    }

    /// A field of asterisks is a number too wide for it. Only results that the list itself declares void may hold one:
    /// those of a beam whose uplift iteration failed, and the chapters of a column's load case that say "UNGÜLTIG".
    /// "*** NICHT BEMESSEN" is a warning of its own.
    static void checkNumbersAreNumbers(const support::PrintedList& list) {
        if (list.mentions("ACHTUNG: Die Abhebe-Iteration findet keine L"))
            return;
        const std::regex broken(R"(\*\*|\b(nan|NaN|NAN|inf|INF|Inf)\b)");
        const std::string voidCase = base::fromUtf8("UNGÜLTIG: ");
        for (const support::PrintedChapter& chapter : list.chapters()) {
            if (std::ranges::any_of(chapter.lines, [&](const std::string& line) { return line.starts_with(voidCase); }))
                continue;
            for (const std::string& line : chapter.lines) {
                if (!line.starts_with("*** ")) {
                    EXPECT_FALSE(std::regex_search(line, broken)) << base::toUtf8(line);
                }
            }
        }
    }

    /// What the column exported for others agrees with its list, and withholds the second order of a case that the
    /// list does not prove.
    static void checkExport(int number, const printed::ColumnList& column) {
        const auto [status, data] = family::LoadSerializeData(positionFile(number, kind::reactions));
        ASSERT_EQ(status, family::TransferStatus::Ok);
        ASSERT_TRUE(data.calculated);
        ASSERT_EQ(data.supports.size(), 1u);
        const std::vector<family::LoadReactions>& loads = data.supports.front().loads;
        ASSERT_EQ(loads.size(), column.cases.size());
        for (std::size_t k = 0; k < loads.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "exported load case " << k + 1);
            const printed::ColumnCase& loadCase = column.cases[k];
            for (const family::Reaction& reaction : loads[k].reactions) {
                const std::optional<double> printed = [&]() -> std::optional<double> {
                    if (!loadCase.foot)
                        return std::nullopt;
                    const printed::FootReactions& foot = *loadCase.foot;
                    switch (reaction.kind) {
                    case ReactionKind::AxialForce: return foot.n;
                    case ReactionKind::MomentY: return foot.my;
                    case ReactionKind::MomentZ: return foot.mz;
                    case ReactionKind::ShearY: return foot.qy;
                    case ReactionKind::ShearZ: return foot.qz;
                    case ReactionKind::SecondOrderMomentY: return loadCase.proved ? foot.secondMy : std::nullopt;
                    case ReactionKind::SecondOrderMomentZ: return loadCase.proved ? foot.secondMz : std::nullopt;
                    case ReactionKind::AddedMomentY: return loadCase.proved ? foot.addedMy : std::nullopt;
                    case ReactionKind::AddedMomentZ: return loadCase.proved ? foot.addedMz : std::nullopt;
                    default: return std::nullopt;
                    }
                }();
                EXPECT_EQ(reaction.value.has_value(), printed.has_value()) << reaction.name;
                if (reaction.value && printed) {
                    EXPECT_NEAR(*reaction.value, *printed, 0.0051) << reaction.name;
                }
            }
        }
    }

    /// The reaction lines that the older take-over of a field reads: five of the first order, and the two added moments
    /// of the second order where the list passes them on; case in columns 3-4, value in 20-27.
    static void checkReactionLines(int number, const printed::ColumnList& column) {
        std::vector<std::vector<double>> written(column.cases.size());
        const std::string text = readFile(positionFile(number, kind::reactionText));
        for (const std::string_view line : base::splitLines(text)) {
            if (base::isBlank(line))
                continue;
            const std::optional<int> loadCaseNo = base::parseInteger(base::columns(line, 3, 4));
            ASSERT_TRUE(loadCaseNo && *loadCaseNo >= 1 && *loadCaseNo <= std::ssize(written)) << line;
            written[*loadCaseNo - 1].push_back(support::numberAt(line, 20, 27));
        }
        for (std::size_t k = 0; k < written.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "reaction lines of load case " << k + 1);
            const std::optional<printed::FootReactions>& foot = column.cases[k].foot;
            std::vector<double> printed;
            if (foot)
                printed = {foot->n, foot->qy, foot->qz, foot->my, foot->mz};
            if (foot && foot->addedMy && column.cases[k].proved)
                printed.insert(printed.end(), {*foot->addedMy, *foot->addedMz});
            ASSERT_EQ(written[k].size(), printed.size());
            for (std::size_t i = 0; i < printed.size(); ++i)
                EXPECT_NEAR(written[k][i], printed[i], 0.051) << "line " << i + 1;
        }
    }

    /// The beam takes the axial force that the column printed for the foot, times the factor that the beam prints.
    static void checkTakenLoads(const printed::BeamList& beam, const printed::ColumnList& column) {
        ASSERT_EQ(beam.taken.size(), 1u);
        const printed::TakenLoad& taken = beam.taken.begin()->second;
        ASSERT_GE(taken.sourceLoadCase, 1);
        const printed::ColumnCase& source = column.cases.at(taken.sourceLoadCase - 1);
        ASSERT_TRUE(source.foot);
        EXPECT_NEAR(taken.fetched, source.foot->n, 0.005) << "the column's axial force";
        EXPECT_NEAR(taken.applied, taken.factor * taken.fetched, 0.006) << "with the factor " << taken.factor;
    }

    /// What a run checked, for its summary.
    struct Tally {
        int columns = 0, cases = 0, proved = 0, beams = 0, combinations = 0, void_ = 0, refused = 0;
    };

    void check(const Pair& pair, bool beamRefused, Tally& tally) {
        SCOPED_TRACE(testing::Message() << "seed " << pair.seed);
        const support::PrintedList columnList = listOf(pair.column);
        checkNumbersAreNumbers(columnList);
        const printed::ColumnList column(columnList);
        ASSERT_FALSE(column.cases.empty());
        printed::checkColumnList(column);
        checkExport(pair.column, column);
        checkReactionLines(pair.column, column);
        if (beamRefused) {
            ++tally.refused;
        } else {
            const support::PrintedList beamList(readFile(positionFile(pair.beam, kind::list)));
            checkNumbersAreNumbers(beamList);
            const printed::BeamList beam(beamList);
            checkTakenLoads(beam, column);
            printed::checkBeamList(beam, pair.soilTakesTension);
            ++tally.beams;
            tally.combinations += static_cast<int>(beam.combinations.size());
            for (int number = 1; number <= static_cast<int>(beam.combinations.size()); ++number)
                tally.void_ += beam.list.mentions("in Kombination" + base::format("(I2)", number)) ? 1 : 0;
        }

        const support::PrintedList otherList = listOf(pair.otherColumn);
        checkNumbersAreNumbers(otherList);
        const printed::ColumnList other(otherList);
        printed::checkColumnList(other);
        checkExport(pair.otherColumn, other);
        checkReactionLines(pair.otherColumn, other);

        for (const printed::ColumnList* list : {&column, &other}) {
            ++tally.columns;
            for (const printed::ColumnCase& loadCase : list->cases) {
                ++tally.cases;
                tally.proved += loadCase.proved ? 1 : 0;
            }
        }
    }
};

TEST_F(PrintedListsTest, AgreeWithTheirLoadsAndWithOneAnother) {
    // A batch holds up to 60 positions.
    constexpr unsigned pairsPerProject = 20;
    const auto [first, end] = seeds();
    Tally tally;
    for (unsigned from = first; from < end; from += pairsPerProject) {
        begin();
        std::vector<std::string> command{"--calculate"};
        std::vector<Pair> pairs;
        for (unsigned seed = from; seed < std::min(end, from + pairsPerProject); ++seed) {
            pairs.push_back(enter(seed));
            const std::string name = std::to_string(seed);
            command.insert(command.end(), {"S" + name, "F" + name, "R" + name});
        }
        const support::ProcessResult result = run(command);
        bool anyRefused = false;
        for (const Pair& pair : pairs) {
            const bool beamRefused = refusedForItsNodes(result.output, pair);
            anyRefused = anyRefused || beamRefused;
            // A list that lacks a chapter fails its own seed only.
            try {
                check(pair, beamRefused, tally);
            } catch (const std::out_of_range& missing) {
                ADD_FAILURE() << "seed " << pair.seed << ": " << base::toUtf8(missing.what());
            }
        }
        EXPECT_EQ(result.status, anyRefused ? platform::failureStatus : 0) << result.output;
    }
    std::printf("%d columns with %d load cases, %d of them proved; %d beams with %d combinations, %d of them void; "
                "%d beams refused for their nodes\n",
                tally.columns, tally.cases, tally.proved, tally.beams, tally.combinations, tally.void_, tally.refused);
}

}

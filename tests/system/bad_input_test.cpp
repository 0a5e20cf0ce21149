// Damaged files and a user who presses anything. Each round follows from its seed alone, so a long run is
//
//     TESSORA_FIRST_SEED=1000 TESSORA_ROUNDS=5000 build-sanitize/tests/test_system --gtest_filter='*BadInput*'
//
// and a round that has failed is repeated with its seed and TESSORA_ROUNDS=1.

#include "system/example_project.h"

#include "base/format.h"
#include "base/records.h"
#include "beam/model/model_file.h"
#include "column/model/data_set.h"
#include "family/batch/batch_program.h"
#include "family/list_output/program.h"
#include "family/manager/command_line.h"
#include "files/path_table.h"
#include "platform/drives.h"

#include <random>

namespace {

namespace kind = project::kind;

// The one source of chance in a round. The engine's sequence is fixed by the standard, and the
// remainder is taken by hand because the results of std::uniform_int_distribution differ between
// libraries.
class Dice {
public:
    explicit Dice(int seed) : engine_(seed) {}

    // Gives 0 to count - 1. A count of 0 would divide by zero, so callers rule out empty ranges
    // first, and pick needs a list with at least one entry.
    int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    auto pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

/// What is planted in a file: the edge values of its numbers, as bytes and as text.
std::string edgeValue(Dice& dice) {
    using Real = std::numeric_limits<float>;
    constexpr float reals[] = {0, -1, 1e-30f, 1e-4f, 1e6f, -1e30f, Real::max(), Real::infinity(), Real::quiet_NaN()};
    constexpr std::int16_t integers[] = {0, 1, 2, -1, 9, 17, 51, 201, 32767, -32768};
    constexpr const char* texts[] = {"-", "99999", "-9999", "\n", "..\\", "1E38", "*", "\\  25   0  11", "$"};
    switch (dice.below(4)) {
    case 0: return base::RecordWriter().write(dice.pick(reals)).bytes();
    case 1: return base::RecordWriter().write(dice.pick(integers)).bytes();
    case 2: return dice.pick(texts);
    default: return std::string(1, static_cast<char>(dice.below(256)));
    }
}

// Either cuts the bytes short or overwrites a few places with edge values. Empty input has to take
// the first way, since the second draws a place below the length. The cut may keep the full
// length: 10 bytes are cut to 0 to 10, and half the time an edge value is appended.
std::string damaged(std::string bytes, Dice& dice) {
    if (bytes.empty() || dice.oneIn(8))
        return bytes.substr(0, dice.below(bytes.size() + 1)) + (dice.oneIn(2) ? edgeValue(dice) : "");
    // Most of the long files is blank but for their beginnings.
    const std::size_t reach = dice.oneIn(4) ? bytes.size() : std::min<std::size_t>(bytes.size(), 2400);
    // One to three places are overwritten. The text never gets shorter here, so `reach` stays a
    // valid bound in later passes.
    for (int count = 1 + dice.below(3); count > 0; --count) {
        const std::string value = edgeValue(dice);
        // Replaces as many bytes as the value has, fewer at the end of the file, which then grows:
        // 4 bytes put at place 98 of 100 replace two and leave 102.
        bytes.replace(dice.below(reach), value.size(), value);
    }
    return bytes;
}

std::string randomStep(Dice& dice) {
    constexpr std::string_view moves[] = {"Enter", "Enter", "Enter", "Enter", "Enter", "PgDn",      "PgUp", "Up",
                                          "Down",  "Left",  "Right", "Tab",   "Home",  "Backspace", "Del",  "End"};
    constexpr std::string_view commands[] = {"Esc",    "F1",     "F11",    "F12",     "Ins",
                                             "Ctrl+C", "Ctrl+V", "Ctrl+L", "Menu 121"};
    constexpr std::string_view entries[] = {"0",   "1",  "2",    "3",     "4",        "5", "6", "7", "8", "17", "0.3",
                                            "2,5", "-1", "1e30", "0.001", "99999999", "j", "n", "p", "e", "v",  "h",
                                            "s",   "k",  "b",    "r",     "ä",        "*", "L", "z", "+"};
    constexpr std::string_view hotkeys = "ABEJKLNSW12345";
    // Out of 20 draws 2 are clicks, 2 are Alt keys and 1 is a command. The other 15 are split into
    // a third of typed entries and two thirds of moves, so that a script gets through masks more
    // often than it leaves them.
    switch (dice.below(20)) {
    case 0:
    case 1: return base::format("('{Click',I3,I3,'}')", 1 + dice.below(25), 1 + dice.below(80));
    case 2:
    case 3: return base::concat("{Alt+", dice.pick(hotkeys), '}');
    case 4: return base::concat('{', dice.pick(commands), '}');
    default:
        return dice.oneIn(3) ? base::concat(dice.pick(entries), "{Enter}") : base::concat('{', dice.pick(moves), '}');
    }
}

std::string randomScript(Dice& dice, int steps) {
    std::string script;
    while (steps-- > 0)
        script += randomStep(dice);
    return script;
}

// Common ground of the rounds: a test damages files of one position, runs a program on them and
// compares what the user was told with what has become of the input.
class BadInput : public ExampleProjectTest {
protected:
    /// Plays each round on the project as it was at first.
    void forEachRound(int standardRounds, const std::function<void(Dice&, int slot)>& round) {
        // Taken once before the first round and restored after each, so that no round depends on
        // its predecessors and a seed can be repeated alone.
        const Snapshot original = snapshot();
        const int first = setting("TESSORA_FIRST_SEED", 1);
        // A first seed of 1000 with 5000 rounds plays the seeds 1000 to 5999.
        for (int seed = first; seed < first + setting("TESSORA_ROUNDS", standardRounds); ++seed) {
            // A sanitizer's report or a hang leaves no trace of its own.
            std::printf("seed %d\n", seed);
            // Output still in the buffer would be lost if the round ended the process.
            std::fflush(stdout);
            Dice dice(seed);
            round(dice, S1 + dice.below(F2));
            restore(original);
        }
    }

    /// Damages one of the files that match, or plants one of that name.
    static void damage(Dice& dice, const std::vector<std::string>& patterns) {
        // A pattern is settled in two steps: matching files replace it by one of their names,
        // otherwise it stands as it is. If it still has an asterisk then, there is no name to
        // write to and the round goes on undamaged. A plain name that does not exist is planted
        // with damaged bytes of "arbi".
        std::string path = dice.pick(patterns);
        if (const std::vector<std::string> names = platform::findFiles(path); !names.empty())
            path = base::concat(platform::directoryOf(path), dice.pick(names));
        if (path.find('*') == std::string::npos)
            writeFile(path, damaged(platform::readFile(path).value_or(readFile("arbi")), dice));
    }

    static std::vector<std::string> inputFiles(int slot) {
        // Repeating a path raises its chance. The data file has 5 of the 9 entries for a column,
        // and 6 of 9 for a beam, which lists it again in place of the companion file.
        std::vector<std::string> paths(5, positionFile(slot, kind::data));
        for (const int fileKind : {kind::description, kind::bindings, isColumn(slot) ? kind::companion : kind::data})
            paths.push_back(positionFile(slot, fileKind));
        paths.push_back(positionFile(slot == F1 ? S1 : S2, kind::reactions));
        return paths;
    }

    // There are 20 entries, and the plan list is two of them, so it is hit in one draw out of ten,
    // unless a pattern leads elsewhere.
    static std::vector<std::string> projectAndChainFiles(int slot) {
        std::vector<std::string> paths{"STAPCOM",   "STAP",  "arbi", "versv",  "pronamew",         "RECHNEN",
                                       "nampr.txt", "bconf", "arb*", "Arb_LW", "..\\cpr00000.000", "RALK1.DFT"};
        for (const char* name : {"PLANN", "PLANN", "steuern", "POSITN", "LPOSN", "..\\$.NAM"})
            paths.push_back(base::concat(projectDirectory, name));
        for (const int fileKind : {kind::askingArbi, kind::askingProgram})
            paths.push_back(positionFile(slot, fileKind));
        return paths;
    }

    static std::vector<std::string> anyFiles(Dice& dice, int slot) {
        return dice.oneIn(2) ? inputFiles(slot) : projectAndChainFiles(slot);
    }

    // A program may fail on damaged files, but not silently: a status other than 0 needs a message
    // to the user.
    static void expectExplained(const Outcome& outcome) { EXPECT_TRUE(outcome.status == 0 || outcome.toldUser); }

    // Asks the reader of the model itself, so a test can compare the answer before and after a
    // run.
    static bool isReadable(int slot) {
        const std::string data = readFile(positionFile(slot, kind::data));
        return isColumn(slot) ? column::Kvtrd(data).has_value() : beam::Datinp(data).has_value();
    }
};

TEST_F(BadInput, ACalculationExplainsWhatItRefusesAndLeavesTheInputAlone) {
    forEachRound(60, [](Dice& dice, int slot) {
        // Damage to the input comes before the handing over, damage to project and chain files
        // after it, so that handing over cannot write over the latter.
        const bool inInput = !dice.oneIn(3);
        if (inInput)
            damage(dice, inputFiles(slot));
        handOver(slot);
        if (!inInput)
            damage(dice, projectAndChainFiles(slot));
        const std::string data = readFile(positionFile(slot, kind::data));
        const bool readable = isReadable(slot);

        const Outcome outcome = run([slot] { return calculationOf(slot); });
        expectExplained(outcome);
        EXPECT_FALSE(outcome.waitsForInput);
        // Readable input may be changed but has to stay readable. Unreadable input must be
        // reported and keep its bytes exactly.
        EXPECT_TRUE(readable ? isReadable(slot) : outcome.toldUser && readFile(positionFile(slot, kind::data)) == data);
    });
}

TEST_F(BadInput, AnInputProgramNeverSavesOverWhatItCannotRead) {
    forEachRound(120, [](Dice& dice, int slot) {
        // Taken before the damage, which may hit the plan list the name comes from.
        const std::string name = planEntry(slot).name.trimmed();
        damage(dice, anyFiles(dice, slot));
        const std::string data = readFile(positionFile(slot, kind::data));
        const bool readable = isReadable(slot);

        const std::string script = randomScript(dice, 25) + "{F11}";
        expectExplained(run([&] { return inputOf(slot, name); }, script));
        EXPECT_TRUE(readable ? isReadable(slot) : readFile(positionFile(slot, kind::data)) == data);
    });
}

TEST_F(BadInput, TheListOutputSetsOrRefusesAnyList) {
    forEachRound(60, [](Dice& dice, int slot) {
        const std::vector<std::string> arguments{"/prj", "C:\\Beispiele", "/pos", planEntry(slot).name.trimmed()};
        // For slot 7 the pattern ends in dat0007.1*, so the pictures of other slots are not
        // touched.
        const std::string pictures = base::format("(A,'dat',I4.4,'.1*')", projectDirectory, slot);
        damage(dice,
               dice.oneIn(4) ? projectAndChainFiles(slot) : std::vector{positionFile(slot, kind::list), pictures});
        expectExplained(run([&] { return family::list_output::Zurn32(arguments); }));
    });
}

TEST_F(BadInput, TheManagerAndTheBatchProgramSurviveAnyProject) {
    forEachRound(120, [](Dice& dice, int slot) {
        handOver(slot);
        damage(dice, projectAndChainFiles(slot));
        expectExplained(run([] { return family::manager::Rzman({}); }));
        // Runs on the project as the manager has left it, since restoring waits for the end of the
        // round. Revade hands back no status here, so 0 stands for its having returned.
        expectExplained(run([] {
            family::batch::Revade(*session);
            return 0;
        }));
    });
}

// Nothing is damaged here: whatever state the files end in comes from the keys alone. The program
// is started again whenever a script ends it early, until the steps of the round are used up.
TEST_F(BadInput, WhateverIsPressedEveryPositionStaysReadableAndFree) {
    forEachRound(12, [](Dice& dice, int slot) {
        constexpr int stepsPerRound = 1000;
        const std::string name = planEntry(slot).name.trimmed();
        for (int stepsToGo = stepsPerRound; stepsToGo > 0;) {
            // No position is named at the start, so the script itself opens one: not at all,
            // through the new name NEU, or through the name of the slot.
            const std::string ways[] = {"", "1{Enter}NEU{Enter}{Enter}{PgDn}{Enter}",
                                        "2{Enter}" + name + "{Enter}{Enter}{Enter}{PgDn}{Enter}"};
            const std::string way = dice.pick(ways);
            const std::string script = randomScript(dice, stepsToGo);
            const Outcome outcome = run([&] { return inputOf(slot, std::nullopt); }, way + script);
            EXPECT_EQ(outcome.status, 0);
            const std::size_t events = platform::parseScript(script).size();
            // Steps and events differ, as a typed entry makes several events, so the unplayed
            // share is carried over: 1000 steps with 400 of 1600 events left leave 250. Taking at
            // least one step off makes the loop end even if nothing was played.
            stepsToGo = std::min<int>(stepsToGo - 1, stepsToGo * outcome.stepsLeft / events);
        }
        // The files and the plan are then judged as a later start would find them, not from what
        // the last run still held.
        startNewProcess();
        EXPECT_TRUE(isReadable(slot));
        for (const project::ListedPosition& position : project::plannh().positions())
            EXPECT_TRUE(position.entry.authorship.owner.isBlank());
    });
}

}

namespace {

TEST_F(BadInput, AnEmptyBindFileIsRefusedAndKept) {
    const std::string bindFile = positionFile(F1, kind::bindings);
    // Makes sure that F1 has bindings to lose before the file is emptied.
    ASSERT_FALSE(readFile(bindFile).empty());
    writeFile(bindFile, "");
    const Outcome saved = run([] { return inputOf(F1, "F1"); }, "8{Enter}");
    // As a cut or garbled one is.
    EXPECT_THAT(saved.messages, testing::HasSubstr("Old version of file!"));
    // A save that wrote the bindings anew would leave bytes here.
    EXPECT_EQ(readFile(bindFile), "");
}

}

/*
 * Checks how a numeric field takes over a calculated result: L lists positions, and a line from
 * the chosen position's result file supplies the number. The fixture writes positions with plan
 * entries and result files, then plays a key script against one field. The tests cover which
 * positions are offered and what remains possible without the position file.
 */
#include "mask/fields/numeric_field.h"
#include "platform/drives.h"
#include "project/startup/start_up.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace project {
namespace {

using namespace std::string_literals;

class TakeOverTest : public support::ProjectTest {
protected:
    static int addWithResults(std::string_view name, char resultBits) {
        const int number = addPosition(name, "K.517", "");
        PlanEntry entry = planEntry(number);
        entry.setFile(kind::reactionText, true);
        // The bits are the first of four characters; the s literal keeps the three zeros, which a
        // plain C string would lose.
        entry.text3 = resultBits + "\0\0\0"s;
        setPlanEntry(number, entry);
        writeFile(positionFile(number, kind::reactionText),
                  "Lastfall 1     V    120.500\r\nLastfall 1     MY   -14.250\r\nLastfall 2     MZ     3.000\r\n");
        return number;
    }

    /// Edits a field that asks for moments.
    float enter(std::string_view script) {
        const RunningProgram running = Inialr(*session, inputProgram(columnPair));
        const mask::NumericField field{
            .cell = {5, 20},
            .format = mask::NumberFormat::F(8, 2),
            .setup = {.takeOver = {.enabled = true, .lineFilter = "M  ", .programMasks = mask::Lmslun("0011")}}};
        host.play(script);
        // The start value 1 differs from both expected results, -14.25 and 7.
        float value = 1;
        EXPECT_EQ(mask::Numein(field, mask::FieldMode::Edit, value), mask::FieldExit::Enter);
        return value;
    }
};

TEST_F(TakeOverTest, ValueIsPickedFromAPositionThatHasSuchResults) {
    addPosition("ungerechnet", "K.517", "");
    // Bits 1 lack the 4 contained in 5, so the list may show S 1 alone.
    addWithResults("nur Kraefte", 1);
    addWithResults("S 1", 5);
    host.play("L").then([&] {
        EXPECT_THAT(host.screen().row(7), testing::HasSubstr("S 1"));
        EXPECT_TRUE(base::isBlank(host.screen().row(8)));
    });
    EXPECT_EQ(enter("{Down}{Enter}{Expect Lastfall 2      =    3.000}{Down}{Enter}"), -14.25f);
}

TEST_F(TakeOverTest, MissingFileBeepsAndLeavesTheFieldUsable) {
    addWithResults("S 1", 5);
    platform::removeFiles(base::concat(projectDirectory, "POSITN"));
    EXPECT_EQ(enter("L7{Enter}"), 7);
    EXPECT_EQ(host.beeps(), 1);
}

}
}

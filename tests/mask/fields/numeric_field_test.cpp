/*
 * Drives numeric fields with scripted keys, clicks and clipboard texts, and checks the exit, the
 * value, the beeps and the messages. Most tests go through edit, which queues a script and runs
 * Numein on the fixture's value; a refused entry keeps the field open, so such scripts go on with
 * a second entry that is accepted. Tests of saving, bindings and take-over install their own
 * ProgramServices before the field runs. Beeps and messages add up on the host, so loops compare
 * counts from before and after.
 */
#include "mask/fields/numeric_field.h"

#include "base/code_page.h"
#include "base/format.h"
#include "mask/fields/field_state.h"
#include "mask/services.h"
#include "support/mask_screen.h"

#include <cmath>
#include <optional>
#include <random>

namespace mask {
namespace {

using enum FieldExit;
constexpr Cell place{8, 30};

class NumberField : public support::MaskScreenTest {
protected:
    // The whole script must be used up: steps left over mean that the field ended earlier than
    // expected.
    FieldExit edit(std::string_view script, const NumericField& field) {
        host.play(script);
        const FieldExit exit = Numein(field, FieldMode::Edit, value);
        EXPECT_EQ(host.stepsLeft(), 0u);
        return exit;
    }

    float value = 3.14159f;
    const NumericField length{place, NumberFormat::F(8, 2), {-50, 500}, 777};
};

TEST_F(NumberField, FollowsTheKeys) {
    // Enter takes the text as shown, so 3.14159 becomes 3.14, while PgDn, the arrows that leave
    // and Esc drop the entry and keep the old value unrounded. Tab and + give the 777 of the
    // field. The cursor stands on the last digit and not behind it: Backspace after 125 removes
    // the 2 and leaves 15, and Left and Del after 12 remove the 1 and leave 2.
    const struct {
        const char* script;
        FieldExit exit;
        float value;
        int beeps = 0;
    } cases[] = {
        {"{Enter}", Enter, 3.14f},
        {"25{Enter}", Enter, 25},
        {"-1,005e1{Enter}", Enter, -10.05f},
        {"2.678{Enter}", Enter, 2.68f},
        {"{Left 3}7{Enter}", Enter, 7.14f},
        {"{Left 2}{Space}5{Enter}", Enter, 35},
        {"125{Backspace}{Enter}", Enter, 15},
        {"12{Left}{Del}{Enter}", Enter, 2},
        {"1x2{Enter}", Enter, 12, 1},
        {"501{Enter}{Expect 3.14}500{Enter}", Enter, 500, 1},
        {"1.2.3{Enter}4{Enter}", Enter, 4, 1},
        {"0.0000012{Enter}", Enter, 0, 1},
        {"{Tab}", Enter, 777},
        {"1+", Enter, 777},
        {"9{RightClick 2 2}", Enter, 9},
        {"9{PgDn}", PageDown, 3.14159f},
        {"9{PgUp}", PageUp, 3.14159f},
        {"9{Up}", Back, 3.14159f},
        {"9{Down}", Forward, 3.14159f},
        {"{Right}", Forward, 3.14159f},
        {"{Home}{Left}", Back, 3.14159f},
        {"{Ctrl+Right}{Enter}", Enter, 3.14f, 1},
        {"9{Esc}", Escape, 3.14159f},
        {"9{Close}", Escape, 3.14159f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        value = 3.14159f;
        const int beepsBefore = host.beeps();
        EXPECT_EQ(edit(expected.script, length), expected.exit);
        EXPECT_EQ(value, expected.value);
        EXPECT_EQ(host.beeps() - beepsBefore, expected.beeps);
        EXPECT_EQ(shown(place, 8), length.format.show(expected.value));
    }
}

TEST_F(NumberField, RefusesWhatItsFormatCannotHold) {
    const std::pair<NumberFormat, const char*> cases[] = {
        {NumberFormat::F(5, 2), "100"},      {NumberFormat::F(8, 2), "1e99"},      {NumberFormat::I(3), "1e3"},
        {NumberFormat::I(12), "2000000000"}, {NumberFormat::I(12), "-9999999999"}, {NumberFormat::I(4), "."},
    };
    for (const auto& [format, typed] : cases) {
        SCOPED_TRACE(typed);
        const int beepsBefore = host.beeps();
        // The point is refused as soon as it is typed, so that row needs no Enter before the 7.
        // The other texts are refused at Enter, as 1e3 is in I(3), where 1000 needs four places.
        edit(base::concat(typed, *typed == '.' ? "" : "{Enter}", "7{Enter}"), {place, format});
        EXPECT_EQ(host.beeps() - beepsBefore, 1);
        EXPECT_EQ(value, 7);
    }
}

TEST_F(NumberField, NamesTheLimitThatAValuePassesAndKeepsTheNextKeyForItself) {
    // The 7 behind each refused entry must reach the field and not be used up by the message. In
    // F(5, 2) the sign takes a place as well, so the limits are 99.99 above but -9.99 below. Where
    // the given limit is tighter than the places it is the one named: 999 in I(4), not 9999.
    const struct {
        NumericField field;
        const char* typed;
        const char* message;
    } cases[] = {
        {length, "501", "Der Wert ist zu groß.\nGrößter Wert: 500.00"},
        {length, "-50.01", "Der Wert ist zu klein.\nKleinster Wert: -50.00"},
        {{place, NumberFormat::I(4), {1, 9999}}, "0", "Der Wert ist zu klein.\nKleinster Wert: 1"},
        {{place, NumberFormat::E(10, 3), {0, 2.5e4f}}, "3e4", "Der Wert ist zu groß.\nGrößter Wert: 25000.000"},
        // Where the field's places end before its limits, they are the limit.
        {{place, NumberFormat::F(5, 2)}, "100", "Der Wert ist zu groß.\nGrößter Wert: 99.99"},
        {{place, NumberFormat::F(5, 2)}, "-10", "Der Wert ist zu klein.\nKleinster Wert: -9.99"},
        {{place, NumberFormat::I(4), {1, 999}}, "12345", "Der Wert ist zu groß.\nGrößter Wert: 999"},
        {{place, NumberFormat::I(12)}, "-9999999999", "Der Wert ist zu klein.\nKleinster Wert: -2147483648"},
        // A limit between the field's places is named by the last value inside that they hold.
        {{place, NumberFormat::F(8, 2), {0.005f, 10}}, "0", "Der Wert ist zu klein.\nKleinster Wert: 0.01"},
        {{place, NumberFormat::F(8, 2), {0, 9.999f}}, "10", "Der Wert ist zu groß.\nGrößter Wert: 9.99"},
    };
    for (const auto& [field, typed, message] : cases) {
        SCOPED_TRACE(typed);
        const std::size_t shownBefore = host.messages().size();
        edit(base::concat(typed, "{Enter}7{Enter}"), field);
        EXPECT_EQ(value, 7);
        ASSERT_EQ(host.messages().size(), shownBefore + 1);
        EXPECT_EQ(base::toUtf8(host.messages().back().text), message);
    }
    // A text that is no number only beeps.
    const std::size_t shownBefore = host.messages().size();
    edit("1x2{Enter}", length);
    EXPECT_EQ(host.messages().size(), shownBefore);
}

TEST_F(NumberField, RefusesMoreDigitsThanItKeeps) {
    // Single precision holds 24 bits: 2^24 + 1 = 16777217 is the first whole number that it changes.
    const struct {
        NumberFormat format;
        const char* typed;
        std::optional<float> taken;
    } cases[] = {
        {NumberFormat::F(10, 2), "1234567.89", std::nullopt}, {NumberFormat::I(9), "16777217", std::nullopt},
        {NumberFormat::F(10, 2), "1234567.5", 1234567.5f},    {NumberFormat::I(9), "16777216", 16777216.0f},
        {NumberFormat::F(10, 2), "99999.99", 99999.99f},      {NumberFormat::F(8, 2), "2.345", 2.35f},
    };
    // Rounding to the decimals of the format is no loss, so 2.345 is taken as 2.35. Refused rows
    // need the 7 to end the field; accepted ones end at their first Enter.
    for (const auto& [format, typed, taken] : cases) {
        SCOPED_TRACE(typed);
        const std::size_t shownBefore = host.messages().size();
        edit(base::concat(typed, "{Enter}", taken ? "" : "7{Enter}"), {place, format});
        EXPECT_EQ(value, taken.value_or(7));
        EXPECT_EQ(host.messages().size(), shownBefore + (taken ? 0 : 1));
    }
    // At this size neighbouring floats lie 0.125 apart. The nearest to 1234567.89 is 1234567.875,
    // which shows as .88 and so differs from what was typed.
    edit("1234567.89{Enter}7{Enter}", {place, NumberFormat::F(10, 2)});
    EXPECT_EQ(base::toUtf8(host.messages().back().text),
              "Der Wert hat mehr Ziffern, als gespeichert werden können.\nGespeichert würde: 1234567.88");
}

// The limit that a refusal names is taken when it is typed, and one unit of its last place beyond it is refused.
TEST_F(NumberField, TheNamedLimitIsTheLastValueTaken) {
    // The fixed seed gives the same 300 cases in each run, so a failure can be repeated.
    std::mt19937 random(14);
    for (int run = 0; run < 300; ++run) {
        // Wide enough for every text typed below.
        const int width = 8 + static_cast<int>(random() % 3);
        const int decimals = static_cast<int>(random() % 3);
        const NumberFormat format =
            decimals == 0 && random() % 2 ? NumberFormat::I(width) : NumberFormat::F(width, decimals);
        const float bound = static_cast<float>(random() % 2000) / 10;
        const bool above = random() % 2;
        // The other limit is set to 1e30 or -1e30, out of reach of the typed text, so the refusal
        // must come from the bound or from the width.
        const NumericField field{place, format, above ? Limits{-1e30f, bound} : Limits{-bound, 1e30f}};
        const std::string beyond = base::concat(above ? "" : "-", std::string(static_cast<std::size_t>(width), '9'));
        SCOPED_TRACE(base::concat(format.write(0), " ", beyond, " ", std::to_string(bound)));

        const std::size_t before = host.messages().size();
        // The cut makes the text fit the field when a minus stands before the nines. The 0 that
        // follows is accepted in each run, because the bound is not negative and the limits
        // therefore include 0.
        edit(beyond.substr(0, static_cast<std::size_t>(width)) + "{Enter}0{Enter}", field);
        ASSERT_EQ(host.messages().size(), before + 1);
        const std::string message = base::toUtf8(host.messages().back().text);
        const std::string limit = message.substr(message.rfind(' ') + 1);
        const std::size_t shown = host.messages().size();
        edit(limit + "{Enter}", field);
        EXPECT_EQ(host.messages().size(), shown) << limit;
        EXPECT_EQ(value, NumberFormat::read(limit)) << limit;

        // One unit of the last place is 0.01 with two decimals and 1 with none. A named limit of
        // 12.30 must thus be taken, and 12.31 refused.
        const float unit = std::pow(10.0f, -static_cast<float>(format.decimals));
        const float next = *NumberFormat::read(limit) + (above ? unit : -unit);
        edit(std::string(base::trim(base::formatFixed(next, 24, format.decimals))) + "{Enter}0{Enter}", field);
        EXPECT_EQ(host.messages().size(), shown + 1) << next;
        EXPECT_EQ(value, 0);
    }
}

TEST_F(NumberField, WithAnExponentNeverShowsACutValue) {
    EXPECT_EQ(NumberFormat::E(12, 4).show(12345), " 12345.000  ");
    EXPECT_EQ(NumberFormat::E(12, 4).show(123456), "  0.1235E+06");
    // These values have at most two significant digits, which E(9, 2) can write in full, -250000
    // as -0.25E+06 in exactly nine characters. Enter must therefore bring back the same float.
    for (const float stored : {-250000.0f, 12000.0f, 0.00002f}) {
        value = stored;
        edit("{Enter}", {place, NumberFormat::E(9, 2)});
        EXPECT_EQ(value, stored);
    }
}

TEST_F(NumberField, TakesItsFormatFromAText) {
    EXPECT_EQ(NumberFormat::parse("f8.2 "), NumberFormat::F(8, 2));
    EXPECT_EQ(NumberFormat::parse("(E12.4)"), NumberFormat::E(12, 4));
    EXPECT_EQ(NumberFormat::parse("I12"), NumberFormat::I(12));
    for (const char* wrong : {"", "(", "A8", "F8", "I100", "I0", "F8.2,I3", "2F8.2"})
        EXPECT_THROW(NumberFormat::parse(wrong), std::invalid_argument) << wrong;
    // The format itself can be built; it is the field that refuses it, even when it is only
    // displayed.
    EXPECT_THROW(Numein({place, NumberFormat::F(20, 2)}, FieldMode::Display, value), std::invalid_argument);

    EXPECT_EQ(Fne({place, NumberFormat::F(6, 0)}, FieldMode::Display, value), Forward);
    EXPECT_EQ(shown(place, 6), "     3");
}

TEST_F(NumberField, GivesTheArrowExitsWhenAsked) {
    Inimsk(ArrowExits::UpAndDown);
    EXPECT_EQ(edit("{Up}", length), Up);
    EXPECT_EQ(edit("{Down}", length), Down);
}

TEST_F(NumberField, CopiesAndPastes) {
    edit("{Ctrl+C}{Esc}", length);
    EXPECT_EQ(host.clipboardText(), "    3.14");

    // A paste ends the field without an Enter. The rows build on each other: "viel" is no number,
    // so the 12.35 of the row before stays.
    const std::pair<const char*, float> cases[] = {{"1,5", 1.5f}, {" 12.346\r\n", 12.35f}, {"viel", 12.35f}};
    for (const auto& [clipboard, pasted] : cases) {
        host.setClipboardText(clipboard);
        EXPECT_EQ(edit("{Ctrl+V}", length), Enter);
        EXPECT_EQ(value, pasted);
    }

    host.setClipboardText("0,01234");
    edit("{Ctrl+V}", {place, NumberFormat::E(12, 4)});
    EXPECT_EQ(value, 0.01234f) << "the three decimals of the display must not cut it";
}

TEST_F(NumberField, KeepsTheEntryThroughSavingHelpAndTheClock) {
    struct : ProgramServices {
        void save() override { ++saves; }
        int saves = 0;
    } program;
    useServices(program);
    const int& saves = program.saves;
    menusave(true);
    NumericField helped = length;
    helped.setup.helpNumber = 5;
    // The digits 1, 2 and 3 are typed around a save, a help dialog and two clicks in row 25. They
    // must still join to 123, which shows that none of these restarts the entry.
    edit("1{F11}2{F1}{Cancel}{Click 25 3}{Expect 21.12.2026}{Click 25 3}{Wait 2000}{Expect 14:05:11}3{Enter}", helped);
    EXPECT_EQ(value, 123);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(host.dialogs().size(), 1u);
    EXPECT_EQ(fieldInHand().helpNumber, 0);
}

TEST_F(NumberField, AnswersYesOrNo) {
    // Each row starts from the answer of the row before, so their order matters: j turns 0 into 1,
    // N turns it back, Up switches to 1, and the mouse switches to 0 and ends the field at once.
    // The two beeps counted at the end come from the x and the 2.
    const std::tuple<const char*, float, const char*> cases[] = {{"{Expect NEIN}j{Enter}", 1, "J"},
                                                                 {"x2N{Enter}", 0, "N"},
                                                                 {"{Up}{Enter}", 1, "J"},
                                                                 {"{MouseDown 9 35}", 0, "N"}};
    value = 0;
    for (const auto& [script, answer, letter] : cases) {
        EXPECT_EQ(edit(script, {.cell = place, .format = NumberFormat::I(1), .setup = {.yesNo = true}}), Enter)
            << script;
        EXPECT_EQ(value, answer) << script;
        EXPECT_EQ(base::trim(host.screen().row(place.row)), letter);
    }
    EXPECT_EQ(host.beeps(), 2);
}

// The fixture is its own ProgramServices, so a test sets the binding through number and sees at
// once what the field changed. A number of 0 means that the field is not bound.
class BoundField : public NumberField, public ProgramServices {
protected:
    BoundField() { useServices(*this); }

    int bindingNumber() override { return number; }
    void setBindingNumber(int changed) override { number = changed; }
    std::string bindingMarker() override { return " V" + std::to_string(number); }
    FreeBindingNumbers freeBindingNumbers() override { return {.fixed = 2, .bound = 4}; }
    int chooseBinding() override { return 1; }
    bool editsBindings() const override { return dialogAnswer.has_value(); }
    // Needs a dialogAnswer; editsBindings reports whether there is one.
    int editBinding() override { return *dialogAnswer; }

    /// Leaves another field by the script, and comes to the bound one.
    FieldExit arriveBy(std::string_view script) {
        // The services are not told which field is asking, so the binding is taken away while the
        // other field runs; otherwise that one would count as bound too. What the first field
        // leaves of the script goes to the bound one.
        const int binding = std::exchange(number, 0);
        host.play(script);
        float other = 0;
        Numein({{2, 2}, NumberFormat::I(3)}, FieldMode::Edit, other);
        number = binding;
        return Numein(length, FieldMode::Edit, value);
    }

    int number = 0;
    /// What the dialog behind the marker leaves; without it, a click passes over the marker.
    std::optional<int> dialogAnswer;
};

TEST_F(BoundField, GetsTheNextFreeNumberAndShowsItsMarker) {
    menuenab(Command::LoadTransfer, true);
    EXPECT_EQ(edit("{Ctrl+L}", length), Enter);
    EXPECT_EQ(shown(place, 8), " V4     ");
}

TEST_F(BoundField, IsPassedInTheDirectionOfTheKeys) {
    number = 3;
    EXPECT_EQ(arriveBy("{Enter}"), Enter);
    EXPECT_EQ(arriveBy("{Down}"), Forward);
    EXPECT_EQ(arriveBy("{Up}"), Back);
    // The call before returned Back. Repeating it with no other field between would send a mask
    // back to this same field without end.
    EXPECT_EQ(Numein(length, FieldMode::Edit, value), Forward) << "a mask that begins with it must not spin";
}

TEST_F(BoundField, TakesAValueAgainWhenItsDialogRemovesTheBinding) {
    number = 3;
    dialogAnswer = 3;
    EXPECT_EQ(arriveBy("{Click 8 33}"), Enter);
    EXPECT_EQ(number, 3);

    // The answer 0 removes the binding, and Ctrl+L then gives 3 again, although the services offer
    // 4 as the next bound number.
    dialogAnswer = 0;
    EXPECT_EQ(arriveBy("{Click 8 33}{Ctrl+L}"), Enter);
    EXPECT_EQ(number, 3) << "the number that was just removed is free";
    EXPECT_EQ(arriveBy("{Click 8 33}12{Enter}"), Enter);
    EXPECT_EQ(shown(place, 8), "   12.00");
}

TEST_F(NumberField, TakesAValueOverFromAnotherPosition) {
    using Stage = TakeOverState::Stage;
    using Result = TakeOverAnswer::Result;
    struct : ProgramServices {
        bool offersTakeOver() const override { return true; }
        TakeOverAnswer takeOverCommand(const TakeOverRequest& request, TakeOverState& state) override {
            // The exchange takes two calls. The text L lists the positions and sets the stage; the
            // next call finds that stage, gets the chosen position as cursorValue and lists its
            // values. The click in row 11 hits the second entry of the list that starts in row 10,
            // hence the expected 2. Any other text gets an empty answer and stays an ordinary
            // entry.
            if (state.stage == Stage::Positions) {
                state.stage = Stage::Values;
                EXPECT_EQ(request.cursorValue, 2);
                return {Result::Listed, {{10, 30}, 12, {{.display = "V = 81.5", .value = 81.5f}}}};
            }
            if (base::trim(request.text) != "L")
                return {};
            state.stage = Stage::Positions;
            return {projectReadable ? Result::Listed : Result::Failed,
                    {{10, 30}, 12, {{.display = "S 1", .value = 1}, {.display = "S 2", .value = 2}}}};
        }
        bool projectReadable = false;
    } program;
    useServices(program);
    bool& projectReadable = program.projectReadable;
    NumericField commanded = length;
    commanded.setup.takeOver.enabled = true;
    // The project cannot be read yet, so L costs one beep and the field goes on with the 5.
    edit("L5{Enter}", commanded);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(host.beeps(), 1);

    edit("1x{Expect 1x}{Enter}2,5{Enter}", commanded);
    EXPECT_EQ(value, 2.5f) << "a field that takes commands checks its entry only at the end";

    projectReadable = true;
    edit("L{Click 11 31}{Expect V = 81.5}{Down}{Enter}", commanded);
    EXPECT_EQ(value, 81.5f);
    EXPECT_TRUE(base::isBlank(host.screen().row(10) + host.screen().row(11)));
}

TEST_F(NumberField, SetsTheTakeOverMasksFromDigits) {
    // Digits count from the lowest bit of the first byte. Digits 1 and 8 give 1 + 128 = 129, digit
    // 10 is the second bit of the next byte and gives 2, and digits not given count as 0.
    EXPECT_EQ(Lmslun("1000000101"), (std::array<std::uint8_t, 4>{129, 2, 0, 0}));
}

}
}

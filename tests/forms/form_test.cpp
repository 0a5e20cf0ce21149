/*
 * Plays scripted keys and clicks into forms on a headless screen and compares the outcome, the
 * stored values and the cells shown. The script is queued before the form runs, because the run
 * itself asks for the input. Fields come from a function that refers to the test's variables, so
 * the list can be built anew when a value changes. Steps left over in the script fail a test as
 * well.
 */
#include "base/format.h"
#include "forms/driver/form.h"
#include "forms_fixture.h"

namespace forms {
namespace {

// Counts from 1 after Unset, so that a value equals the number of its entry in codes: entering 3
// stores Third.
enum class Code { Unset, First, Second, Third };

class FormDriver : public FormsTest {
protected:
    Outcome run(std::function<Fields()> fields) { return QLMSK2(Form{layout, std::move(fields)}); }

    // Members are initialised in this order, so Laenge becomes text 4, after the fixture's three.
    // Layout rows count two more than screen rows: row 10 here is row 8 in expectAt and in clicks.
    Layout layout{.title = {{6, 30}, title}, .headings = {{{10, 5}, addOne("Laenge")}}};
    const TextRange codes = add({"erste", "zweite", "dritte und letzte"});
    const TextRange yesNo = add({"ja  ", "nein"});
    float length = 5;
    float height = 2;
};

TEST_F(FormDriver, EveryKindOfFieldStoresWhatIsEntered) {
    int count = 1;
    double precise = 0;
    float modulus = 3.0e7f;
    base::FixedText<11> name;
    Code code = Code::Unset;
    bool supported = true;
    expectAt({4, 30}, "Titel");
    expectAt({8, 5}, "Laenge           5.000");
    expectAt({13, 20}, " 1 erste");
    host.play("12,5{Enter}7{Enter}0.25{Enter}34000{Enter}Ton{Enter}3{Enter}n{Enter}");
    // The label, listed after the choice, covers the end of the longer text from column 30 on.
    expectAt({13, 20}, " 3 dritte  X").play("{Enter}");

    EXPECT_EQ(run([&] {
                  return Fields{
                      Field::number({10, 20}, "F7.3", length),  Field::number({11, 20}, "I3", count),
                      Field::number({12, 20}, "F7.3", precise), Field::number({13, 20}, "F9.1", modulus).scaledBy(1000),
                      Field::text({14, 20}, 10, name),          Field::choice({15, 20}, codes, code),
                      Field::label({15, 30}, 2, " X"),          Field::choice({16, 20}, yesNo, supported)};
              }),
              Outcome::Accepted);
    EXPECT_EQ(length, 12.5f);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(precise, 0.25);
    EXPECT_EQ(modulus, 3.4e7f);
    EXPECT_EQ(name.view(), std::string_view("Ton\0       ", 11));
    EXPECT_EQ(code, Code::Third);
    EXPECT_FALSE(supported);
}

TEST_F(FormDriver, KeysAndClicksMoveBetweenFieldsAndLeaveTheMask) {
    struct Case {
        const char* keys;
        Outcome outcome;
        float length;
        float height;
    };
    // Down drops the 9 that was not entered, while Enter stores it even if Esc follows. Up on the
    // first field stays there. PgDn goes to the stop behind the last field and accepts from there;
    // PgUp leaves from a field, but from the stop it returns to the first field. A click beside
    // the fields, as at 2 2, changes nothing.
    const Case cases[] = {
        {"9{Down}8{Enter}{Enter}", Outcome::Accepted, 5, 8},
        {"{Up}{Enter}{Up}9{Enter}{Esc}", Outcome::Escaped, 9, 2},
        {"9{Enter}{PgUp}", Outcome::PageUp, 9, 2},
        {"{PgDn}{Up}8{Enter}{PgUp}9{Enter}{PgDn}{PgDn}", Outcome::Accepted, 9, 8},
        {"{Click 10 22}8{Enter}{Click 8 22}9{Enter}{Click 2 2}7{Enter}{Enter}", Outcome::Accepted, 9, 7},
    };
    for (const Case& tried : cases) {
        length = 5;
        height = 2;
        host.play(tried.keys);
        EXPECT_EQ(run([&] {
                      return Fields{Field::number({10, 20}, "F7.3", length), Field::shown({11, 20}, "I2", 1),
                                    Field::number({12, 20}, "F7.3", height)};
                  }),
                  tried.outcome)
            << tried.keys;
        EXPECT_EQ(std::pair(length, height), std::pair(tried.length, tried.height)) << tried.keys;
    }
}

TEST_F(FormDriver, FieldsFollowTheModel) {
    Code code = Code::First;
    // Entering 2 selects Second, and onChange sets height before the fields are built again, so
    // the new field shows 7.000 at once.
    host.play("2{Enter}");
    expectAt({9, 20}, "E =   7.000").play("{Up}1{Enter}");
    expectAt({9, 20}, "  7.0      ").play("{Esc}");
    (void)run([&] {
        return Fields{Field::choice({10, 20}, codes, code).onChange([&] { height = 7; }),
                      Field::label({11, 20}, 3, "E =").onlyIf(code == Code::Second),
                      Field::number({11, 24}, "F7.3", height).onlyIf(code == Code::Second),
                      Field::number({11, 20}, "F5.1", height).onlyIf(code == Code::First)};
    });
}

TEST_F(FormDriver, TheFourthAttemptBeyondALimitStands) {
    // The x answers the message, and the next number goes into the same field. 0, 11 and 12 are
    // turned down, while 13, the fourth, is kept. The 10 for height shows that the limit itself is
    // permitted.
    host.play("0{Enter}{Expect zu klein}{Expect Kleinster Wert: 1.000}x11{Enter}{Expect zu gross}"
              "{Expect Größter Wert: 10.000}x12{Enter}{Expect zu gross}x13{Enter}");
    host.play("10{Enter}{Enter}");
    EXPECT_EQ(run([&] {
                  return Fields{Field::number({10, 20}, "F7.3", length).atLeast(1).atMost(10),
                                Field::number({11, 20}, "F7.3", height).atLeast(1).atMost(10)};
              }),
              Outcome::Accepted);
    EXPECT_EQ(length, 13);
    EXPECT_EQ(height, 10);
}

TEST_F(FormDriver, AWarningShowsOnceAndARefusalHolds) {
    const TextRange message = add({"Einwand"});
    host.play("7{Enter}{Expect Einwand}x{Enter}");
    for (int attempt = 0; attempt < 5; ++attempt)
        host.play("9{Enter}{Expect Einwand}x");
    host.play("{PgDn}{Enter}");
    (void)run([&] {
        using enum Complaint::Weight;
        // A check returns true to complain. It reads the variable, so the entered number must
        // already stand there when it runs; after a Refusal the old number comes back, here 2.
        return Fields{Field::number({10, 20}, "F7.3", length).check([&] { return length > 6; }, message, Warning),
                      Field::number({11, 20}, "F7.3", height).check([&] { return height > 6; }, message, Refusal)};
    });
    EXPECT_EQ(length, 7);
    EXPECT_EQ(height, 2);
}

TEST_F(FormDriver, CheckBoxesAreSwitchedByLetterOrClickAndTheFocusStays) {
    bool all = false;
    int single = 0;
    // Letters follow the place in the field list: B for the button, C for the check box. Switching
    // on, off and on again leaves a J, and the 3 still reaches the number field, as the focus has
    // not moved.
    host.play("{Alt+C}{Click 10 21}{Click 10 21}3{Enter}{Alt+B}");
    expectAt({9, 20}, " Alle B ");
    expectAt({10, 20}, " J ").play("{Alt+C}{Enter}");
    (void)run([&] {
        return Fields{Field::number({10, 20}, "F7.3", length), Field::button({11, 20}, "Alle", all),
                      Field::checkBox({12, 20}, single).readOnly(all)};
    });
    EXPECT_EQ(length, 3);
    EXPECT_TRUE(all);
    EXPECT_EQ(single, yesCode);
}

TEST_F(FormDriver, SwitchingOffTheFieldInHandEndsAtTheStop) {
    bool fixed = false;
    host.play("{Click 9 21}{Enter}");
    (void)run([&] {
        return Fields{Field::number({10, 20}, "F7.3", length).onlyIf(!fixed), Field::checkBox({11, 20}, fixed)};
    });
    EXPECT_TRUE(fixed);
}

TEST_F(FormDriver, LongListsClosedEntriesAndOwnValues) {
    std::vector<std::string> many;
    for (int entry = 1; entry <= 30; ++entry)
        many.push_back(base::format("('Profil ',I2)", entry));
    const TextRange profiles = add(many);
    const TextRange grades = add({"B 25", "B 35", "####.##"});
    int profile = 20;
    int grade = 1;
    double own = 0;
    expectAt({8, 24}, "Profil 15").play("30{Enter}");
    // Entry 2 is closed, since the bits 0b101 offer entries 1 and 3, so Backspace has to remove
    // the 2. Entry 3 takes an own value, shown after the pattern ####.## in seven columns with two
    // decimals.
    host.play("2{Enter}{Backspace}3{Enter}27.5{Enter}");
    expectAt({9, 20}, " 3   27.50").play("{Enter}");
    (void)run([&] {
        return Fields{Field::choice({10, 20}, profiles, profile),
                      Field::choice({11, 20}, grades, grade).offering(0b101).withOwnValue(own)};
    });
    EXPECT_EQ(profile, 30);
    EXPECT_EQ(grade, 3);
    EXPECT_EQ(own, 27.5);
}

TEST_F(FormDriver, TheSketchFollowsAcceptedValuesAndCanBeEnlarged) {
    std::vector<std::pair<float, float>> drawn;
    layout.sketch = {{.rows = 11, .column = 41},
                     [&](Graphics& graphics, int) { drawn.emplace_back(length, graphics.plot().window().left); }};
    host.play("0{Enter}x{Click 2 78}x8{Enter}{Enter}");
    (void)run([&] { return Fields{Field::number({14, 20}, "F7.3", length).atLeast(1).redraws()}; });
    using Drawing = std::pair<float, float>;
    // The left edge tells the drawings apart: 120 for the small sketch, 3 for the enlarged one.
    // The refused 0 does not redraw the small sketch, yet it stands in length until corrected, so
    // the enlargement sees it.
    EXPECT_THAT(drawn, testing::ElementsAre(Drawing{5, 120}, Drawing{0, 3}, Drawing{8, 120}));
}

TEST_F(FormDriver, ANumberBeyondSinglePrecisionIsRefusedAndTheOldValueStays) {
    float modulus = 3.0e4f;
    double precise = 1;
    // Both numbers exceed the largest float, about 3.4E38. One script serves two runs, with one
    // Esc for each.
    host.play("1E300{Enter}{Esc}4E38{Enter}{Esc}");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(run([&] {
                      return Fields{Field::number({10, 20}, "F9.1", modulus), Field::number({11, 20}, "F9.1", precise)};
                  }),
                  Outcome::Escaped);
    }
    EXPECT_EQ(modulus, 3.0e4f);
    EXPECT_EQ(precise, 1);
}

}
}

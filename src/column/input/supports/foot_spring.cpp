/*
 * Computes the rotational spring of a footing and runs the window in which it is derived or typed.
 * The window works on copies of the footing and the stiffness, and Getela hands them back only if
 * it was not left with Escape. The yes/no answer for the axis decides which fields follow: two
 * sides and a bedding modulus, or the spring itself. A derived spring is not stored but computed
 * from the footing whenever it is asked for.
 */
#include "column/input/supports/foot_spring.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "column/input/screen/compiled_mask.h"
#include "column/input/screen/controls.h"
#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/text.h"
#include "mask/screen/waiting.h"

namespace column::input {
namespace {

using mask::NumberFormat;

constexpr Cell derivedCell{15, 57};
constexpr mask::NumericField sideYField{{17, 52}, NumberFormat::F(6, 3), {0.001f, 99.999f}};
constexpr mask::NumericField sideZField{{18, 52}, NumberFormat::F(6, 3), {0.001f, 99.999f}};
constexpr mask::NumericField modulusField{{20, 51}, NumberFormat::I(7), {1, 9999999}};
// Unlike the footing's fields this one sets no limits; editSpring refuses what is not positive.
constexpr mask::NumericField springField{{22, 49}, NumberFormat::I(9)};

class SpringWindow {
public:
    SpringWindow(const FootSpring& footing, Axis axis, float stiffness)
        : footing_(footing), axis_(axis), entered_(stiffness) {}

    /// False after Escape.
    bool run() {
        const WindowScope scope;
        Winauf(Mask::FootSpringWindow);
        FieldMode mode = FieldMode::Display;
        FieldExit exit = FieldExit::Enter;
        // The stop is asked for anew at each step, because the answer in step 0 can move it.
        // Derived, steps 1 to 3 are fields and 4 ends the window; otherwise step 1 is the spring
        // and 2 the end.
        for (std::optional<int> step = 0; step; step = stepAfter(*step, stop(), exit)) {
            exit = *step == stop() ? mask::Endc(mode, helpNumber(Help::FootSpring)) : editField(*step, mode);
        }
        return exit != FieldExit::Escape;
    }

    [[nodiscard]] const FootSpring& footing() const { return footing_; }
    // The typed spring stays in entered_ while the derived one is in force, so it is back when the
    // answer returns to no.
    [[nodiscard]] float stiffness() const { return derived() ? Getelc(footing_, axis_) : entered_; }

private:
    [[nodiscard]] bool derived() const { return isDerived(footing_, axis_); }
    /// The question is followed by the footing's three values, or by the spring.
    [[nodiscard]] int stop() const { return derived() ? 4 : 2; }

    FieldExit editField(int step, FieldMode mode) {
        switch (step) {
        case 0: return askDerived(mode);
        case 1: return derived() ? editFooting(sideYField, mode, footing_.sideY) : editSpring(mode);
        case 2: return editFooting(sideZField, mode, footing_.sideZ);
        default: return editFooting(modulusField, mode, footing_.beddingModulus);
        }
    }

    FieldExit askDerived(FieldMode mode) {
        const bool before = derived();
        float answer = before;
        const FieldExit exit = askYesNo({derivedCell, answer, Help::FootSpring}, mode, answer);
        // With the same answer the same fields stay, and nothing has to be redrawn.
        if (before == (answer != 0))
            return exit;
        (axis_ == Axis::Y ? footing_.derivedAboutY : footing_.derivedAboutZ) = answer != 0;
        // Fields of the former choice would otherwise remain on the screen. The spring's own cell
        // is left out, as both choices write to it in the redraw below.
        for (const mask::NumericField& field : {sideYField, sideZField, modulusField})
            mask::Fnw(field.cell, base::blanks(field.format.width));
        for (int step = 1; step < stop(); ++step)
            editField(step, FieldMode::Display);
        return exit;
    }

    // The field is taken by value, so that the proposal and the help number go into a copy of the
    // constant. The value refers into the window's footing, so the spring shown afterwards already
    // follows from the new entry.
    FieldExit editFooting(mask::NumericField field, FieldMode mode, float& value) {
        field.takeOver = value;
        field.setup.helpNumber = helpNumber(Help::FootSpring);
        const FieldExit exit = mask::Numein(field, mode, value);
        Getelw();
        return exit;
    }

    /// Shows the derived spring.
    void Getelw() const {
        // A footing can give a spring of more digits than the field holds: then four figures and the power of ten.
        const float spring = stiffness();
        // A leading asterisk marks a number too wide for the field, such as 1000000000 with its
        // ten digits in nine places.
        const std::string shown = springField.format.show(spring);
        const int width = springField.format.width;
        mask::Fnw(springField.cell, shown.starts_with('*') ? base::formatExponent(spring, width, 3, 1) : shown);
    }

    FieldExit editSpring(FieldMode mode) {
        mask::NumericField field = springField;
        field.takeOver = entered_;
        field.setup.helpNumber = helpNumber(Help::FootSpring);
        for (;;) {
            // Typing goes into a copy, so that after a refusal the field starts again from the
            // last accepted spring. Only Enter is checked.
            float typed = entered_;
            const FieldExit exit = mask::Numein(field, mode, typed);
            if (exit != FieldExit::Enter || typed > 0) {
                entered_ = typed;
                return exit;
            }
            mask::Belmsk();
            show(Message::NotPositive, "Drehfeder c");
        }
    }

    FootSpring footing_;
    Axis axis_;
    float entered_;
};

}

bool isDerived(const FootSpring& footing, Axis axis) {
    return axis == Axis::Y ? footing.derivedAboutY : footing.derivedAboutZ;
}

// With sides of 1 along y and 4 along z and a modulus of 30000, A is 4 and its root 2, so the
// first factor is 4 * 30000 / 6 = 20000. About y the lever is 4 and the spring 320000; about z it
// is 1 and the spring 20000. Both sides must be above 0, or the root in the divisor is 0.
float Getelc(const FootSpring& footing, Axis axis) {
    const float area = footing.sideY * footing.sideZ;
    const float lever = axis == Axis::Y ? footing.sideZ : footing.sideY;
    return area * footing.beddingModulus / (3 * std::sqrt(area)) * base::square(lever);
}

std::optional<float> Getela(FootSpring& footing, Axis axis, float stiffness) {
    SpringWindow window(footing, axis, stiffness);
    if (!window.run())
        return std::nullopt;
    // The footing is copied back for a typed spring too, since its flags hold the yes/no answer.
    footing = window.footing();
    return window.stiffness();
}

}

/*
 * Edits the general data of the draft in one mask, as a walk through numbered steps. Each step
 * returns the exit with which its field was left, and that exit decides the next step. The
 * material lists are not stored: their entries are worked out from the strengths and the modulus
 * in the model. A change of the direction is passed on to supports, loads and bindings at once,
 * except for a dropped plane, which is cleared when the walk ends at its last step.
 */
#include "column/input/chapters.h"

#include "base/text.h"
#include "column/input/general/direction_change.h"
#include "column/input/screen/compiled_mask.h"
#include "column/model/material_grades.h"
#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"

#include <algorithm>
#include <utility>

namespace column::input {
namespace {

using mask::NumberFormat;
using mask::NumericField;

// The upper limits are the largest numbers that fit the formats: F(6, 2) has six characters with
// two decimals, hence 999.99. Widening a range needs a wider format too.
constexpr NumericField concreteStrengthField{{5, 65}, NumberFormat::F(6, 2), {1, 999.99f}};
constexpr NumericField modulusField{{6, 66}, NumberFormat::I(5), {1, 99999}};
constexpr NumericField creepField{{8, 67}, NumberFormat::F(4, 2), {0, 9.99f}};
constexpr NumericField steelStrengthField{{11, 67}, NumberFormat::I(4), {1, 9999}};
// The lower limit keeps zero out, because the sign of the stored strain limit also tells whether
// the steel yields, and zero could not carry it.
constexpr NumericField strainLimitField{{13, 67}, NumberFormat::F(4, 2), {0.01f, 9.99f}};
constexpr NumericField imperfectionField{{22, 66}, NumberFormat::F(5, 3), {0, 9.999f}};
constexpr Cell concreteLabelCell{6, 4};
constexpr Cell steelLabelCell{12, 4};
constexpr Cell envelopeCell{19, 70};

// The last entry of both lists stands for the user's own values.
constexpr int ownConcrete = concreteClasses.size() + 1;
constexpr int ownSteel = steelGrades.size() + 1;
// Entry n of the list has its label at index n - 1, so the order must be that of `concreteClasses`
// and of the entries in `concreteField`. The empty last label is padded on output and so covers an
// earlier one.
constexpr std::array<std::string_view, ownConcrete> concreteLabels{"B 15", "B 25", "B 35", "B 45", "B 55", ""};
constexpr std::array<std::string_view, ownSteel> steelLabels{"BSt 220/340", "BSt 420 S", "BSt 500 S", ""};
// The order must match the entries of `directionField` and the numbers worked out in
// `chooseDirection`.
constexpr std::array directions{PlaneCode::YX, PlaneCode::ZX, PlaneCode::Both};

// `emphasised` counts the characters of `display` from 1: in "   B25   " position 5 is the 2,
// which differs from the emphasised character of the other entries.
mask::ListEntry entry(std::string display, std::string code, int emphasised) {
    return {.display = std::move(display), .fieldText = std::move(code), .emphasis = {emphasised, 1}};
}

ChoiceField concreteField() {
    return {{5, 10},
            2,
            {{5, 14},
             9,
             {entry("   B15   ", "15", 5), entry("   B25   ", "25", 5), entry("   B35   ", "35", 5),
              entry("   B45   ", "45", 5), entry("   B55   ", "55", 5), entry(" Eingabe ", "E ", 2)}},
            Help::GeneralData};
}

ChoiceField steelField() {
    return {{11, 15},
            1,
            {{11, 18},
             15,
             {entry(" BSt 220/340 1 ", "1", 14), entry(" BSt 420 S   3 ", "3", 14), entry(" BSt 500 S   4 ", "4", 14),
              entry(" Eingabe       ", "E", 2)}},
            Help::GeneralData};
}

ChoiceField yieldingField() {
    return {
        {14, 30}, 6, {{14, 38}, 6, {entry(" mit  ", " mit  ", 2), entry(" ohne ", " ohne ", 2)}}, Help::GeneralData};
}

ChoiceField directionField() {
    return {{17, 21},
            3,
            {{17, 26},
             14,
             {entry(" Y-Richtung   ", " Y ", 2), entry(" Z-Richtung   ", " Z ", 2), entry(" Y/Z-Richtung ", "Y/Z", 3)}},
            Help::GeneralData};
}

// The field is taken by value, so that the value to start from and the help number go into a copy
// and the shared constants stay as they are.
FieldExit editNumber(NumericField field, FieldMode mode, float& value) {
    field.takeOver = value;
    field.setup.helpNumber = helpNumber(Help::GeneralData);
    return mask::Numein(field, mode, value);
}

/// A value that follows from a class is plain text; the user's own is a field.
void showValue(const NumericField& field, float value, bool isOwn) {
    // `value` is a copy here, so drawing the field cannot alter the model.
    mask::Fnw(field.cell, field.format.show(value));
    if (isOwn)
        editNumber(field, FieldMode::Display, value);
}

bool hasInitialDeformation(const LoadCase& loadCase) {
    return std::ranges::any_of(loadCase.loads, &Load::isPreDeformation);
}

// Holds references to the draft and the bindings, so both must outlive it. Entries are written to
// the model as soon as a field is left, not at the end of the chapter.
class GeneralChapter {
public:
    GeneralChapter(Draft& draft, project::BindingTable& bindings)
        : draft_(draft), model_(draft.model), bindings_(bindings) {}

    FieldExit run() {
        mask::Eas();
        Outmsk(Mask::GeneralData);
        showGrades();
        FieldExit exit = FieldExit::Enter;
        Step step = Step::Concrete;
        for (std::optional<int> next = 0; next; next = stepAfter(*next, static_cast<int>(Step::Stop), exit)) {
            step = Step{*next};
            // A skipped step passes on a `Back`, and turns any other exit into `Forward`. Going
            // back from the creep coefficient with B 25 chosen thus passes the modulus and the
            // strength and reaches the list; with `Forward` the user would be sent straight down
            // again.
            exit = isSkipped(step) ? (exit == FieldExit::Back ? exit : FieldExit::Forward) : edit(step);
        }
        // After Escape the drop stays pending, so that the save offered then still writes both planes.
        if (step == Step::Stop && std::exchange(draft_.planeDropIsPending, false))
            Tauyz(DirectionChange::Drop, model_.planeCode, model_, bindings_);
        mask::Eas();
        return exit;
    }

private:
    // The order is that of the walk, and the numbers are handed to `stepAfter`. `Stop` has to stay
    // last, as it is given there as the end of the range.
    enum class Step {
        Concrete,
        ConcreteStrength,
        Modulus,
        Creep,
        Steel,
        SteelStrength,
        StrainLimit,
        Yielding,
        Direction,
        Envelope,
        Imperfection,
        Stop,
    };

    [[nodiscard]] bool isSkipped(Step step) const {
        if (step == Step::ConcreteStrength || step == Step::Modulus)
            return concrete_ != ownConcrete;
        return step == Step::SteelStrength && steel_ != ownSteel;
    }

    FieldExit edit(Step step) {
        // Own values that turn out to be those of a class show as that class once the user has left them.
        const bool isOwnValue = step == Step::ConcreteStrength || step == Step::Modulus || step == Step::SteelStrength;
        // The entries must not be worked out anew on the steps for own values. Right after
        // "Eingabe" has been chosen the numbers are still those of the former class, so the list
        // would fall back to that class and the fields would be skipped.
        if (!isOwnValue && !mask::focusMoving())
            showGrades();

        switch (step) {
        case Step::Concrete: return chooseConcrete();
        case Step::ConcreteStrength: return editNumber(concreteStrengthField, mode_, model_.concreteStrength);
        case Step::Modulus: return editNumber(modulusField, mode_, model_.concreteModulus);
        case Step::Creep: return editNumber(creepField, mode_, model_.creepCoefficient);
        case Step::Steel: return chooseSteel();
        case Step::SteelStrength: return editNumber(steelStrengthField, mode_, model_.steelStrength);
        case Step::StrainLimit: return editStrainLimit();
        case Step::Yielding: return chooseYielding();
        case Step::Direction: return chooseDirection();
        case Step::Envelope: return askEnvelope();
        case Step::Imperfection: return editImperfection();
        case Step::Stop: break;
        }
        return mask::Endc(mode_, helpNumber(Help::GeneralData));
    }

    void showGrades() {
        // The class index counts from 0 and the list entry from 1. With five classes, index 1
        // gives entry 2, and no match gives 5 + 1 = 6, the entry for own values.
        concrete_ = concreteClassOf(model_).value_or(ownConcrete - 1) + 1;
        steel_ = steelGradeOf(model_).value_or(ownSteel - 1) + 1;
        showMaterials();
    }

    void showMaterials() {
        choose(concreteField(), FieldMode::Display, concrete_);
        mask::Fnw(concreteLabelCell, base::padded(concreteLabels.at(concrete_ - 1), 4));
        showValue(concreteStrengthField, model_.concreteStrength, concrete_ == ownConcrete);
        showValue(modulusField, model_.concreteModulus, concrete_ == ownConcrete);
        choose(steelField(), FieldMode::Display, steel_);
        mask::Fnw(steelLabelCell, base::padded(steelLabels.at(steel_ - 1), 11));
        showValue(steelStrengthField, model_.steelStrength, steel_ == ownSteel);
    }

    // Only `Enter` on a class overwrites the numbers; the entry for own values leaves them as a
    // start for the two fields that follow. The redraw uses the chosen entry as it is, because
    // `showGrades` would derive it from the numbers again.
    FieldExit chooseConcrete() {
        const FieldExit exit = choose(concreteField(), mode_, concrete_);
        if (exit == FieldExit::Enter && concrete_ != ownConcrete) {
            model_.concreteStrength = concreteClasses.at(concrete_ - 1).strength;
            model_.concreteModulus = concreteClasses.at(concrete_ - 1).modulus;
        }
        showMaterials();
        return exit;
    }

    FieldExit chooseSteel() {
        const FieldExit exit = choose(steelField(), mode_, steel_);
        if (exit == FieldExit::Enter && steel_ != ownSteel)
            model_.steelStrength = steelGrades.at(steel_ - 1);
        showMaterials();
        return exit;
    }

    // One number holds two facts: its magnitude is the strain limit, and a negative sign means
    // that the steel yields.
    [[nodiscard]] bool steelYields() const { return model_.steelStrainLimit < 0; }

    FieldExit editStrainLimit() {
        // The field shows and takes the magnitude, and the old sign is put back afterwards. With
        // -5 stored the user sees 5, and entering 3 stores -3.
        float magnitude = std::abs(model_.steelStrainLimit);
        const FieldExit exit = editNumber(strainLimitField, mode_, magnitude);
        model_.steelStrainLimit = steelYields() ? -magnitude : magnitude;
        return exit;
    }

    FieldExit chooseYielding() {
        const int before = steelYields() ? 1 : 2;
        int chosen = before;
        const FieldExit exit = choose(yieldingField(), mode_, chosen);
        // Flipping the sign only on a real change keeps the magnitude, and keeps a mere pass
        // through the field from switching the yielding.
        if (chosen != before)
            model_.steelStrainLimit = -model_.steelStrainLimit;
        return exit;
    }

    FieldExit chooseDirection() {
        const PlaneCode before = model_.planeCode;
        int chosen = before == PlaneCode::YX ? 1 : before == PlaneCode::ZX ? 2 : 3;
        const FieldExit exit = choose(directionField(), mode_, chosen);
        if (exit == FieldExit::Enter)
            model_.planeCode = directions.at(chosen - 1);
        // As long as no chapter of supports or loads has been visited, the new plane code is all
        // that has to change.
        if (model_.planeCode != before && draft_.dependsOnDirection)
            followDirection(before);
        return exit;
    }

    /// Dropping a plane loses its values, so it waits for the end of the chapter. Until then both planes are kept,
    /// and the user may settle on either or on both again.
    void followDirection(PlaneCode before) {
        // A return to both planes while a drop is pending only withdraws the drop, since the
        // values of both planes are still there. Running the addition then would clear one of
        // them. From both to Y, on to Z and back to both therefore loses nothing.
        if (model_.planeCode == PlaneCode::Both) {
            show(Message::PlaneAdded);
            if (!std::exchange(draft_.planeDropIsPending, false))
                Tauyz(DirectionChange::Add, before, model_, bindings_);
        } else if (before == PlaneCode::Both || draft_.planeDropIsPending) {
            show(Message::PlaneDropped);
            // This also covers a switch between the single planes while a drop is pending. Nothing
            // is exchanged then; the plane code at the end of the chapter decides which plane is
            // cleared.
            draft_.planeDropIsPending = true;
        } else {
            show(Message::PlanesExchanged);
            Tauyz(DirectionChange::Exchange, before, model_, bindings_);
        }
    }

    FieldExit askEnvelope() {
        // Any flag other than 0 counts as yes, and `Enter` stores it as 0 or 1.
        float answer = model_.envelopeFlag != 0;
        const FieldExit exit = askYesNo({envelopeCell, answer, Help::GeneralData}, mode_, answer);
        if (exit == FieldExit::Enter)
            model_.envelopeFlag = answer != 0;
        return exit;
    }

    FieldExit editImperfection() {
        for (;;) {
            const FieldExit exit = editNumber(imperfectionField, mode_, model_.imperfection);
            // An imperfection and an initial deformation in some load case exclude each other. The
            // value just entered gives way: it is set to 0, which resolves the clash, and the
            // field is asked again.
            const bool clashes =
                model_.imperfection != 0 && std::ranges::any_of(model_.loadCases, hasInitialDeformation);
            if (mode_ == FieldMode::Display || !clashes)
                return exit;
            show(Message::ImperfectionGivenTwice);
            model_.imperfection = 0;
            // The focus may be on its way to a field further on; unless that move ends here, the
            // repeated field would be passed over.
            mask::endFocusMove();
        }
    }

    Draft& draft_;
    ColumnModel& model_;
    project::BindingTable& bindings_;
    // The chapter starts in display mode, so the first walk draws the fields and, in
    // `editImperfection`, skips the check for a clash.
    FieldMode mode_ = FieldMode::Display;
    int concrete_ = ownConcrete; ///< the entries of the two lists
    int steel_ = ownSteel;
};

}

FieldExit Kvtms1(Draft& draft, project::BindingTable& bindings) {
    return GeneralChapter(draft, bindings).run();
}

}

/*
 * Works out which output switches the engineer may still set, and writes the values that follow
 * for the rest into the model. Constructing `OutputRules` does this in four passes, from the
 * presets through the column switches to the model's own properties, while `locked_` and `hidden_`
 * collect what was fixed. Its `stateOf` answers from these sets, so it describes the model as it
 * was at construction, and a changed model needs a new object. The switches of single combinations
 * are not in the sets; the free `stateOf` derives their state from the model directly.
 */
#include "beam/input/output_rules.h"

namespace beam {
namespace {

using enum Output;
using Each = CombinationOutput;

bool isDiagram(CombinationOutput output) {
    return output == Each::PressureDiagram || output == Each::MomentDiagram || output == Each::ShearDiagram;
}

bool isDesign(CombinationOutput output) {
    return output == Each::BendingDesign || output == Each::ShearDesign;
}

}

// A later rule overrides an earlier one.
OutputRules::OutputRules(Model& model) : model_(model) {
    applyInputPresets();
    applyResultPresets();
    applyColumnSwitches();
    applyModel();
}

BoxState OutputRules::stateOf(Output output) const {
    // A switch can be in both sets, as `BendingDesign` is with a result preset and no design code.
    // Hidden has to win then.
    if (hidden_.contains(output))
        return BoxState::Hidden;
    return locked_.contains(output) ? BoxState::Locked : BoxState::Free;
}

void OutputRules::applyInputPresets() {
    const bool isShort = model_.output.isOn(ShortInputPreset);
    if (!isShort && !model_.output.isOn(FullInputPreset))
        return;
    // `hide` also switches these two off, so `applyColumnSwitches` cannot undo the preset
    // afterwards.
    hide({NoInputTables, NoInputSketches});
    force({GeneralData, Parts, Soil, Loads, Supports, Combinations}, Switch::Yes);
    force({SystemSketch}, switchOf(isShort));
    force({ResultPoints, SectionSketches, PartsSketch, SoilSketch, LoadsSketch, SupportsSketch, ResultPointsSketch},
          switchOf(!isShort));
    // With both presets on, the short one wins and switches the other off. `hasResultPoints` goes
    // with it, and `locksResultPoints` reports it as forced for as long as the short preset is on.
    if (isShort)
        model_.output[FullInputPreset] = model_.hasResultPoints = Switch::No;
}

void OutputRules::applyResultPresets() {
    const bool isShort = model_.output.isOn(ShortResultPreset);
    if (!isShort && !model_.output.isOn(FullResultPreset))
        return;
    hide({NoResultTables, NoResultDiagrams});
    force({Envelope, BendingDesign, ShearDesign}, Switch::Yes);
    // The complete results hold the lists and diagrams of every combination as well.
    force({SectionValues, EnvelopePressureDiagram, EnvelopeMomentDiagram, EnvelopeShearDiagram, EachCombination},
          switchOf(!isShort));
    if (isShort) {
        model_.output[FullResultPreset] = Switch::No;
        return;
    }
    // Overwrites what was chosen for single combinations every time the rules are built with this
    // preset on. `applyModel` may then take the design switches out again.
    for (Combination& combination : model_.combinations)
        combination.output.values.fill(Switch::Yes);
}

void OutputRules::applyColumnSwitches() {
    if (model_.output.isOn(NoInputTables))
        force({GeneralData, Parts, Soil, Loads, Supports, Combinations, ResultPoints}, Switch::No);
    if (model_.output.isOn(NoInputSketches))
        force({SectionSketches, PartsSketch, SoilSketch, LoadsSketch, SupportsSketch, ResultPointsSketch, SystemSketch},
              Switch::No);
    if (model_.output.isOn(NoResultTables)) {
        force({SectionValues, Envelope, BendingDesign, ShearDesign}, Switch::No);
        setInEveryCombination({Each::Table, Each::Extremes, Each::Reactions, Each::BendingDesign, Each::ShearDesign},
                              Switch::No);
    }
    if (model_.output.isOn(NoResultDiagrams)) {
        force({EnvelopePressureDiagram, EnvelopeMomentDiagram, EnvelopeShearDiagram}, Switch::No);
        setInEveryCombination({Each::PressureDiagram, Each::MomentDiagram, Each::ShearDiagram}, Switch::No);
    }
}

void OutputRules::applyModel() {
    if (!model_.usesSupports())
        force({Supports, SupportsSketch}, Switch::No);
    if (model_.designCode == DesignCode::None) {
        hide({BendingDesign, ShearDesign});
        setInEveryCombination({Each::BendingDesign, Each::ShearDesign}, Switch::No);
    }
    if (model_.hasResultPoints == Switch::No)
        force({ResultPoints, ResultPointsSketch}, Switch::No);
}

void OutputRules::force(Outputs outputs, Switch value) {
    model_.output.set(outputs, value);
    locked_.insert(outputs);
}

void OutputRules::hide(Outputs outputs) {
    model_.output.set(outputs, Switch::No);
    hidden_.insert(outputs);
}

void OutputRules::setInEveryCombination(std::initializer_list<CombinationOutput> outputs, Switch value) {
    for (Combination& combination : model_.combinations)
        combination.output.set(outputs, value);
}

BoxState stateOf(CombinationOutput output, const Model& model) {
    if ((output == Each::Reactions && !model.usesSupports()) ||
        (isDesign(output) && model.designCode == DesignCode::None))
        return BoxState::Hidden;
    // The same two column switches steer `applyColumnSwitches`: with `NoResultDiagrams` on, the
    // three diagrams are locked at No, while the tables stay free unless `NoResultTables` is on
    // too.
    return model.output.isOn(isDiagram(output) ? NoResultDiagrams : NoResultTables) ? BoxState::Locked : BoxState::Free;
}

}

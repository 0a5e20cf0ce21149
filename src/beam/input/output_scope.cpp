/*
 * Leads through the choice of output: first the switches for the whole position, then a table of
 * switches per combination if that is wanted, then the result points. `Ausumf` puts the scope mask
 * before `editDetails`, which picks the masks that follow by what the scope mask has left in the
 * model. The check boxes work directly on the model's switches. `OutputRules` corrects these
 * whenever the scope fields are built, and its verdict, or for a combination that of the free
 * `stateOf`, decides whether a box is free, read-only or absent.
 */
#include "beam/input/masks.h"
#include "beam/input/output_rules.h"
#include "beam/input/possible_combinations.h"
#include "beam/input/result_points.h"

#include <algorithm>

namespace beam {
namespace {

using enum Output;

Field boxField(forms::Place place, Switch& value, BoxState state) {
    return Field::checkBox(place, value).readOnly(state == BoxState::Locked).onlyIf(state != BoxState::Hidden);
}

// The switches of the whole position

Fields scopeFields(Model& model) {
    // Must come first: the constructor forces switches in the model, and the boxes below take
    // their state from it.
    const OutputRules rules(model);
    OutputScope& scope = model.output;
    const auto box = [&](forms::Place place, Output output) {
        return boxField(place, scope[output], rules.stateOf(output));
    };
    const auto preset = [&](forms::Place place, Output output, Output rival) {
        // Without this, the full preset could not be chosen while the short one is on, as
        // `OutputRules` lets the short one win. The capture stays valid after the return because
        // `scope` refers to `model.output`.
        return Field(box(place, output).onChange([&scope, rival] { scope[rival] = Switch::No; }));
    };
    return {
        preset({8, 21}, ShortInputPreset, FullInputPreset),
        preset({9, 21}, FullInputPreset, ShortInputPreset),
        box({12, 27}, NoInputTables),
        box({12, 34}, NoInputSketches),
        box({14, 27}, GeneralData),
        box({15, 27}, Parts),
        box({15, 34}, PartsSketch),
        box({16, 34}, SectionSketches),
        box({17, 27}, Soil),
        box({17, 34}, SoilSketch),
        box({18, 27}, Loads),
        box({18, 34}, LoadsSketch),
        box({19, 27}, Supports),
        box({19, 34}, SupportsSketch),
        box({20, 27}, Combinations),
        box({21, 27}, ResultPoints),
        box({21, 34}, ResultPointsSketch),
        box({22, 34}, SystemSketch),

        preset({8, 59}, ShortResultPreset, FullResultPreset),
        preset({9, 59}, FullResultPreset, ShortResultPreset),
        box({12, 67}, NoResultTables),
        box({12, 74}, NoResultDiagrams),
        box({14, 67}, SectionValues),
        box({15, 67}, Envelope),
        box({16, 74}, EnvelopePressureDiagram),
        box({17, 74}, EnvelopeMomentDiagram),
        box({18, 74}, EnvelopeShearDiagram),
        box({19, 67}, BendingDesign),
        box({20, 67}, ShearDesign),

        Field::checkBox({24, 27}, model.hasResultPoints).readOnly(rules.locksResultPoints()),
        box({24, 67}, EachCombination),
    };
}

std::vector<forms::Heading> scopeHeadings() {
    const auto nameOf = [](Chapter chapter) { return text::chapters.entry(static_cast<int>(chapter)); };
    return {
        {{7, 4}, text::inputBlockHeading},        {{8, 7}, text::shortPresetLabel},
        {{9, 7}, text::fullPresetLabel},          {{10, 27}, text::outputColumnsHead},
        {{12, 4}, text::columnOffLabel},          {{14, 4}, nameOf(Chapter::GeneralData)},
        {{15, 4}, nameOf(Chapter::Parts)},        {{16, 4}, text::sectionSketchesLabel},
        {{17, 4}, nameOf(Chapter::Soil)},         {{18, 4}, nameOf(Chapter::Loads)},
        {{19, 4}, nameOf(Chapter::Supports)},     {{20, 4}, nameOf(Chapter::Combinations)},
        {{21, 4}, text::resultPointsOutputLabel}, {{22, 4}, text::systemSketchLabel},
        {{24, 4}, text::hasResultPointsLabel},

        {{7, 42}, text::resultBlockHeading},      {{8, 45}, text::shortPresetLabel},
        {{9, 45}, text::fullPresetLabel},         {{10, 67}, text::outputColumnsHead},
        {{12, 42}, text::columnOffLabel},         {{14, 42}, text::sectionValuesLabel},
        {{15, 42}, text::envelopeLabel},          {{16, 42}, text::envelopePressureLabel},
        {{17, 42}, text::envelopeMomentLabel},    {{18, 42}, text::envelopeShearLabel},
        {{19, 42}, text::bendingDesignLabel},     {{20, 42}, text::shearDesignLabel},
        {{23, 42}, text::eachCombinationLabel},   {{24, 42}, nameOf(Chapter::Combinations)},
    };
}

Outcome editScope(Model& model) {
    // `needsDefaults` also ends the first visit, so the outcome need not go through `afterVisit`.
    // Even after Escape, the defaults are not put in a second time.
    if (needsDefaults(model, InputMask::OutputScope)) {
        model.output = defaultOutputScope();
        model.hasResultPoints = Switch::No;
    }
    // A new position has just been given No, so this applies to one that came here with the switch
    // unset.
    if (model.hasResultPoints == Switch::Unset)
        model.hasResultPoints = Switch::Yes;
    return QLMSK2(forms::Form{.layout = {.title = {{5, 31}, text::outputScopeTitle},
                                         .headings = scopeHeadings(),
                                         .help = help::outputScopeMask},
                              .fields = [&model] { return scopeFields(model); }});
}

// The switches of each combination

class CombinationOutputTable {
public:
    explicit CombinationOutputTable(Model& model) : model_(model) {
        for (int index = 0; index < switchCount; ++index) {
            const auto isOn = [index](const Combination& combination) {
                return combination.output.isOn(outputAt(index));
            };
            // A strict majority is needed: three of four, or three of five since 5 / 2 gives 2,
            // while two of four leave the column switch off.
            const bool mostlyOn = std::ranges::count_if(model.combinations, isOn) > std::ssize(model.combinations) / 2;
            wholeColumn_[outputAt(index)] = switchOf(mostlyOn);
        }
    }

    Outcome run() {
        return QLMSK2(forms::Table{.layout = {.title = {{5, 23}, text::combinationOutputTitle},
                                              .headings = {{{7, 25}, text::combinationOutputHeadGroups},
                                                           {{8, 21}, text::combinationOutputHeadNames},
                                                           {{9, 3}, text::combinationOutputHeadEndings},
                                                           {{10, 9}, text::allCombinationsLabel},
                                                           {{11, 3}, text::headRule}},
                                              .help = help::combinationOutputTable},
                                   .rowCount = static_cast<int>(model_.combinations.size()),
                                   .fields = [this](Row row) { return fields(row); }});
    }

private:
    static constexpr int switchCount = CombinationOutputScope{}.values.size();
    // The values of the enumeration start at 1, so index 0 stands for the value 1.
    static CombinationOutput outputAt(int index) { return CombinationOutput{index + 1}; }
    static int columnAt(int index) { return 23 + 7 * index; }

    Fields fields(Row row) {
        constexpr int labelWidth = 17;
        Combination& combination = model_.combinations[row.number - 1];
        Fields fields;
        for (int index = 0; index < switchCount; ++index)
            fields.push_back(columnSwitch(index));
        fields.push_back(Field::shown(inColumn(3), "I2", row.number));
        fields.push_back(Field::label(inColumn(6), labelWidth, combination.label));
        for (int index = 0; index < switchCount; ++index) {
            const CombinationOutput output = outputAt(index);
            fields.push_back(boxField(inColumn(columnAt(index)), combination.output[output], stateOf(output, model_)));
        }
        return fields;
    }

    // Present only while the output is free, so it cannot overwrite values that the rules have
    // forced. Copying goes one way: changing the box of a single combination leaves the column
    // switch as it was.
    Field columnSwitch(int index) {
        const CombinationOutput output = outputAt(index);
        return Field::checkBox({11, columnAt(index)}, wholeColumn_[output])
            .onlyIf(stateOf(output, model_) == BoxState::Free)
            .onChange([this, output] {
                for (Combination& combination : model_.combinations)
                    combination.output[output] = wholeColumn_[output];
            });
    }

    Model& model_;
    CombinationOutputScope wholeColumn_;
};

Outcome editCombinationOutput(Model& model) {
    // Brings the labels shown in the table up to date first. The table's hooks hold `this`, which
    // stays valid because the temporary object lives until the whole expression below, `run`
    // included, has ended.
    describeCombinations(model);
    return afterVisit(model, InputMask::CombinationOutput, CombinationOutputTable(model).run());
}

/// The masks that follow the output scope depend on its switches.
Outcome editDetails(Model& model) {
    // Evaluated after the scope mask, so it sees the switches just set. Page up on the first mask
    // here hands `PageUp` to the outer `editInTurn`, which goes back to the scope mask; accepting
    // that one starts the details from their first mask again.
    if (model.output.isOn(EachCombination) && !model.combinations.empty())
        return editInTurn(model, {editCombinationOutput, editResultPoints});
    return editResultPoints(model);
}

}

InputEnd Ausumf(Model& model) {
    return endOfChapter(editInTurn(model, {editScope, editDetails}));
}

}

/*
 * Solves and designs the combinations one after another, then forms their envelope and designs
 * that too. Each combination passes from its load factor through the computation model and the
 * solution to the course, from which reactions and design follow. The layered soil and the design
 * list are shared between combinations, so one Calculation serves a single run.
 */
#include "beam/analysis/calculation.h"

#include "beam/analysis/evaluation.h"
#include "beam/analysis/section_values.h"
#include "beam/analysis/settlement.h"
#include "beam/design/combination_design.h"
#include "beam/design/envelope_design.h"
#include "beam/model/defects.h"

#include <iterator>
#include <optional>

namespace beam {

namespace {

constexpr float permanentLoadFactor = 1.35f;
constexpr float mixedLoadFactor = 1.5f;

/// With partial factors one factor serves all loads of a combination.
float loadFactorOf(const Model& model, LoadCaseSet cases) {
    if (model.designCode != DesignCode::PartialFactor)
        return 1;
    // A code equal to the permanent bit alone turns 100 kN into 135; a larger code gives 150, for
    // the permanent loads in it as well.
    return cases.code > LoadCaseSet::bitOf(LoadCase::Permanent) ? mixedLoadFactor : permanentLoadFactor;
}

// Works on its own copy, so the caller's model stays as it was. Reberp needs the section values
// set here.
Model withSectionValues(Model model) {
    Restil(model);
    Reemtm(model);
    Reetlv(model);
    return model;
}

class Calculation {
public:
    Calculation(const Model& model, const Progress& progress) : model_(withSectionValues(model)), progress_(progress) {}

    Results run() {
        std::vector<CombinationResults> combinations;
        for (int number = 1; const Combination& combination : model_.combinations)
            combinations.push_back(calculate(combination, number++));

        // These point into `combinations`, which must not grow before Reexbe has returned.
        std::vector<const Design*> designs;
        for (const CombinationResults& combination : combinations)
            designs.push_back(&combination.design);

        Envelope envelope = Reextr(combinations, designList_.nodes());
        envelope.design = Reexbe(model_, envelope.course, envelope.momentAtShear, designs, progress_);
        return {model_, std::move(combinations), std::move(envelope)};
    }

private:
    CombinationResults calculate(const Combination& combination, int number) {
        progress_(Counter::Combination, number);
        const float loadFactor = loadFactorOf(model_, combination.cases);
        const ComputationModel beam = Reberp(model_, combination.cases, loadFactor);
        const SolvedCombination solved = solve(beam);

        CombinationResults results{number, solved.upliftFailed, loadFactor, Reerge(beam, solved.solutions)};
        results.reactions = reactionsOf(model_, combination.cases, beam, results.course);
        for (int set = 0; set < std::ssize(solved.solutions); ++set)
            results.soilForce[set] = static_cast<float>(solved.solutions[set].soilForce());
        // With one solution the last entry repeats its force, so a reader of the last set does not
        // find an unset value.
        results.soilForce.back() = results.soilForce[solved.solutions.size() - 1];
        results.design = Rebeme(model_, combination, results.course, designList_, progress_);
        return results;
    }

    SolvedCombination solve(const ComputationModel& beam) {
        if (!model_.usesSoilLayers())
            return solveOnModuli(beam, model_.upliftMode, progress_);
        // Built from the beam of the first combination solved and reused for the later ones.
        if (!soil_)
            soil_.emplace(model_, footingsOf(beam), progress_);
        return solveOnLayers(beam, *soil_, model_.upliftMode, progress_);
    }

    const Model model_;
    const Progress& progress_;
    std::optional<LayeredSoil> soil_;
    DesignList designList_;
};

}

Outcome Mivork(const Model& model, const Progress& progress) {
    if (const auto defect = findDefect(model))
        return *defect;
    // A Stop from any combination ends the run, and results already calculated are dropped.
    // Exceptions of other types pass on to the caller.
    try {
        return Calculation(model, progress).run();
    } catch (const Stop& stop) {
        return stop;
    }
}

}

/*
 * Finds the load cases in use, lists the combinations they allow, and gives a combination its
 * number and label accordingly.
 */
#include "beam/input/possible_combinations.h"

#include "beam/listing/combination_label.h"

#include <algorithm>

namespace beam {

LoadCaseSet loadCasesInUse(const Model& model) {
    LoadCaseSet inUse;
    for (const Load& load : model.loads)
        inUse.insert(load.loadCase);
    if (model.usesSupports()) {
        for (const Support& support : model.supports)
            inUse.insert(support.loadCase);
    }
    return inUse;
}

std::vector<LoadCaseSet> possibleCombinations(LoadCaseSet inUse) {
    std::vector<LoadCaseSet> possible;
    for (LoadCaseSet cases{1}; cases.code <= inUse.code; ++cases.code) {
        // Drops sets with a case that is not in use: if the code in use is 5, the codes 1, 4 and 5
        // pass, while 2 and 3 do not. Were 1 the permanent case, 4 would fall out in the next
        // test.
        const bool allInUse = (cases.code & ~inUse.code) == 0;
        if (allInUse && cases.contains(LoadCase::Permanent) == inUse.contains(LoadCase::Permanent))
            possible.push_back(cases);
    }
    return possible;
}

void describeCombination(Combination& combination, LoadCaseSet inUse) {
    const std::vector<LoadCaseSet> possible = possibleCombinations(inUse);
    const auto found = std::ranges::find(possible, combination.cases);
    // Without permanent loads, the file's numbering starts with the empty set.
    const int firstNumber = inUse.contains(LoadCase::Permanent) ? 1 : 2;
    // Choice 0 means that the set is not possible with the cases in use. The first possible set
    // gets 1 with permanent loads and 2 without.
    combination.choice = found == possible.end() ? 0 : firstNumber + static_cast<int>(found - possible.begin());

    const std::string label = combinationLabel(combination.cases);
    if (visibleText(combination.label) != label)
        combination.label = base::concat(label, '\0');
}

void describeCombinations(Model& model) {
    for (Combination& combination : model.combinations)
        describeCombination(combination, loadCasesInUse(model));
}

}

/*
 * Builds the text for a set of load cases by walking through all cases in their fixed order, so
 * that equal sets give equal labels.
 */
#include "beam/listing/combination_label.h"

#include <string_view>

namespace beam {

std::string combinationLabel(LoadCaseSet cases) {
    // Letter i stands for `allLoadCases[i]`, so both must keep the same order, and a new load case
    // needs a letter here.
    constexpr std::string_view letters = "SV123";
    std::string label;
    for (std::size_t i = 0; i < allLoadCases.size(); ++i) {
        if (!cases.contains(allLoadCases[i]))
            continue;
        if (!label.empty())
            label += " + ";
        label += letters[i];
    }
    return label;
}

}

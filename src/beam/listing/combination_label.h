#pragma once

#include "beam/model/load_cases.h"

#include <string>

namespace beam {

/// The letters of the load cases, joined by " + ": "S + V + 2". Empty for the empty set.
std::string combinationLabel(LoadCaseSet cases);

}

#pragma once

// The bytes of a beam position's data file, which is also its work file ARB1.

#include "beam/model/model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace beam {

/// Gives the current value of a load (counted from 1) from its stored one: the same value unless the load is bound.
/// A value beyond the range of `float` says that the position it is bound to has no reactions.
using BoundLoadValue = std::function<double(int loadNumber, double storedValue)>;

struct LoadedModel {
    Model model;

    /// The numbers of the bound loads that got no value and keep their stored one. The caller reports them, and does
    /// not present such a position as calculated.
    std::vector<int> unresolvedLoads;
};

/// Reads a model; what the file does not hold has its default. A file may end anywhere after the combinations' output
/// switches, as those of older versions do.
///
/// Gives nothing for a damaged file: broken framing, a record of the wrong length, a count beyond its capacity, or an
/// impossible value in a field that is in use (see `siftStoredValues`). An unfinished input is not damaged, so a part
/// or support number may still point past the end of its table; `findDefect` tells whether a model can be calculated.
[[nodiscard]] std::optional<LoadedModel> Datinp(std::string bytes, const BoundLoadValue& boundValue = {});

/// The bytes of a model's file. Checking the input before, and saving the load bindings after, is left to the caller.
std::string Datout(const Model& model);

}

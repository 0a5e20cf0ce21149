#pragma once

// The result points that divide the beam into equal lengths, among those that the engineer has entered.

#include "beam/model/model.h"

namespace beam {

/// Replaces the points of the model's division by those of `wanted`, over the beam's present length (mode 1).
/// False, with the model unchanged, when there would be too many points.
[[nodiscard]] bool Nteltl(Model& model, Division wanted);

/// After points were edited (mode 2): when one of the division is missing, the others become the engineer's own and
/// only the beam's ends stay generated.
void verifyDivision(Model& model);

/// Sorts the points, merges those less than 1 cm apart and drops those beyond the beam (mode 3).
void orderResultPoints(Model& model);

}

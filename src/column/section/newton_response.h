#pragma once

#include "column/section/strain_response.h"

#include <optional>

namespace column::section {

/// The strain state under a load by Newton's method on the strain at the centroid and the two curvatures, started at
/// `seed` (where a search under a nearby load ended, with its derivatives), at `start` (a state the same point had
/// before) or else at the state of the uncracked section. Nothing unless it converges within a few steps to a state
/// inside the strain limits; then only a search can tell an overload from a state that is merely hard to reach.
[[nodiscard]] std::optional<Response> newtonResponse(const ReinforcedPolygon& section, const Forces& load,
                                                     const std::optional<StrainState>& start,
                                                     const StrainSeed* seed = nullptr);

}

#pragma once

#include "column/section/elastic_bending.h"
#include "column/section/polygon_resultants.h"
#include "column/section/stiffness.h"

#include <optional>

namespace column::section {

/// The strain state under a load.
struct Response {
    enum class Kind {
        Found,
        Unloaded,
        AxialOverload,
        MomentOverload, ///< the state is the ultimate one, which carries `ultimateMoment`
        NotFound,
    };

    Kind kind = Kind::Found;
    std::optional<StrainState> strains;
    Curvature curvature; ///< 1/m
    float effectiveDepth = 0;
    float ultimateMoment = 0;
    std::optional<StrainSeed> seed; ///< where Newton's method found the state
};

/// Finds the strain state in which a section with given steel carries a load. Newton's method, started at `seed` or,
/// where the point had a state before, at `start`, finds it closely; where it does not converge, a search of the limit
/// planes finds it with its moment within `momentShare`.
[[nodiscard]] Response Denwpo(const ReinforcedPolygon& section, const Forces& load, float momentShare = 0.01f,
                              const std::optional<StrainState>& start = {}, const StrainSeed* seed = nullptr);

/// The same by the search of the limit planes alone.
[[nodiscard]] Response searchedResponse(const ReinforcedPolygon& section, const Forces& load,
                                        float momentShare = 0.01f);

}

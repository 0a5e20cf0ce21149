#pragma once

#include "beam/model/model.h"
#include "beam/model/progress.h"
#include "beam/soil/rectangle_stress.h"

#include <span>
#include <vector>

namespace beam {

/// The layered soil under a row of footings. A footing settles by the mean of its two characteristic points, at 0.13
/// and 0.87 of its length and width, where a rigid and a limp footing settle alike.
///
/// What a unit pressure on each footing does below each point depends on the geometry alone. It is found once, here,
/// and serves every cycle of every combination.
class LayeredSoil {
public:
    /// Throws `Stop` when the soil profiles do not reach a point or cannot be divided there.
    LayeredSoil(const Model& model, std::span<const Footing> footings, const Progress& progress = ignoreProgress);

    /// 2 when the two moduli of any layer differ, else 1.
    int setCount() const;

    /// The settlement of every footing in m under these pressures in kN/m2, with the moduli of one bedding set.
    std::vector<float> Setzen(std::span<const float> pressures, int set) const;

private:
    struct SoilColumn {
        std::vector<Sublayer> sublayers;
        Stresses ownWeight;
        std::vector<Stresses> perUnitPressure; ///< of each footing
    };

    static SoilColumn Inisez(const Model& model, std::span<const Footing> footings, PlanPoint point);
    static Stresses Lassez(const SoilColumn& column, std::span<const float> pressures);

    std::vector<SoilLayer> layers_;
    std::vector<std::array<SoilColumn, 2>> columns_; ///< below the two points of each footing
};

}

#pragma once

#include "beam/model/model.h"
#include "beam/model/progress.h"
#include "beam/soil/rectangle_stress.h"

#include <span>
#include <vector>

namespace beam {

/// The layered soil under a row of footings. A footing settles by the mean of its two characteristic points, at 0.13
/// and 0.87 of its length and width, where a rigid and a limp footing settle alike. Each layer is compressed by the
/// stress from all footings, integrated exactly over its thickness, over its stiffness modulus; the soil's own weight
/// adds to the stress before and after loading alike and so drops out.
///
/// What a unit pressure on each footing does to each footing depends on the geometry and the moduli alone. It is found
/// once, here, and serves every cycle of every combination.
class LayeredSoil {
public:
    /// Throws `Stop` when the soil profiles do not reach a point.
    LayeredSoil(const Model& model, std::span<const Footing> footings, const Progress& progress = ignoreProgress);

    /// 2 when the two moduli of any layer differ, else 1.
    int setCount() const { return setCount_; }

    /// The settlement of every footing in m under these pressures in kN/m2, with the moduli of one bedding set.
    std::vector<float> Setzen(std::span<const float> pressures, int set) const;

    /// The settlement of footing `at` per unit pressure on footing `loaded`, m3/kN.
    double flexibility(std::size_t at, std::size_t loaded, int set) const {
        return flexibility_[set][at * footingCount_ + loaded];
    }

private:
    std::size_t footingCount_;
    int setCount_;
    /// Per bedding set, row by row: the settlement of each footing per unit pressure on each footing, m3/kN.
    PerSet<std::vector<double>> flexibility_;
};

}

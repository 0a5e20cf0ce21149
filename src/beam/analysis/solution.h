#pragma once

#include "beam/analysis/bedded_segment.h"
#include "beam/model/progress.h"

#include <vector>

namespace beam {

/// The beam solved on one bedding set. It keeps the moduli that it was solved with, whatever happens to the
/// computation model afterwards.
class Solution {
public:
    /// Throws `Stop` when the beam has no solution.
    Solution(const ComputationModel& beam, int set, const Progress& progress = ignoreProgress);

    float bedding(int segment) const { return segments_[segment].bedding(); }
    Values valuesAt(NodeSide at) const;

    struct EndPressures {
        float start = 0;
        float end = 0;
    };

    /// The soil pressures at both ends of a segment as the iterations see them: exactly zero at a support that holds
    /// the deflection, where the sign of a rounding error must not decide anything.
    EndPressures pressuresOn(int segment) const;

private:
    std::vector<BeddedSegment> segments_;
    std::vector<Coefficients> constants_;
    std::vector<bool> isHeld_; ///< per node
};

/// One solution per bedding set.
using Solutions = std::vector<Solution>;

}

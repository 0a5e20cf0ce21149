#pragma once

#include "beam/analysis/bedded_segment.h"
#include "beam/model/progress.h"

#include <vector>

namespace beam {

/// The beam solved on one bedding set. It keeps the moduli that it was solved with, whatever happens to the
/// computation model afterwards.
class Solution {
public:
    /// A segment that lies on the soil in part only is solved as one piece for each stretch. Throws `Stop` when the
    /// beam has no solution.
    Solution(const ComputationModel& beam, int set, const Progress& progress = ignoreProgress);

    /// The modulus of the segment's bedded stretch, `noBedding` when it has none.
    float bedding(int segment) const { return bedding_[segment]; }
    /// The modulus of its stretches without contact: 0 where the soil holds the beam elsewhere, else `noBedding`.
    float standIn(int segment) const { return standIn_[segment]; }
    Values valuesAt(NodeSide at) const;
    /// The soil pressure at a side as `valuesAt` gives it, but of the compression there times `modulus`; 0 where the
    /// beam has lifted off.
    float pressureOn(NodeSide at, float modulus) const;

    /// w and p at a part `share` of the segment's length from its start; p is 0 where it has lifted off.
    float deflectionAt(int segment, float share) const { return valuesInside(segment, share).deflection; }
    float pressureAt(int segment, float share) const { return valuesInside(segment, share).pressure; }

    struct EndPressures {
        float start = 0;
        float end = 0;
    };

    /// The soil pressures at both ends of a segment as the iterations see them: exactly zero at a support that holds
    /// the deflection, where the sign of a rounding error must not decide anything.
    EndPressures pressuresOn(int segment) const;

    /// Whether the node at the segment's start or end holds the deflection.
    bool isHeld(int node) const { return isHeld_[node]; }

    /// The force, kN, with which the segments' stretches without bedding press or pull by magnitude on the bedding
    /// that stands for none, which keeps the equations solvable: on a piece k b w = dQ/dx + q.
    double hiddenForce() const;

    /// The force with which the soil carries the beam, kN, upwards positive: on each bedded piece Q(end) - Q(start)
    /// and the line load on it.
    double soilForce() const;

private:
    Values valuesInside(int segment, float share) const;
    int pieceAt(NodeSide at) const;
    double carried(int piece) const; ///< what the bedding carries of a piece, Q(end) - Q(start) + its load, kN

    int set_;
    std::vector<float> standIn_;     ///< per segment
    std::vector<Segment> pieceData_; ///< each piece as a segment of its own
    std::vector<BeddedSegment> pieces_;
    std::vector<float> pieceStart_; ///< the part of its segment's length at which a piece starts
    std::vector<int> firstPiece_;   ///< per segment, and one more
    std::vector<float> bedding_;    ///< per segment
    std::vector<Coefficients> constants_;
    std::vector<bool> isHeld_; ///< per node
};

/// One solution per bedding set.
using Solutions = std::vector<Solution>;

}

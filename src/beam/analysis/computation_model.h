#pragma once

// The beam as one combination is solved (mivokr): nodes that take the concentrated loads and the springs, and between
// them segments of constant stiffness and bedding under a linearly varying line load, each of which has a solution in
// closed form.

#include "beam/analysis/node_layout.h"
#include "beam/model/model.h"

#include <vector>

namespace beam {

/// The stretch of a segment that lies on the soil, as parts of its length from its start. Outside it the beam has
/// lifted off and is not bedded.
struct Contact {
    float from = 0;
    float to = 1;

    bool isWhole() const { return from <= 0 && to >= 1; }
    bool isNone() const { return to <= from; }
    bool operator==(const Contact&) const = default;
};

inline constexpr Contact noContact{0, 0};

/// A linearly varying line load on a segment, downwards positive, kN/m; factored.
struct SegmentLoad {
    float start = 0; ///< at the segment's start
    float end = 0;   ///< at its end

    /// The intensity at a part `share` of the segment's length from its start.
    float at(float share) const { return start + (end - start) * share; }
    /// The load on the parts `from` to `to` of the segment, as a load of that stretch.
    SegmentLoad between(float from, float to) const { return {at(from), at(to)}; }
};

struct Segment {
    float length = 0;          ///< m
    float elasticity = 0;      ///< kN/m2
    float inertia = 0;         ///< m4
    float width = 0;           ///< of the bedded underside, m
    PerSet<float> bedding{};   ///< kN/m3; the uplift and the settlement iteration change it
    PerSet<Contact> contact{}; ///< the uplift iteration's, where the segment has lifted off in part or wholly
    /// The deflection at which the bedding presses with nothing, m: p = k (w - rest). On soil layers it is where the
    /// neighbours' pressures move the soil against the segment's own, so that p and w may differ in sign.
    PerSet<float> rest{};
    SegmentLoad load{}; ///< the line loads that cover the segment
};

/// What acts at a node. The loads are factored.
struct NodeActions {
    float force = 0;    ///< the concentrated forces
    float lineLoad = 0; ///< the line loads too short to reach past the node, as one force, kN
    float moment = 0;
    float momentLeftOfHinge = 0; ///< the part of `moment` that stands left of a hinge here; the rest stands right
    Support support; ///< the type of a rigid support here, else of the first one, `Unset` without one; all springs

    float totalForce() const { return force + lineLoad; }
};

/// The bedding modulus as entered at both ends of a segment, kN/m3.
struct EnteredModuli {
    PerSet<float> start{};
    PerSet<float> end{};
};

struct ComputationModel : NodeLayout {
    std::vector<NodeActions> actions; ///< per node
    std::vector<Segment> segments;    ///< segment i lies between the nodes i and i + 1
    int setCount = 1;
    /// Per segment on given bedding, empty on soil layers. A segment beds on the modulus at its middle; where the
    /// modulus varies, the pressure at its ends is listed as k w of the one entered there.
    std::vector<EnteredModuli> enteredModuli;
};

/// Builds the computation model of a combination from a model that has its section values. On soil layers the
/// bedding is left to the settlement iteration. Throws `Stop` as `layOutNodes` does, and for supports and moments on
/// one node that the equations could not tell apart (beam/model/node_sharing.h), whether they act or not.
ComputationModel Reberp(const Model& model, LoadCaseSet cases, float loadFactor);

}

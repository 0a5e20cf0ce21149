#pragma once

#include "column/analysis/cycle.h"
#include "column/analysis/mesh.h"
#include "column/analysis/plane.h"

#include <span>
#include <vector>

namespace column {

/// What the column carries in one cycle.
struct Loading {
    std::span<const Load> loads;
    Cycle cycle = Cycle::FirstOrder;
    std::vector<float> axialForces; ///< at each point, from `Norkra`
};

/// With the signs of `OrderResult`.
struct PlanePoint {
    float moment = 0;
    float shear = 0;
    float deflection = 0; ///< the pre-deformation included
    float preDeformation = 0;
};

struct PlaneSolution {
    std::vector<PlanePoint> points;
    bool stable = true;
};

/// Solves the column in one plane with the given state of each element. Throws `SingularSegment`.
[[nodiscard]] PlaneSolution Schngr(const Mesh& mesh, const Plane& plane, const Loading& loading,
                                   std::span<const ElementState> elements);

/// The same with each element divided into `fieldsPerElement` fields of their own state, element after element. The
/// points are the ends of every field, segment after segment, so that a segment has its fields plus one.
[[nodiscard]] PlaneSolution solveFields(const Mesh& mesh, const Plane& plane, const Loading& loading,
                                        std::span<const ElementState> fields, int fieldsPerElement);

}

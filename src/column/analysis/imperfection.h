#pragma once

// The initial deflection of the column: the imperfection, and what creep adds to it.

#include "column/analysis/case_state.h"

#include <span>

namespace column {

/// Where the imperfection of a plane takes its shape from.
enum class ImperfectionShape {
    None,          ///< no imperfection was given
    FirstOrder,    ///< the first-order deflection, its largest value the amplitude
    BucklingShape, ///< the first buckling shape under the axial forces, its largest value the amplitude
    UnitLineLoad,  ///< the deflection under an even transverse load, where nothing is compressed
};

/// The shape of the imperfection in the plane of `deflection`, from the first-order results of a case. A plane that
/// the loads bend by less than 1 % of the other would otherwise stay almost straight, however slender it is, and
/// takes the shape in which it would buckle.
ImperfectionShape imperfectionShape(std::span<const ResultPoint> points, float OrderResult::*deflection,
                                    float amplitude);

/// The factor that scales the first-order deflection of a plane to the imperfection `amplitude` at its largest value,
/// so that every plane that bends is imperfect by the full amplitude towards the side the loads bend it to; 0 where
/// the plane stays straight.
float firstOrderScale(std::span<const ResultPoint> points, float OrderResult::*deflection, float amplitude);

/// Gives the elements the inclinations of a deflected `shape` (a value for each point), times `scale`.
void Ugwaus(const Mesh& mesh, std::span<const float> shape, float scale, std::span<ElementState> elements);

/// Of the two planes, the one that the first-order loads bend less; the Z-X plane where both bend alike.
const Plane& lesserPlane(std::span<const ResultPoint> points);

/// Turns the imperfection of the plane that the first-order loads bend less against that bending. Where both planes
/// are calculated and the section is not symmetric, that sense may need more steel, and only trying it shows so.
void reverseLesserPlane(CaseState& state);

/// Pre-deforms every plane that is calculated by the model's imperfection, in the shape that `imperfectionShape`
/// chooses.
void applyImperfection(CaseState& state);

/// Adds the creep of the deflection under permanent load, which the second-order results hold, to the imperfection.
void applyCreep(CaseState& state);

}

#pragma once

#include "column/analysis/results.h"
#include "column/model/model.h"
#include "column/section/shapes.h"
#include "column/section/stiffness.h"

namespace column {

/// Everything in which the two bending planes differ. What goes in is read from the model with exchanged axes
/// (`Tauyzp`); what comes out is named by the axes of the stored model. So the stored model's Z-X plane reads the
/// exchanged model's Y-X supports, offsets and loads.
struct Plane {
    PlaneCode exchangedCode; ///< the code of the exchanged model by which this plane alone is calculated

    float Supports::*displacementSupport;
    float Supports::*rotationSupport;
    float Segment::*offset;
    float section::SectionValues::*inertia;
    float section::SectionValues::*extent;
    section::AxisStiffness section::Stiffness::*stiffness;

    float Load::*component; ///< of a force, a temperature difference or a pre-deformation
    float Load::*momentComponent;
    LoadType lineLoad;
    LoadType imposedDisplacement; ///< its first value acts here, and the second value of the other imposed type
    float rotationSign;           ///< turns a moment or rotation about the model's axis into the plane's own sense

    float OrderResult::*moment;
    float OrderResult::*shear;
    float OrderResult::*deflection;
    float ResultPoint::*imperfection;
    float ResultPoint::*initialDeflection;
    CaseResult unstable;
};

/// The Z-X plane of the stored model, which is the Y-X plane of the exchanged one.
inline constexpr Plane planeZX = {.exchangedCode = PlaneCode::YX,
                                  .displacementSupport = &Supports::displacementY,
                                  .rotationSupport = &Supports::rotationZ,
                                  .offset = &Segment::offsetY,
                                  .inertia = &section::SectionValues::inertiaZ,
                                  .extent = &section::SectionValues::extentY,
                                  .stiffness = &section::Stiffness::aboutZ,
                                  .component = &Load::value1,
                                  .momentComponent = &Load::value2,
                                  .lineLoad = LoadType::LineYX,
                                  .imposedDisplacement = LoadType::ImposedY,
                                  .rotationSign = -1,
                                  .moment = &OrderResult::my,
                                  .shear = &OrderResult::qz,
                                  .deflection = &OrderResult::wz,
                                  .imperfection = &ResultPoint::imperfZ,
                                  .initialDeflection = &ResultPoint::initialZ,
                                  .unstable = CaseResult::UnstableZX};

/// The Y-X plane of the stored model, which is the Z-X plane of the exchanged one.
inline constexpr Plane planeYX = {.exchangedCode = PlaneCode::ZX,
                                  .displacementSupport = &Supports::displacementZ,
                                  .rotationSupport = &Supports::rotationY,
                                  .offset = &Segment::offsetZ,
                                  .inertia = &section::SectionValues::inertiaY,
                                  .extent = &section::SectionValues::extentZ,
                                  .stiffness = &section::Stiffness::aboutY,
                                  .component = &Load::value2,
                                  .momentComponent = &Load::value1,
                                  .lineLoad = LoadType::LineZX,
                                  .imposedDisplacement = LoadType::ImposedZ,
                                  .rotationSign = 1,
                                  .moment = &OrderResult::mz,
                                  .shear = &OrderResult::qy,
                                  .deflection = &OrderResult::wy,
                                  .imperfection = &ResultPoint::imperfY,
                                  .initialDeflection = &ResultPoint::initialY,
                                  .unstable = CaseResult::UnstableYX};

/// What the iteration keeps of an element in one plane.
struct ElementState {
    float inertia = 0;        ///< m⁴: its effective stiffness EI over the modulus of the concrete
    float addedCurvature = 0; ///< 1/m: the curvature that M/EI does not account for
    float preInclination = 0; ///< rad, from imperfection and creep
};

}

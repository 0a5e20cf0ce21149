#pragma once

#include "support/fibre_section.h"

#include <functional>
#include <optional>

namespace support {

/// A prismatic reinforced-concrete cantilever, solved by integrating the curvatures of a fibre section. It shares
/// nothing with the transfer matrices, the secant stiffnesses or the iteration that it is compared with.
struct CantileverReference {
    /// Of one direction, y or z.
    struct Bending {
        double force = 0;        ///< on the head, factored
        double eccentricity = 0; ///< of the axial load on the head
        double grossInertia = 0; ///< shapes the imperfection
    };
    struct Creep {
        double coefficient = 0;
        double permanentShare = 0; ///< of the factored loads
        /// Under permanent load, in kN/m², at a share of the height.
        std::function<double(double)> modulus;
    };
    struct Equilibrium {
        double headY = 0; ///< deflection, with imperfection and creep
        double headZ = 0;
        column::section::Forces foot;
    };

    /// The section with a steel area in cm² and a steel strength in MN/m².
    std::function<FibreSection(double steelArea, float steelStrength)> section;
    double length = 0;
    double axialLoad = 0; ///< factored, downwards
    double weight = 0;    ///< factored, downwards, per m of height
    Bending y;
    Bending z;
    double imperfection = 0;
    /// A plane that is not calculated is not imperfect either.
    bool bendsInY = true;
    bool bendsInZ = true;
    bool steelYields = false; ///< while the column bends; at its capacity it always does
    Creep creep;

    /// In the worse sense of the imperfection: where both planes bend, that of the plane that bends less is also tried
    /// against that bending, and the sense that leaves the foot the less reserve is taken. Nothing when the column
    /// finds no equilibrium in either.
    std::optional<Equilibrium> solve(double steelArea) const;
    /// With the imperfection of the plane that bends less along its first-order deflection, or against it.
    std::optional<Equilibrium> solveInSense(double steelArea, bool reversesLesser) const;

    /// The least steel, between the two bounds, with which the foot carries the forces of the deflected column.
    double requiredSteel(double low, double high) const;
};

}

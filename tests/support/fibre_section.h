#pragma once

#include "column/section/forces.h"
#include "column/section/materials.h"
#include "column/section/shapes.h"

#include <optional>
#include <vector>

namespace support {

/// ε = centre + curvatureY·z − curvatureZ·y as plain numbers, so that each curvature has the sign of its moment.
struct FibrePlane {
    double centre = 0;
    double curvatureY = 0; ///< 1/m
    double curvatureZ = 0;

    [[nodiscard]] double strainAt(double y, double z) const { return centre + curvatureY * z - curvatureZ * y; }
};

struct FibreForces {
    double n = 0;
    double my = 0;
    double mz = 0;
};

/// The yardstick for the section routines, with which it shares no calculation: it sums the stresses over strips, in
/// double precision, and searches by plain bisection and Newton steps. Give elastic steel a huge strength.
class FibreSection {
public:
    /// `steelArea` is that of all bars together, in cm².
    FibreSection(const column::section::Rectangle& shape, const column::section::Materials& materials,
                 double steelArea);
    FibreSection(const column::section::Circle& shape, const column::section::Materials& materials, double steelArea);
    FibreSection(const column::section::Polygon& shape, const column::section::Materials& materials, double steelArea);

    [[nodiscard]] FibreForces forcesUnder(const FibrePlane& plane) const;

    /// The plane in equilibrium with `load`, whatever its strains; nothing if there is none.
    [[nodiscard]] std::optional<FibrePlane> planeUnder(const column::section::Forces& load) const;

    /// The largest moment in the direction of the load's that is carried together with its axial force, divided by the
    /// safety factor. Negative when there is none.
    [[nodiscard]] double momentCapacity(const column::section::Forces& load,
                                        const column::section::StrainLimits& limits = {},
                                        const column::section::SafetyFactors& safety = {}) const;

private:
    struct Point {
        double y = 0;
        double z = 0;
        double area = 0;
    };
    struct Direction;
    struct Chord;

    void shareOut(double steelArea);
    [[nodiscard]] std::vector<double> levelsAlong(const Direction& direction) const;
    [[nodiscard]] Chord chordAt(const Direction& direction, double level) const;
    [[nodiscard]] FibreForces concreteForces(const FibrePlane& plane) const;
    [[nodiscard]] std::optional<FibreForces> ultimateState(double angle, double n,
                                                           const column::section::StrainLimits& limits,
                                                           const column::section::SafetyFactors& safety) const;

    column::section::Materials materials_;
    std::vector<Point> corners_; ///< closed and counter-clockwise; empty for a circle
    column::section::Circle circle_;
    std::vector<Point> bars_; ///< areas in m²
};

}

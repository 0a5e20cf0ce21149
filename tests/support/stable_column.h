#pragma once

// A column on its stable branch: the load factor is stepped from zero, each step is solved by Newton's method with the
// tangent stiffness of the sections, and the first step at which the tangent stops being positive definite, or
// Newton fails however short the step, is the limit. It shares nothing with the transfer matrices, the secant
// stiffnesses or the iteration of the calculation.

#include "support/fibre_section.h"

#include <array>
#include <optional>
#include <vector>

namespace support {

/// Moments of a section at a known axial force, and their tangent.
struct SectionResponse {
    double my = 0; ///< kNm, work-conjugate to FibrePlane::curvatureY
    double mz = 0;
    std::array<double, 4> tangent{}; ///< ∂(my, mz)/∂(curvatureY, curvatureZ) row by row, kNm²
    double centre = 0;               ///< strain at the centroid that balances the axial force
};

class SectionLaw {
public:
    virtual ~SectionLaw() = default;
    /// Nothing when the section cannot take `n` (kN, negative in compression) at these curvatures.
    [[nodiscard]] virtual std::optional<SectionResponse> respond(double n, double curvatureY, double curvatureZ,
                                                                 double centreGuess) const = 0;
    /// Whether the section carries these forces within its ultimate strains.
    [[nodiscard]] virtual bool carries(double n, double my, double mz) const = 0;
};

/// A section that stays elastic: EI in kNm².
class ElasticLaw : public SectionLaw {
public:
    ElasticLaw(double stiffnessY, double stiffnessZ) : stiffnessY_(stiffnessY), stiffnessZ_(stiffnessZ) {}
    [[nodiscard]] std::optional<SectionResponse> respond(double n, double curvatureY, double curvatureZ,
                                                         double centreGuess) const override;
    [[nodiscard]] bool carries(double, double, double) const override { return true; }

private:
    double stiffnessY_;
    double stiffnessZ_;
};

/// Points of a section at which strains are limited, in its centroid axes.
struct StrainPoints {
    std::vector<std::array<double, 2>> concrete; ///< the outline's extreme points
    std::vector<std::array<double, 2>> steel;    ///< the bars
};

/// A reinforced-concrete section: `bending` gives the response, `ultimate` (the steel yielding) decides what is
/// carried. A plane is carried when no concrete point is shortened by more than ε_cu, no bar is stretched by more
/// than ε_su, and a section in compression throughout is shortened by no more than 2 ‰ at 3/7 of its depth.
class ReinforcedLaw : public SectionLaw {
public:
    ReinforcedLaw(FibreSection bending, FibreSection ultimate, StrainPoints points,
                  column::section::StrainLimits limits);
    [[nodiscard]] std::optional<SectionResponse> respond(double n, double curvatureY, double curvatureZ,
                                                         double centreGuess) const override;
    [[nodiscard]] bool carries(double n, double my, double mz) const override;

private:
    [[nodiscard]] std::optional<double> balancingCentre(double n, double curvatureY, double curvatureZ,
                                                        double guess) const;

    FibreSection bending_;
    FibreSection ultimate_;
    StrainPoints points_;
    column::section::StrainLimits limits_;
};

[[nodiscard]] double largestMagnitude(const std::vector<double>& values);

/// A bar along x from the head down, bending towards y (v) and towards z (w). Loads are given for a load factor of 1.
struct StableColumn {
    /// Support values as the data set stores them: 0 free, -1 rigid, another negative value a spring of that
    /// stiffness (kN/m, kNm/rad), a positive one a coupled column that takes that much away.
    struct Node {
        double forceY = 0; ///< kN, along y
        double forceZ = 0;
        double momentY = 0; ///< kNm, work-conjugate to w' (the Z-X plane)
        double momentZ = 0; ///< kNm, work-conjugate to v' (the Y-X plane)
        double displacementY = 0;
        double displacementZ = 0;
        double rotationY = 0; ///< w', the Z-X plane
        double rotationZ = 0; ///< v', the Y-X plane
    };
    struct Element {
        double length = 0;
        const SectionLaw* law = nullptr;
        double axialTop = 0; ///< kN, negative in compression
        double axialBottom = 0;
        double initialSlopeY = 0; ///< v0' of the stress-free initial shape
        double initialSlopeZ = 0;
    };
    struct EndForces {
        double n = 0;
        double my = 0; ///< in the section's axes, as SectionLaw takes them
        double mz = 0;
    };
    struct Equilibrium {
        double loadFactor = 0; ///< the largest reached on the stable branch, at most the target
        bool carried = false;  ///< every section carries its forces (only judged at the target)
        bool reversed = false; ///< found with the imperfection of the plane that bends less turned against it
        std::vector<double> v; ///< m, at the nodes, without the initial shape
        std::vector<double> w;
        std::vector<std::array<EndForces, 2>> ends; ///< top and bottom of each element
        [[nodiscard]] bool reached(double target = 1) const { return loadFactor >= target; }
        [[nodiscard]] double largestMoment() const;
    };

    std::vector<Element> elements;
    std::vector<Node> nodes; ///< one more than elements
    bool bendsY = true;      ///< v is examined (the Y-X plane)
    bool bendsZ = true;
    bool secondOrder = true; ///< false: the axial forces do not enter

    /// Steps the load factor from 0 to `target`, halving a step that fails down to `resolution` times the target.
    [[nodiscard]] Equilibrium solve(double target = 1, double resolution = 1.0 / 2048) const;
    /// The first buckling shape in y (`alongY`) or z at the nodes, by inverse iteration on the tangent of the
    /// straight bar: K0 x = -G x' with G the part of the axial forces. Largest value 1; nothing where the axial
    /// forces do not compress it or the bar is held by nothing.
    [[nodiscard]] std::optional<std::vector<double>> bucklingShape(bool alongY) const;

private:
    struct State;
    [[nodiscard]] State straight() const;
    [[nodiscard]] bool assemble(State& state, double factor) const;
    [[nodiscard]] bool addElement(State& state, std::size_t e, double factor) const;
    void applySupports(State& state) const;
    [[nodiscard]] bool newton(State& state, double factor) const;
    [[nodiscard]] bool isFixed(int dof) const;
    [[nodiscard]] double support(int dof) const;
    void finish(State& state, double target, Equilibrium& equilibrium) const;
    [[nodiscard]] bool carriesAll(const std::vector<std::array<EndForces, 2>>& ends) const;
};

}

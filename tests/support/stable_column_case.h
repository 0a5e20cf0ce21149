#pragma once

// One load case of a column position on the stable branch: loads, own weight, imperfection and creep as the
// calculation applies them, sections from the stored data. It reads the model and nothing of the calculation.

#include "column/model/model.h"
#include "column/model/polygon.h"
#include "support/stable_column.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace support {

/// The first-order reinforcement in percent at the points of each segment, from the head down, as the results list
/// them: a segment of m elements has m + 1 points. A segment given one value has it at every point.
struct PointSteel {
    explicit PointSteel(std::vector<std::vector<double>> values) : bySegment(std::move(values)) {}
    std::vector<std::vector<double>> bySegment;
};

class StableColumnCase {
public:
    /// `firstOrderReinf` is the first-order reinforcement in percent, of each segment or at its points, which sets the
    /// stiffness of the creep cycle: each element of the model creeps with (0.6 + 0.2 ρ) times its gross stiffness, ρ
    /// being the larger at its ends (no earlier load case raises it). The reference takes the loads "V ", "H ", "M ",
    /// "LX", "LY" and "LZ", and sections of shapes R, K and P; it throws on anything else. Where both planes bend, the
    /// case is also formed with the imperfection of the plane that bends less turned against that bending, and what
    /// it carries is what the worse of the two senses carries.
    StableColumnCase(const column::ColumnModel& model, const column::Polygons& polygons, int loadCase = 0,
                     std::vector<double> firstOrderReinf = {}, int elementsPerSegment = 24);
    StableColumnCase(const column::ColumnModel& model, const column::Polygons& polygons, int loadCase,
                     PointSteel firstOrderReinf, int elementsPerSegment = 24);
    ~StableColumnCase();

    /// The equilibrium under `target` times the factored loads with each segment's reinforcement in percent, in the
    /// worse sense of the imperfection; a limit below the target is found to `resolution` times the target.
    [[nodiscard]] StableColumn::Equilibrium solve(const std::vector<double>& reinf, double target = 1,
                                                  double resolution = 1.0 / 2048) const;
    /// The equilibria under `target` times the factored loads in each sense of the imperfection with the same
    /// reinforcement: first in the sense of the first-order deflections, then, where both planes bend, with the
    /// imperfection of the plane that bends less turned against that bending.
    [[nodiscard]] std::vector<StableColumn::Equilibrium>
    solveInEachSense(const std::vector<double>& reinf, double target = 1, double resolution = 1.0 / 2048) const;
    /// The largest resultant deflection with the initial shape of the sense that `equilibrium` was found in, m.
    [[nodiscard]] double largestDeflection(const StableColumn::Equilibrium& equilibrium) const;

    /// The least factor t on `reinf` with which the factored loads are carried on the stable branch, each segment's
    /// reinforcement being t·reinf kept between `floor` and the section's maximum; found by bisection to 1 %.
    /// Nothing when the maximum does not carry them.
    [[nodiscard]] std::optional<double> leastShare(const std::vector<double>& reinf,
                                                   const std::vector<double>& floor) const;

    /// False when the creep cycle itself loses equilibrium: then there is no initial shape and nothing is carried.
    [[nodiscard]] bool hasInitialShape() const { return hasInitialShape_; }
    /// The initial deflections at the nodes of the fine mesh, m: imperfection and creep, in the sense of the
    /// first-order deflections.
    [[nodiscard]] const std::vector<double>& initialY() const { return initialY_; }
    [[nodiscard]] const std::vector<double>& initialZ() const { return initialZ_; }
    /// Gross steel area of a segment at a reinforcement, cm².
    [[nodiscard]] double steelArea(int segmentIndex, double reinf) const;

    /// A segment's section in its centroid axes.
    struct Geometry;

private:
    enum class Loading { FirstOrder, Permanent, Factored };

    StableColumnCase(const column::ColumnModel& model, const column::Polygons& polygons, int loadCase,
                     PointSteel firstOrderReinf, int elementsPerSegment, bool reversesLesser);
    [[nodiscard]] StableColumn::Equilibrium solveInOwnSense(const std::vector<double>& reinf, double target,
                                                            double resolution) const;

    [[nodiscard]] StableColumn bar(const std::vector<const SectionLaw*>& laws, Loading loading) const;
    void formInitialShape(const PointSteel& firstOrderReinf);
    void formImperfection();
    void addCreep(const PointSteel& firstOrderReinf);
    [[nodiscard]] std::vector<double> creepShares(const PointSteel& firstOrderReinf) const;
    /// One law for each element of the fine mesh, from the head down, with `shares` of the gross stiffness.
    [[nodiscard]] std::vector<std::unique_ptr<SectionLaw>> elasticLaws(const std::vector<double>& shares) const;

    const column::ColumnModel& model_;
    const column::LoadCase& loads_;
    int elementsPerSegment_;
    std::vector<std::unique_ptr<Geometry>> geometry_; ///< per segment
    std::vector<double> initialY_;
    std::vector<double> initialZ_;
    bool hasInitialShape_ = true;
    bool reversesLesser_ = false; ///< the imperfection of the plane that bends less is turned against that bending
    std::unique_ptr<StableColumnCase> reversed_; ///< this case in the other sense, where both planes bend
};

}

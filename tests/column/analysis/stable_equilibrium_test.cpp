// Columns whose design lies near the limit of their stability, against a moment-curvature solution that is loaded from
// the undeformed state and so can only find the stable equilibrium.

#include "calculated.h"
#include "cantilever_reference.h"
#include "stored_section.h"

namespace support::columns {
namespace {

/// A cantilever of B 45 with four bars, its own weight and a horizontal force on its head, calculated in the plane of
/// that force; no minimum rule of the statically required section.
struct Cantilever {
    float width = 0; ///< along y, the direction of the force
    float depth = 0;
    float length = 0;
    float vertical = 0;
    float force = 0;
    float imperfection = 0;

    ColumnPosition position(int elements = 8) const {
        Section section = rectangle(width, depth);
        section.sectionCode = 0;
        ColumnBuilder column;
        column.segment(length, section, elements).imperfection(imperfection).selfWeight().planes(PlaneCode::ZX);
        ColumnPosition position = column.vertical(vertical).horizontal(0, force).build();
        position.model.concreteStrength = 27;
        position.model.concreteModulus = 37000;
        return position;
    }

    CantileverReference reference() const {
        const ColumnPosition position = this->position();
        const CrossSection stored = Qwerte(position.model.section(1), position.polygons).value();
        return {.section =
                    [=](double area, float strength) {
                        return fibresOf(stored, {27, strength}, area);
                    },
                .length = length,
                .axialLoad = 1.75 * vertical,
                .weight = 1.75 * 25 * width * depth,
                .y = {0, 0, stored.values.inertiaZ},
                .z = {1.75 * force, 0, stored.values.inertiaY},
                .imperfection = imperfection,
                .bendsInY = false};
    }

    double steelOf(const OrderResult& result) const { return result.reinf * width * depth * 100; }
};

// Redesigned for the moments of each pass, this column settles on the far side of its stable equilibrium, with 14 cm²
// and twice the moment.
TEST(StableEquilibrium, ADesignOnTheFarSideComesBackToTheStableState) {
    const Cantilever column = {0.3f, 0.3f, 4.1f, 510, 2.37f, 0.0273f};
    const CaseResults results = calculated(column.position());
    ASSERT_EQ(results.result, CaseResult::Converged);
    const OrderResult& foot = results.points.back().secondOrder;
    const double steel = column.steelOf(foot);

    const CantileverReference reference = column.reference();
    const double required = reference.requiredSteel(2, 10);
    EXPECT_NEAR(steel, required, 0.1 * required);
    const CantileverReference::Equilibrium stable = reference.solve(std::max(steel, required)).value();
    EXPECT_WITHIN(std::abs(foot.my), stable.foot.moment(), 0.08);
}

// Loaded to its limit, this column once listed 23.8, 26.1 and 27.8 kNm with 2, 4 and 8 elements, all below its stable
// state.
TEST(StableEquilibrium, AColumnAtItsLimitListsItsStableMomentWhateverItsDivision) {
    const Cantilever column = {0.4f, 0.25f, 4.65f, 86, 1.58f, 0.031f};
    const CantileverReference reference = column.reference();
    std::vector<double> steels;
    for (const int elements : {2, 4, 8}) {
        SCOPED_TRACE(elements);
        const CaseResults results = calculated(column.position(elements));
        ASSERT_EQ(results.result, CaseResult::Converged);
        const OrderResult& foot = results.points.back().secondOrder;
        steels.push_back(column.steelOf(foot));

        // At its limit the moment grows without bound as the steel falls, so the yardstick takes a hair more steel,
        // which holds the column lower than the listed steel does.
        const CantileverReference::Equilibrium stable = reference.solve(1.005 * steels.back()).value();
        EXPECT_GT(std::abs(foot.my), 0.98 * stable.foot.moment());
        const FibreSection fibres = reference.section(steels.back(), 500);
        EXPECT_GE(fibres.momentCapacity(inStoredAxes(foot)), 0.97 * std::abs(foot.my));
    }
    EXPECT_LT(std::ranges::max(steels), 1.03 * std::ranges::min(steels));
}

// With one element the self-weight would act with the axial force of the column's middle along all of it.
TEST(StableEquilibrium, BelowItsLimitTheMomentDoesNotDependOnTheDivision) {
    const Cantilever column = {0.4f, 0.25f, 4.65f, 86, 1.2f, 0.031f};
    const CaseResults finest = calculated(column.position(8));
    const CantileverReference::Equilibrium stable =
        column.reference().solve(column.steelOf(finest.points.back().secondOrder)).value();
    for (const int elements : {2, 3, 4, 5, 6, 7, 8}) {
        const CaseResults results = calculated(column.position(elements));
        ASSERT_EQ(results.result, CaseResult::Converged) << elements;
        EXPECT_WITHIN(std::abs(results.points.back().secondOrder.my), stable.foot.moment(), 0.02) << elements;
    }
}

}
}

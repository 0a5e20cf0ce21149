// The strain state by Newton's method against a solve in double over strips, which shares no calculation with it, and
// against the search of the limit planes, which it replaces where it converges.

#include "column/section/strain_response.h"
#include "support/fibre_section.h"
#include "support/sections.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace column::section {
namespace {

using support::FibrePlane;
using support::FibreSection;
using support::RandomSections;

/// How far a response's curvature lies from the exact one, 1/m.
double curvatureError(const Response& response, const FibrePlane& exact) {
    return std::hypot(response.curvature.aboutY - exact.curvatureY, response.curvature.aboutZ - exact.curvatureZ);
}

/// Newton steps in double with central differences on the strips' own forces, far below the tolerance of their
/// solve: near a uniform state a residual of 1e-7·N leaves the curvature uncertain by a share of 1e-4.
FibrePlane polished(const FibreSection& strips, FibrePlane plane, const Forces& load, double depth) {
    using Vector = std::array<double, 3>;
    const auto residual = [&](const FibrePlane& at) {
        const support::FibreForces forces = strips.forcesUnder(at);
        return Vector{forces.n - load.n, forces.my - load.my, forces.mz - load.mz};
    };
    const auto unknown = [](FibrePlane& at, int k) -> double& {
        return k == 0 ? at.centre : k == 1 ? at.curvatureY : at.curvatureZ;
    };
    const auto det = [](const Vector& a, const Vector& b, const Vector& c) {
        return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    };
    for (int step = 0; step < 4; ++step) {
        const Vector r = residual(plane);
        std::array<Vector, 3> columns;
        for (int k = 0; k < 3; ++k) {
            const double nudge = k == 0 ? 1e-7 : 1e-7 / depth;
            FibrePlane up = plane;
            FibrePlane down = plane;
            unknown(up, k) += nudge;
            unknown(down, k) -= nudge;
            const Vector above = residual(up);
            const Vector below = residual(down);
            for (int i = 0; i < 3; ++i)
                columns[k][i] = (above[i] - below[i]) / (2 * nudge);
        }
        const auto& [a, b, c] = columns;
        const double whole = det(a, b, c);
        if (!(std::abs(whole) > 0))
            break;
        plane.centre -= det(r, b, c) / whole;
        plane.curvatureY -= det(a, r, c) / whole;
        plane.curvatureZ -= det(a, b, r) / whole;
    }
    return plane;
}

struct Drawn {
    Polygon shape;
    Materials materials;
    Forces load;
    float barScale = 1;

    [[nodiscard]] ReinforcedPolygon section() const { return {shape, materials, {}, {}, barScale}; }
    [[nodiscard]] double depth() const { return shape.values.extentY + shape.values.extentZ; }
};

/// Rectangles, and Ls, Ts, trapeziums and regular polygons; elastic and yielding steel; from tension to heavy
/// compression, centric, uniaxial and biaxial, up to beyond the capacity.
Drawn draw(RandomSections& random, int i) {
    Drawn drawn{i % 2 == 0 ? asPolygon(random.rectangle()) : random.polygon()};
    drawn.materials = StiffnessRules{.steelYields = i % 3 != 0}.appliedTo(random.materials());
    drawn.load = random.forces(drawn.shape.values, drawn.materials);
    const float percent = i % 10 == 0 ? 0.05f : random.between(0.4f, 5);
    drawn.barScale = drawn.shape.values.area * percent * 100 / totalArea(drawn.shape.bars);
    return drawn;
}

/// The state of the strips under the drawn load, polished; nothing where they find none.
std::optional<FibrePlane> exactState(const Drawn& drawn) {
    const FibreSection strips(drawn.shape, drawn.materials, totalArea(drawn.shape.bars) * drawn.barScale);
    const std::optional<FibrePlane> solved = strips.planeUnder(drawn.load);
    if (!solved)
        return std::nullopt;
    return polished(strips, *solved, drawn.load, drawn.depth());
}

/// A ten thousandth of the curvature, or a strain of 1e-6 ‰ across the section, whichever is more.
double floorOf(const FibrePlane& exact, const Drawn& drawn) {
    return std::max(1e-4 * std::hypot(exact.curvatureY, exact.curvatureZ), 1e-9 / drawn.depth());
}

// The search accepts 1 % of the moment, Newton's method a hundred thousandth; below that floor of the comparison lie
// a ten thousandth of the curvature and a strain of 1e-6 ‰ across the section, what single precision resolves.
TEST(RandomStrainStates, AreAtLeastAsCloseAsTheSearchAndOfTheSameKind) {
    RandomSections random(29);
    int compared = 0;
    int exactToTheFloor = 0;
    for (int i = 0; i < 10000; ++i) {
        SCOPED_TRACE(i);
        const Drawn drawn = draw(random, i);
        const ReinforcedPolygon section = drawn.section();
        // Every other point starts from the state it had in a pass before, under 90 % of its load.
        std::optional<StrainState> start;
        if (i % 2 == 1)
            start =
                searchedResponse(section, {0.9f * drawn.load.n, 0.9f * drawn.load.my, 0.9f * drawn.load.mz}).strains;
        const Response found = Denwpo(section, drawn.load, 0.01f, start);
        const Response searched = searchedResponse(section, drawn.load);
        ASSERT_EQ(found.kind, searched.kind);
        if (found.kind != Response::Kind::Found || drawn.load.moment() < 1)
            continue;

        const std::optional<FibrePlane> exact = exactState(drawn);
        ASSERT_TRUE(exact);
        const double floor = floorOf(*exact, drawn);
        EXPECT_LE(curvatureError(found, *exact), std::max(curvatureError(searched, *exact), floor));
        ++compared;
        exactToTheFloor += curvatureError(found, *exact) <= floor;
    }
    EXPECT_GT(compared, 7000);
    // The search reaches the floor in one case of twenty; Newton's method misses it only where it gives way to it.
    EXPECT_GE(exactToTheFloor, 0.99 * compared);
}

// The tangent check of a column searches each section again under loads a few percent from a state it knows, from
// that state's plane and derivatives. Started so, the search must end where the strips have it, as closely as from
// the uncracked state.
TEST(RandomStrainStates, FromTheSeedOfANearbyLoadAreAsClose) {
    RandomSections random(31);
    int compared = 0;
    int exactToTheFloor = 0;
    for (int i = 0; i < 4000; ++i) {
        SCOPED_TRACE(i);
        const Drawn drawn = draw(random, i);
        const ReinforcedPolygon section = drawn.section();
        const float share = i % 2 == 0 ? 0.95f : 1.05f;
        const Response near = Denwpo(section, {drawn.load.n, share * drawn.load.my, share * drawn.load.mz});
        const Response cold = Denwpo(section, drawn.load);
        if (!near.seed || cold.kind != Response::Kind::Found || !cold.seed || drawn.load.moment() < 1)
            continue;
        const Response seeded = Denwpo(section, drawn.load, 0.01f, {}, &*near.seed);
        ASSERT_EQ(seeded.kind, Response::Kind::Found);

        const std::optional<FibrePlane> exact = exactState(drawn);
        ASSERT_TRUE(exact);
        const double floor = floorOf(*exact, drawn);
        ++compared;
        exactToTheFloor += curvatureError(seeded, *exact) <= floor;
    }
    EXPECT_GT(compared, 2000);
    EXPECT_GE(exactToTheFloor, 0.99 * compared);
}

/// A bent T, symmetric about z, in a state near the load's from anywhere: the start must not show in the result, or
/// the second-order iteration could not settle; and a load mirrored about z gives the mirrored state.
TEST(StrainState, DoesNotDependOnItsStartAndMirrorsWithTheLoad) {
    const Polygon tee = centredPolygon({{-0.3f, 0},
                                        {0.3f, 0},
                                        {0.3f, 0.15f},
                                        {0.1f, 0.15f},
                                        {0.1f, 0.6f},
                                        {-0.1f, 0.6f},
                                        {-0.1f, 0.15f},
                                        {-0.3f, 0.15f},
                                        {-0.3f, 0}},
                                       {{-0.25f, 0.05f, 2}, {0.25f, 0.05f, 2}, {-0.05f, 0.55f, 3}, {0.05f, 0.55f, 3}});
    const ReinforcedPolygon section{tee, StiffnessRules{.steelYields = true}.appliedTo({}), {}, {}, 1};
    const Forces load{-900, 160, 25};
    const Response elastic = Denwpo(section, load);
    ASSERT_EQ(elastic.kind, Response::Kind::Found);

    const StrainState starts[] = {*elastic.strains,
                                  {.steel = 2, .concrete = -3, .axisAngle = 40},
                                  {.steel = -0.5f, .concrete = -0.8f, .axisAngle = -170},
                                  {.steel = 0.1f, .concrete = -0.1f, .axisAngle = 0}};
    for (const StrainState& start : starts) {
        SCOPED_TRACE(start.axisAngle);
        const Response found = Denwpo(section, load, 0.01f, start);
        ASSERT_EQ(found.kind, Response::Kind::Found);
        EXPECT_NEAR(found.curvature.aboutY, elastic.curvature.aboutY, 2e-5 * std::abs(elastic.curvature.aboutY));
        EXPECT_NEAR(found.curvature.aboutZ, elastic.curvature.aboutZ, 2e-5 * std::abs(elastic.curvature.aboutY));
    }

    const Response mirrored = Denwpo(section, {load.n, load.my, -load.mz});
    EXPECT_NEAR(mirrored.curvature.aboutY, elastic.curvature.aboutY, 1e-6 * std::abs(elastic.curvature.aboutY));
    EXPECT_NEAR(mirrored.curvature.aboutZ, -elastic.curvature.aboutZ, 1e-6 * std::abs(elastic.curvature.aboutY));
}

}
}

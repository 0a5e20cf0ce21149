#include "support/column_models.h"
#include "support/stable_branch_cases.h"
#include "support/stable_column.h"
#include "support/stable_column_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace support {
namespace {

using std::numbers::pi;

/// A prismatic bar of `count` elements under an axial force `n` (kN, negative in compression), bending in z only.
StableColumn prismatic(const SectionLaw& law, double length, int count, double n, StableColumn::Node head,
                       StableColumn::Node foot) {
    StableColumn column;
    column.bendsY = false;
    column.nodes.resize(count + 1);
    column.nodes.front() = head;
    column.nodes.back() = foot;
    for (int k = 0; k < count; ++k)
        column.elements.push_back({length / count, &law, n, n});
    return column;
}

constexpr double rigid = -1;
constexpr StableColumn::Node freeEnd{};
constexpr StableColumn::Node pinnedEnd{.displacementZ = rigid};
constexpr StableColumn::Node fixedEnd{.displacementZ = rigid, .rotationY = rigid};

TEST(StableColumn, LosesStabilityAtTheEulerLoad) {
    struct Case {
        const char* name;
        StableColumn::Node head;
        StableColumn::Node foot;
        double eulerFactor; ///< N_cr · L² / EI
    };
    const Case cases[] = {
        {"cantilever", freeEnd, fixedEnd, pi * pi / 4},
        {"pinned at both ends", pinnedEnd, pinnedEnd, pi * pi},
        {"pinned on a fixed foot", pinnedEnd, fixedEnd, 20.1907},
        {"fixed at both ends", fixedEnd, fixedEnd, 4 * pi * pi},
    };
    const ElasticLaw law(5000, 5000);
    const double length = 4;
    for (const Case& c : cases) {
        const double critical = c.eulerFactor * 5000 / (length * length);
        const StableColumn column = prismatic(law, length, 24, -2 * critical, c.head, c.foot);
        EXPECT_NEAR(column.solve().loadFactor, 0.5, 0.003) << c.name;
    }
}

TEST(StableColumn, CantileverFollowsTheSecondOrderClosedForms) {
    // With k² = P / EI, H and P on the head: w = H (tan kL - kL) / (P k), M = H tan(kL) / k. M and P on the head:
    // w = -M (sec kL - 1) / P, the foot takes M sec kL; a positive moment turns the head towards positive w', so the
    // head moves towards negative w.
    struct Case {
        const char* name;
        StableColumn::Node head;
        double (*deflection)(double p, double kL, double k);
        double (*footMoment)(double kL, double k);
    };
    constexpr double force = 3;
    constexpr double moment = 12;
    const Case cases[] = {
        {"force",
         {.forceZ = force},
         [](double p, double kL, double k) { return force * (std::tan(kL) - kL) / (p * k); },
         [](double kL, double k) { return force * std::tan(kL) / k; }},
        {"moment",
         {.momentY = moment},
         [](double p, double kL, double) { return -moment * (1 / std::cos(kL) - 1) / p; },
         [](double kL, double) { return moment / std::cos(kL); }},
    };
    const double stiffness = 8000;
    const double length = 5;
    const ElasticLaw law(stiffness, stiffness);
    for (const Case& c : cases) {
        for (const double share : {0.2, 0.6, 0.9}) {
            const double p = share * pi * pi / 4 * stiffness / (length * length);
            const StableColumn column = prismatic(law, length, 16, -p, c.head, fixedEnd);
            const StableColumn::Equilibrium equilibrium = column.solve();
            const double k = std::sqrt(p / stiffness);
            ASSERT_TRUE(equilibrium.reached()) << c.name << ' ' << share;
            const double w = c.deflection(p, k * length, k);
            const double foot = c.footMoment(k * length, k);
            EXPECT_NEAR(equilibrium.w.front(), w, 1e-3 * std::abs(w)) << c.name << ' ' << share;
            EXPECT_NEAR(std::abs(equilibrium.ends.back()[1].my), foot, 1e-3 * foot) << c.name << ' ' << share;
        }
    }
}

// A force P half-way down a column of length L on a clamped foot. Propped at the head, the prop takes 5 P / 16, the
// point under the force 5 P L / 32 and the foot 3 P L / 16 of the other sense. Held against turning at the head but
// free to sway, the rotations along the bar sum to zero: the head and the point under the force take P L / 8, the
// foot 3 P L / 8 of the other sense, and the head moves towards P by P L³ / (24 EI).
TEST(StableColumn, HoldsAHeadThatIsProppedOrKeptFromTurningInFirstOrder) {
    struct Case {
        const char* name;
        StableColumn::Node head;
        double headMoment; ///< times P L
        double middleMoment;
        double footMoment;
        double headDeflection; ///< times P L³ / EI
    };
    const Case cases[] = {
        {"propped", pinnedEnd, 0, 5.0 / 32, -3.0 / 16, 0},
        {"kept from turning", {.rotationY = rigid}, 1.0 / 8, 1.0 / 8, -3.0 / 8, 1.0 / 24},
    };
    const double stiffness = 5000;
    const double length = 4;
    const double force = 10;
    const ElasticLaw law(stiffness, stiffness);
    for (const Case& c : cases) {
        StableColumn column = prismatic(law, length, 24, 0, c.head, fixedEnd);
        column.secondOrder = false;
        column.nodes[12].forceZ = force;
        const StableColumn::Equilibrium equilibrium = column.solve();
        ASSERT_TRUE(equilibrium.reached()) << c.name;
        // The moments in the sense of the one under the force.
        const double middle = equilibrium.ends[12][0].my;
        const double sense = middle > 0 ? 1 : -1;
        const double scale = force * length;
        EXPECT_NEAR(sense * equilibrium.ends.front()[0].my, c.headMoment * scale, 1e-4 * scale) << c.name;
        EXPECT_NEAR(sense * middle, c.middleMoment * scale, 1e-4 * scale) << c.name;
        EXPECT_NEAR(sense * equilibrium.ends.back()[1].my, c.footMoment * scale, 1e-4 * scale) << c.name;
        const double deflection = force * std::pow(length, 3) / stiffness;
        EXPECT_NEAR(equilibrium.w.front(), c.headDeflection * deflection, 1e-4 * deflection) << c.name;
        EXPECT_GT(equilibrium.w[12], 0) << c.name;
    }
}

TEST(StableColumn, AmplifiesASineImperfectionBy1Over1MinusNOverNcr) {
    // The pinned column of 0.25 x 0.25 m, 8 m, E = 30 000 MN/m², under 437.5 kN with e0 = 0.027 m at mid-height:
    // M = N e0 / (1 - N / N_cr) = 16.6 kNm with N_cr = 1506 kN.
    const double stiffness = 30e6 * std::pow(0.25, 4) / 12;
    const double length = 8;
    const double n = 437.5;
    const double e0 = 0.027;
    const ElasticLaw law(stiffness, stiffness);
    StableColumn column = prismatic(law, length, 24, -n, pinnedEnd, pinnedEnd);
    const double h = length / 24;
    for (int k = 0; k < 24; ++k)
        column.elements[k].initialSlopeZ =
            e0 * (std::sin(pi * (k + 1) * h / length) - std::sin(pi * k * h / length)) / h;
    const StableColumn::Equilibrium equilibrium = column.solve();
    const double critical = pi * pi * stiffness / (length * length);
    ASSERT_TRUE(equilibrium.reached());
    EXPECT_NEAR(critical, 1506, 1);
    const double expected = n * e0 / (1 - n / critical);
    EXPECT_NEAR(expected, 16.6, 0.05);
    EXPECT_NEAR(std::abs(equilibrium.ends[11][1].my), expected, 0.005 * expected);
    EXPECT_NEAR(equilibrium.w[12], e0 * n / critical / (1 - n / critical), 0.005 * e0);
}

TEST(StableColumnCase, ShapesTheImperfectionAfterTheFirstOrderAndAddsCreep) {
    // A 4 m cantilever under H = 10 kN alone, of which 0.7 is permanent: the creep cycle bends the head by
    // 0.7 H L³ / (3 EI_c) with EI_c = (0.6 + 0.2 · 1.0) E I, and creep adds 0.8 φ / (4 - 0.4 φ) = 0.5 of that and of
    // the imperfection.
    columns::ColumnBuilder builder;
    builder.segment(4, columns::rectangle(0.3f, 0.3f)).imperfection(0.02f).creep(2).planes(column::PlaneCode::ZX);
    const columns::ColumnPosition position = builder.horizontal(0, 10).build();
    const StableColumnCase reference(position.model, position.polygons, 0, {1.0});
    const double creepStiffness = 0.8 * 30e6 * std::pow(0.3, 4) / 12;
    const double creep = 0.5 * (0.7 * 10 * 64 / (3 * creepStiffness) + 0.02);
    ASSERT_TRUE(reference.hasInitialShape());
    EXPECT_NEAR(reference.initialZ().front(), 0.02 + creep, 1e-3 * creep);
    EXPECT_NEAR(reference.initialZ().back(), 0, 1e-9);
    EXPECT_NEAR(reference.initialY().front(), 0, 1e-9);
    // Half-way down, the cubic of a cantilever under a head force: (1 - 3/2 · 1/2 + 1/2 · 1/8) of the head.
    const std::size_t middle = reference.initialZ().size() / 2;
    EXPECT_NEAR(reference.initialZ()[middle], (0.02 + creep) * 5 / 16, 1e-4);
}

// The same cantilever in two elements whose first-order steel is 0 % above and 1 % at the foot: the upper creeps
// with 0.6 E I, the lower with 0.8 E I, and the head bends by 0.7 H (L³ / 24 / 0.6 + 7 L³ / 24 / 0.8) / (E I).
TEST(StableColumnCase, CreepsWithTheFirstOrderSteelOfEachElement) {
    columns::ColumnBuilder builder;
    builder.segment(4, columns::rectangle(0.3f, 0.3f), 2).imperfection(0.02f).creep(2).planes(column::PlaneCode::ZX);
    const columns::ColumnPosition position = builder.horizontal(0, 10).build();
    const StableColumnCase reference(position.model, position.polygons, 0, PointSteel({{0, 0, 1.0}}));
    const double stiffness = 30e6 * std::pow(0.3, 4) / 12;
    const double creep = 0.5 * (0.7 * 10 * (64.0 / 24 / 0.6 + 7 * 64.0 / 24 / 0.8) / stiffness + 0.02);
    ASSERT_TRUE(reference.hasInitialShape());
    EXPECT_NEAR(reference.initialZ().front(), 0.02 + creep, 1e-3 * creep);
}

TEST(StableColumnCase, TakesAMomentOnTheHeadAsAForceOnTheEndOfTheCantilever) {
    // Without an axial force the foot of a 4 m cantilever takes M as from a force of M / 4 m on the head: a moment
    // about y as -Hz, one about z as +Hy, by the signs of the foot moments My = Hz x - M_y and Mz = -Hy x - M_z.
    const auto footUnder = [](column::LoadType type, float value1, float value2) {
        columns::ColumnBuilder builder;
        builder.segment(4, columns::rectangle(0.3f, 0.4f));
        const columns::ColumnPosition position = builder.load(type, 1, 1, value1, value2).build();
        const StableColumn::Equilibrium equilibrium = StableColumnCase(position.model, position.polygons).solve({1});
        EXPECT_TRUE(equilibrium.reached());
        return equilibrium.ends.back()[1];
    };
    using enum column::LoadType;
    const StableColumn::EndForces aboutY = footUnder(Moment, 20, 0);
    const StableColumn::EndForces alongZ = footUnder(Horizontal, 0, -5);
    const StableColumn::EndForces aboutZ = footUnder(Moment, 0, 20);
    const StableColumn::EndForces alongY = footUnder(Horizontal, 5, 0);
    EXPECT_NEAR(std::abs(aboutY.my), 20 * 1.75, 1e-3);
    EXPECT_NEAR(aboutY.my, alongZ.my, 1e-3);
    EXPECT_NEAR(std::abs(aboutZ.mz), 20 * 1.75, 1e-3);
    EXPECT_NEAR(aboutZ.mz, alongY.mz, 1e-3);
    EXPECT_NEAR(aboutY.mz, 0, 1e-6);
    EXPECT_NEAR(aboutZ.my, 0, 1e-6);
}

TEST(StableColumnCase, CarriesLineLoadsAsTheirResultants) {
    // On a cantilever of 4 m in two segments, without an axial force: q = 4 kN/m along z over the whole length gives
    // the foot q L² / 2 as a head force of 8 kN does; rising from 0 at the head to 4 kN/m at the foot, q L² / 6 as one
    // of 8 / 3 kN; along y the same as a head force along y. 10 kN/m downwards add 40 kN of axial force.
    const auto footUnder = [](column::LoadType type, float value1, float value2) {
        columns::ColumnBuilder builder;
        builder.segment(2, columns::rectangle(0.3f, 0.4f)).segment(2, columns::rectangle(0.3f, 0.4f));
        // A force on the head alone; a line load over both segments.
        const int last = type == column::LoadType::Horizontal ? 1 : 2;
        const columns::ColumnPosition position = builder.load(type, 1, last, value1, value2).build();
        const StableColumn::Equilibrium equilibrium = StableColumnCase(position.model, position.polygons).solve({1, 1});
        EXPECT_TRUE(equilibrium.reached());
        return equilibrium.ends.back()[1];
    };
    using enum column::LoadType;
    EXPECT_NEAR(footUnder(LineZX, 4, 4).my, footUnder(Horizontal, 0, 8).my, 1e-3);
    EXPECT_NEAR(footUnder(LineZX, 0, 4).my, footUnder(Horizontal, 0, 8.0f / 3).my, 1e-3);
    EXPECT_NEAR(std::abs(footUnder(LineZX, 0, 4).my), 1.75 * 4 * 16 / 6.0, 1e-3);
    EXPECT_NEAR(footUnder(LineYX, 4, 4).mz, footUnder(Horizontal, 8, 0).mz, 1e-3);
    EXPECT_NEAR(footUnder(LineAxial, 10, 10).n, -1.75 * 40, 1e-3);
}

TEST(StableColumnCase, ConfirmsTheFiguresOfTheTwoCantilevers) {
    struct Case {
        const char* name;
        columns::ColumnPosition position;
        columns::StableBranchFigures figures;
    };
    const Case cases[] = {{"square", columns::squareCantilever(), columns::squareCantileverFigures},
                          {"thin", columns::thinCantilever(), columns::thinCantileverFigures}};
    for (const Case& c : cases) {
        const StableColumnCase reference(c.position.model, c.position.polygons);
        const std::optional<double> share = reference.leastShare({0.4}, {0.4});
        ASSERT_TRUE(share) << c.name;
        EXPECT_NEAR(reference.steelArea(0, 0.4 * *share), c.figures.leastSteel,
                    c.figures.tolerance * c.figures.leastSteel)
            << c.name;
        const double reinf = c.figures.leastSteel / reference.steelArea(0, 1);
        const StableColumn::Equilibrium equilibrium = reference.solve({reinf});
        EXPECT_TRUE(equilibrium.reached() && equilibrium.carried) << c.name;
        EXPECT_NEAR(equilibrium.largestMoment(), c.figures.moment, c.figures.tolerance * c.figures.moment) << c.name;
    }
    const StableColumnCase square(cases[0].position.model, cases[0].position.polygons);
    EXPECT_NEAR(square.solve({4.0 / square.steelArea(0, 1)}).loadFactor, 0.97, 0.01);
    // Close to its limit, where the moment is most sensitive, twice the elements move it by less than 1 %.
    const double reinf = columns::squareCantileverFigures.leastSteel / square.steelArea(0, 1);
    const StableColumnCase finer(cases[0].position.model, cases[0].position.polygons, 0, {}, 48);
    EXPECT_NEAR(finer.solve({reinf}).largestMoment(), square.solve({reinf}).largestMoment(),
                0.01 * square.solve({reinf}).largestMoment());
}

TEST(StableColumnCase, BendsASymmetricSectionAlongItsAxisOfSymmetry) {
    // Loaded along the diagonal, a circle and an L of equal legs deflect along it; the circle as far as when it is
    // loaded along z alone with the same resultant and the resultant of the imperfections, e0 in each plane.
    const auto diagonal = [](auto section) {
        columns::ColumnBuilder builder;
        builder.segment(6, section).imperfection(0.04f);
        columns::ColumnPosition position = builder.selfWeight().vertical(700).horizontal(6, 6).build();
        position.model.concreteStrength = 23;
        position.model.steelStrainLimit = -5;
        return position;
    };
    const columns::ColumnPosition circle = diagonal(columns::circle(0.5f));
    const columns::ColumnPosition angle = diagonal(columns::lShape(0.6f, 0.6f, 0.25f));
    for (const columns::ColumnPosition* position : {&circle, &angle}) {
        const StableColumnCase reference(position->model, position->polygons);
        const StableColumn::Equilibrium equilibrium = reference.solve({1.5});
        ASSERT_TRUE(equilibrium.reached());
        EXPECT_GT(equilibrium.v.front(), 0.01);
        EXPECT_NEAR(equilibrium.v.front(), equilibrium.w.front(), 1e-4 * equilibrium.w.front());
        const StableColumn::EndForces& foot = equilibrium.ends.back()[1];
        EXPECT_NEAR(std::abs(foot.my), std::abs(foot.mz), 1e-4 * std::abs(foot.my));
    }
    columns::ColumnPosition alongZ = circle;
    alongZ.model.planeCode = column::PlaneCode::ZX;
    alongZ.model.imperfection = 0.04f * std::sqrt(2.0f);
    alongZ.model.loadCases[0].loads.back() = {column::LoadType::Horizontal, 1, 1, 0, 6 * std::sqrt(2.0f), 1.75f, 0.7f};
    const StableColumn::Equilibrium diagonalOne = StableColumnCase(circle.model, circle.polygons).solve({1.5});
    const StableColumn::Equilibrium straightOne = StableColumnCase(alongZ.model, alongZ.polygons).solve({1.5});
    EXPECT_NEAR(std::hypot(diagonalOne.v.front(), diagonalOne.w.front()), straightOne.w.front(),
                1e-3 * straightOne.w.front());
    EXPECT_NEAR(diagonalOne.largestMoment(), straightOne.largestMoment(), 2e-3 * straightOne.largestMoment());
}

TEST(StableColumnCase, LetsTheImperfectionActWhereTheFirstOrderShapeIsZero) {
    // Pinned, 0.25 x 0.25 m, 8 m, B 25, V = 250 kN centric, e0 = 0.027 m: the buckling shape carries e0 at
    // mid-height, and then 7.62 cm² are needed where the uncracked column alone has 16.6 kNm.
    columns::Section section = columns::rectangle(0.25f, 0.25f);
    section.sectionCode = 0;
    columns::ColumnBuilder builder;
    builder.segment(8, section).imperfection(0.027f).planes(column::PlaneCode::ZX);
    builder.head(columns::pinned).foot(columns::pinned);
    columns::ColumnPosition position = builder.vertical(250).build();
    position.model.steelStrainLimit = -5;
    const StableColumnCase reference(position.model, position.polygons);
    const std::vector<double>& shape = reference.initialZ();
    EXPECT_NEAR(shape[shape.size() / 2], 0.027, 1e-6);
    EXPECT_NEAR(shape.front(), 0, 1e-9);
    const std::optional<double> share = reference.leastShare({0.4}, {0.4});
    ASSERT_TRUE(share);
    EXPECT_NEAR(reference.steelArea(0, 0.4 * *share), 7.62, 0.15);
    EXPECT_GT(reference.solve({0.4 * *share}).largestMoment(), 16.6);

    // A cantilever buckles into e0 (1 - cos(π x / 2L)), x from the foot.
    columns::ColumnBuilder cantilever;
    cantilever.segment(8, section).imperfection(0.027f).planes(column::PlaneCode::ZX);
    const columns::ColumnPosition standing = cantilever.vertical(250).build();
    const StableColumnCase buckled(standing.model, standing.polygons);
    const std::vector<double>& bow = buckled.initialZ();
    EXPECT_NEAR(std::abs(bow.front()), 0.027, 1e-6);
    EXPECT_NEAR(bow[bow.size() / 2] / bow.front(), 1 - std::cos(pi / 4), 1e-3);
    EXPECT_NEAR(bow[bow.size() / 4] / bow.front(), 1 - std::cos(3 * pi / 8), 1e-3);
}

}
}

// Whole reinforced-concrete columns against an independent moment-curvature solution. The iteration stops at 3 % of
// stiffness, 10 % of moment and 0.1 percentage points of steel, and that sets the tolerances.

#include "calculated.h"
#include "cantilever_reference.h"
#include "column/analysis/cross_section.h"
#include "stored_section.h"

namespace support::columns {
namespace {

// One set of data from which both sides of the comparison are made: `position` for the program and
// `reference` for the independent solution. The test list fills the fields by position, so their
// order matters and a new field belongs at the end. Lengths are in m and loads in kN, without
// safety factors.
struct Cantilever {
    std::string name;
    std::variant<Section, PolygonRecord> section;
    float length = 0;
    float vertical = 0;
    float forceY = 0;
    float forceZ = 0;
    // Reaches the program as a head moment and the reference as an eccentricity of the axial load.
    float eccentricityZ = 0;
    float imperfection = 0.02f;
    float creep = 0;
    bool steelYields = false;

    // Returns a changed copy, so that it can be chained with `yielding` in the test list.
    Cantilever creeping() const {
        Cantilever column = *this;
        column.creep = 2.5f;
        return column;
    }

    Cantilever yielding() const {
        Cantilever column = *this;
        column.steelYields = true;
        return column;
    }

    // The length is a parameter because the pinned column is built from the same data at twice the
    // length.
    ColumnBuilder builder(float segmentLength) const {
        ColumnBuilder column;
        std::visit([&](const auto& shape) { column.segment(segmentLength, shape); }, section);
        column.imperfection(imperfection).creep(creep).vertical(vertical).horizontal(forceY, forceZ);
        // Both planes would each be imperfect by e0, and the comparison is with the plane that the loads bend.
        if (forceY == 0)
            column.planes(PlaneCode::ZX);
        // Negative, so that a positive eccentricity bends the column the same way as a positive
        // `forceZ`. A load of 450 kN at 0.25 m gives -112.5 kNm.
        return column.moment(-vertical * eccentricityZ, 0);
    }

    ColumnPosition position() const {
        ColumnPosition position = builder(length).build();
        // The sign alone tells the two kinds of column apart: with a negative limit the steel may
        // yield while the column bends, as `steelYields` says to the reference.
        position.model.steelStrainLimit = steelYields ? -5 : 5;
        return position;
    }

    /// Of `results` only the first-order steel is used, on which the stiffness under permanent load depends.
    CantileverReference reference(const CaseResults& results) const {
        // The points are copied into the lambda, which may be called after `results` is gone.
        // First-order steel raises the modulus: 1 % gives 3e7 x (0.6 + 0.2) = 2.4e7 kN/m².
        const auto creepModulus = [points = results.points](double height) {
            // The height is a share counted from the foot, the points are counted from the head in
            // eight steps. Between two points the lower one is taken: a height of 1/12 gives 7.33
            // and so point 8, the foot.
            const auto lower = static_cast<std::size_t>(std::ceil((1 - height) * 8));
            return 3e7 * (0.6 + 20 * points.at(lower).firstOrder.reinf / 100);
        };
        // The local variable hides the method of the same name, hence `this->`.
        const ColumnPosition position = this->position();
        const CrossSection stored = Qwerte(position.model.section(1), position.polygons).value();
        // Bending in y turns the section about z and so takes `inertiaZ`, and the other way round.
        // The reference wants factored loads, so the permanent part, 0.7 of the unfactored load,
        // becomes 0.7 / 1.75 = 0.4: of 500 kN, factored to 875, 350 kN are permanent. No weight is
        // set, which leaves the reference weightless.
        return {.section =
                    [=](double area, float strength) {
                        // Captured by value, because `stored` is a local and the reference
                        // outlives this call.
                        return fibresOf(stored, {17.5f, strength}, area);
                    },
                .length = length,
                .axialLoad = 1.75 * vertical,
                .y = {1.75 * forceY, 0, stored.values.inertiaZ},
                .z = {1.75 * forceZ, eccentricityZ, stored.values.inertiaY},
                .imperfection = imperfection,
                .bendsInY = forceY != 0,
                .steelYields = steelYields,
                .creep = {creep, 0.7 / 1.75, creepModulus}};
    }
};

// The suite takes its test names from this output, so a name must be unique and made of letters
// and digits only.
void PrintTo(const Cantilever& column, std::ostream* out) {
    *out << column.name;
}

// `section` must be a rectangle.
Section withBars(Section section, int alongY, int alongZ) {
    section.as<RectangleShape>()->barsAlongY = alongY;
    section.as<RectangleShape>()->barsAlongZ = alongZ;
    return section;
}

// Listed with 30 and with -30 kN, so that the heavier side is pulled in one test and pressed in
// the other.
PolygonRecord heavierOnOneSide() {
    PolygonRecord polygon = rectangularPolygon(0.35f, 0.5f);
    polygon.barSlots[0].area = polygon.barSlots[1].area = 3;
    return polygon;
}

class CrackedCantilever : public testing::TestWithParam<Cantilever> {};

TEST_P(CrackedCantilever, AgreesWithMomentCurvature) {
    const Cantilever& column = GetParam();
    const ColumnPosition position = column.position();
    const ColumnResults run = calculateColumn(position.model, position.polygons);
    const CaseResults& results = run.cases.front();
    ASSERT_EQ(results.result, CaseResult::Converged);
    const OrderResult& head = results.points.front().secondOrder;
    const OrderResult& foot = results.points.back().secondOrder;
    // In cm², as `reinf` is in percent: an area of 0.4 x 0.5 = 0.2 m² gives 20 cm² for each
    // percent.
    const double onePercent = run.sectionAreas.front() * 100;
    const double steel = foot.reinf * onePercent;

    const CantileverReference reference = column.reference(results);
    const double firstOrderSteel = results.points.back().firstOrder.reinf * onePercent;
    // The search halves its range seven times and returns the upper bound if nothing below it
    // suffices. That would be 1.5 times the calculated steel, and the check below then fails for
    // any steel above about 0.29 %: 0.5 r exceeds 0.15 r + 0.1.
    const double required = reference.requiredSteel(firstOrderSteel, 1.5 * steel);
    EXPECT_NEAR(steel, required, 0.1 * required + 0.1 * onePercent);

    // Where stability governs, a hair less than the required steel leaves no equilibrium to compare with. Where both
    // senses of the imperfection of the plane that bends less need the same steel, the state is that of the sense
    // the list took.
    const ResultPoint& top = results.points.front();
    // The plane with the smaller first-order deflection at the head is the one whose imperfection
    // may point either way. It is reversed when its sign differs from that of the deflection.
    const bool lesserY = std::abs(top.firstOrder.wy) < std::abs(top.firstOrder.wz);
    const bool reversed =
        lesserY ? (top.imperfY < 0) != (top.firstOrder.wy < 0) : (top.imperfZ < 0) != (top.firstOrder.wz < 0);
    // `solve` would choose the sense by itself and might choose the other one, so the sense found
    // above is imposed.
    const CantileverReference::Equilibrium expected =
        reference.solveInSense(std::max(steel, required), reversed).value();
    // A force towards positive z gives a positive `my` in the results but a negative one in the
    // reference, and this conversion brings the two together. The difference is then taken as a
    // vector, so a moment of the right size in the wrong direction fails too.
    const column::section::Forces forces = inStoredAxes(foot);
    EXPECT_LT(std::hypot(forces.my - expected.foot.my, forces.mz - expected.foot.mz), 0.08 * expected.foot.moment());
    EXPECT_LT(std::hypot(head.wy - expected.headY, head.wz - expected.headZ),
              0.15 * std::hypot(expected.headY, expected.headZ));
}

// The numbers after the section are length, vertical load, force in y, force in z and
// eccentricity. The L-shapes come with forces of both signs in y because they are not symmetric,
// so each sign is a different problem.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CrackedCantilever,
    testing::Values(
        Cantilever{"Stocky", rectangle(0.4f, 0.5f), 3, 900, 0, 60},
        Cantilever{"Slender", rectangle(0.4f, 0.4f), 6, 500, 0, 12},
        Cantilever{"WeakAxis", withBars(rectangle(0.3f, 0.6f), 2, 4), 4, 700, -15, 0},
        Cantilever{"Biaxial", withBars(rectangle(0.35f, 0.55f), 3, 4), 4.5f, 700, 9, -25},
        Cantilever{"EccentricLoad", rectangle(0.4f, 0.45f), 5, 450, 0, 0, 0.25f},
        Cantilever{"MostlyBending", rectangle(0.35f, 0.6f), 7, 120, 0, 30},
        Cantilever{"Circle", circle(0.5f), 5, 600, 9, 12}, Cantilever{"Ring", circle(0.7f, 0.45f), 8, 500, 0, 20},
        Cantilever{"Polygon", rectangularPolygon(0.35f, 0.55f), 4.5f, 700, 9, -25},
        Cantilever{"FullyCompressed", rectangle(0.4f, 0.4f), 6.3f, 700, 0, 1},
        Cantilever{"FullyCompressedPolygon", rectangularPolygon(0.4f, 0.4f), 6.3f, 700, 0, 1},
        Cantilever{"SteelOnTheTensionSide", heavierOnOneSide(), 5, 400, 0, 30},
        Cantilever{"SteelOnTheCompressionSide", heavierOnOneSide(), 5, 400, 0, -30},
        Cantilever{"LShape", lShape(0.5f, 0.7f, 0.25f), 5, 600, 12, 25},
        Cantilever{"LShapeTheOtherWay", lShape(0.5f, 0.7f, 0.25f), 5, 600, -12, 25},
        Cantilever{"LShapeAlongOneLeg", lShape(0.74f, 0.61f, 0.25f), 3.6f, 986, -41, 0.4f},
        Cantilever{"LShapeAlongTheOtherLeg", lShape(0.66f, 0.67f, 0.25f), 4.5f, 964, 0.4f, -32},
        Cantilever{"Creep", rectangle(0.4f, 0.4f), 5, 500, 0, 25}.creeping(),
        Cantilever{"CreepBiaxial", rectangle(0.35f, 0.55f), 4, 700, 15, -35}.creeping(),
        Cantilever{"CreepCircle", circle(0.5f), 4.5f, 600, 15, 20}.creeping(),
        Cantilever{"Yielding", rectangle(0.35f, 0.6f), 5, 120, 0, 42}.yielding(),
        Cantilever{"YieldingCircle", circle(0.5f), 3, 100, 0, 30}.yielding(),
        Cantilever{"YieldingLShapeWithCreep", lShape(0.5f, 0.7f, 0.25f), 4, 500, 25, 45}.creeping().yielding()),
    testing::PrintToStringParamName());

// Loaded just short of its stability limit, a column has two states of equilibrium. Designing for the moments of each
// pass may lead to the more deflected one, in which the foot is exhausted by larger moments; the result is the nearer,
// stable one.
TEST(CrackedColumn, WhereStabilityGovernsTheResultIsTheStableEquilibrium) {
    const Cantilever column = {"", rectangle(0.52f, 0.65f), 9.2f, 1185, 0, 17};
    const CaseResults results = calculated(column.position());
    ASSERT_EQ(results.result, CaseResult::Converged);
    const OrderResult& foot = results.points.back().secondOrder;
    const double onePercent = 0.52 * 0.65 * 100;
    const double steel = foot.reinf * onePercent;

    const CantileverReference reference = column.reference(results);
    // The lower bound is half the calculated steel, so a result that is too large shows as well as
    // one that is too small. The tolerance is 0.1 percentage points, here 3.38 cm², without a
    // relative part.
    const double required = reference.requiredSteel(0.5 * steel, 1.5 * steel);
    EXPECT_NEAR(steel, required, 0.1 * onePercent);
    EXPECT_WITHIN(foot.my, reference.solve(std::max(steel, required)).value().foot.moment(), 0.08);

    // w = ∫κ·x dx by Simpson's rule, with the curvatures of the strips under the reported forces
    const FibreSection fibres = reference.section(steel, 1e9f);
    // Checks the deflection against the program's own forces, without the reference's equilibrium.
    // The enormous steel strength keeps the steel from yielding, as in the reference for a column
    // that is not `yielding`.
    const double step = column.length / 8;
    double deflection = column.imperfection;
    for (int p = 1; p <= 8; ++p) {
        // The weights are 4 at odd points, 2 at even ones and 1 at the foot. The head is left out
        // because its lever arm is zero.
        const double weight = p == 8 ? 1 : 2 + 2 * (p % 2);
        const FibrePlane plane = fibres.planeUnder(inStoredAxes(results.points[p].secondOrder)).value();
        // The curvature is negative where the column bends towards positive z, so subtracting it
        // adds to the imperfection. `p * step` is the distance from the head.
        deflection -= weight * step / 3 * plane.curvatureY * p * step;
    }
    EXPECT_WITHIN(results.points.front().secondOrder.wz, deflection, 0.1);
}

TEST(CrackedColumn, YieldingSteelLetsTheColumnDeflectMore) {
    const Cantilever column = {"", circle(0.5f), 3, 100, 0, 30};
    // The margin of 3 % makes the test fail if the strain limit's sign is ignored.
    EXPECT_GT(calculated(column.yielding().position()).points.front().secondOrder.wz,
              1.03 * calculated(column.position()).points.front().secondOrder.wz);
}

TEST(CrackedColumn, APinnedColumnIsTwoCantilevers) {
    const Cantilever half = {"", rectangle(0.4f, 0.35f), 4, 600, 0, 0, 0.12f};
    // The builder already puts -72 kNm on the head. The added stub of 1 mm takes the opposite 72
    // kNm at the other end, so that the moment is constant over the 8 m, as in a cantilever under
    // an eccentric load.
    ColumnBuilder column = half.builder(2 * half.length).segment(0.001f, elasticRectangle(0.4f, 0.35f), 1);
    const CaseResults results = calculated(column.head(pinned).foot(pinned).moment(600 * 0.12f, 0, 2));
    ASSERT_EQ(results.result, CaseResult::Converged);

    // Point 4 of the eight steps is at mid-height, where the tangent stays vertical like at a
    // clamped foot.
    const OrderResult& middle = results.points[4].secondOrder;
    const auto expected = half.reference(results).solve(middle.reinf * 0.4 * 0.35 * 100).value();
    EXPECT_WITHIN(middle.my, -expected.foot.my, 0.08);
    // The cantilever's head moves away from its foot; here the ends are held and the middle moves,
    // so the sign turns.
    EXPECT_WITHIN(middle.wz, -expected.headZ, 0.15);
}

TEST(CrackedColumn, AFullyCompressedPolygonBendsLikeTheRectangle) {
    const auto footMoment = [](auto section) {
        const Cantilever column = {"", section, 6.3f, 700, 0, 1};
        return calculated(column.builder(column.length)).points.back().secondOrder.my;
    };
    const float asRectangle = footMoment(rectangle(0.4f, 0.4f));
    EXPECT_WITHIN(footMoment(rectangularPolygon(0.4f, 0.4f)), asRectangle, 0.05);
    // Without deflection the foot has 1.75 x (1 x 6.3 + 700 x 0.02) = 35.5 kNm. Requiring more
    // than twice that makes sure that the comparison above really depends on the stiffness.
    EXPECT_GT(asRectangle, 2 * 1.75 * (6.3 + 700 * 0.02));
}

TEST(CrackedColumn, ACircleDesignedToItsCapacityConverges) {
    // The design leaves the steel a hair short of the moment, so the strain search meets the ultimate state.
    for (const float vertical : {90.0f, 95.0f, 100.0f, 105.0f, 110.0f}) {
        for (const float forceZ : {28.0f, 29.0f, 30.0f, 31.0f}) {
            ColumnBuilder column;
            column.segment(3, circle(0.5f)).imperfection(0.02f).vertical(vertical).horizontal(0, forceZ);
            EXPECT_EQ(calculated(column).result, CaseResult::Converged) << vertical << " kN, " << forceZ << " kN";
        }
    }
}

TEST(CrackedColumn, CentricForcesNeedTheSteelOfTheFormulas) {
    // The section has 1500 cm², so 15 turns percent into cm². The concrete carries 2625 of the
    // 4200 kN, and the remaining 1575 kN at 42 kN/cm² need 37.5 cm², or 2.5 %.
    const ResultPoint pressed = calculated(ColumnBuilder().segment(1, rectangle(0.3f, 0.5f)).vertical(2000)).points[3];
    EXPECT_WITHIN(pressed.firstOrder.reinf * 15, (2.1 * 2000 - 1000 * 0.15 * 17.5) / 42, 1e-4);

    const CaseResults tie = calculated(ColumnBuilder().segment(4, rectangle(0.3f, 0.5f)).vertical(-600));
    EXPECT_EQ(tie.result, CaseResult::Converged);
    // In tension the steel carries everything, with a factor of 1.75 instead of 2.1: 1050 kN at 50
    // kN/cm² need 21 cm², or 1.4 %.
    EXPECT_WITHIN(tie.points[3].firstOrder.reinf * 15, 1.75 * 600 / 50, 1e-4);
    EXPECT_NEAR(std::hypot(tie.points[0].secondOrder.wy, tie.points[0].secondOrder.wz), 0, 1e-6);
}

TEST(CrackedColumn, AnImpactCaseHasNoSafetyFactors) {
    ColumnPosition position = ColumnBuilder().segment(1, rectangle(0.3f, 0.5f)).factors(1, 0).vertical(4000).build();
    position.model.loadCases[0].impactCase = 1;
    // The same formula as for the pressed column, with 1 in place of 2.1: 1375 / 42 = 32.7 cm²,
    // about 2.2 %.
    EXPECT_WITHIN(calculated(position).points[3].firstOrder.reinf * 15, (4000 - 1000 * 0.15 * 17.5) / 42, 1e-4);
}

TEST(CrackedColumn, EveryShapeKeepsItsMinimumRule) {
    for (const auto& [code, percent] : {std::pair(0, 0.0), {1, 0.5}, {2, 0.8}}) {
        for (Section section : {rectangle(0.4f, 0.4f), circle(0.45f)}) {
            // With no minimum entered, any steel must come from the rule of the section code.
            section.reinforcement()->least = 0;
            section.sectionCode = code;
            // Half of what the section carries with that steel, so half of it is statically required.
            const double area = Qwerte(section, {})->values.area;
            // For the square and 0.8 % this is 0.16 x 20860 / 2.1 = 1589 kN. Half of it, 795 kN,
            // is less than the 1333 kN that the concrete carries alone, so no steel is needed for
            // strength.
            const double capacity = area * (17500 + percent / 100 * 420000) / 2.1;
            const CaseResults results =
                calculated(ColumnBuilder().segment(1, section).vertical(static_cast<float>(capacity / 2)));
            // The minimum applies to the statically required half of the section, so 0.8 % becomes
            // 0.4 % of the whole. For code 0 the tolerance is zero too, and the steel must be
            // exactly 0.
            EXPECT_WITHIN(results.points[3].firstOrder.reinf, percent / 2, 0.04)
                << static_cast<char>(section.shapeCode());
        }
    }
}

TEST(CrackedColumn, FailuresHaveTheirCodes) {
    const auto resultOf = [](const auto& section, float length, float vertical, float forceZ) {
        ColumnBuilder column;
        return calculated(column.segment(length, section).imperfection(0.02f).vertical(vertical).horizontal(0, forceZ));
    };
    const CaseResults overloaded = resultOf(rectangle(0.3f, 0.3f), 2, 100, 150);
    EXPECT_EQ(overloaded.result, CaseResult::SectionOverloaded);
    EXPECT_EQ(overloaded.points.back().firstOrder.status, PointStatus::Overloaded);
    EXPECT_EQ(overloaded.points.back().secondOrder.reinf, 9);

    // The depth along z is 0.2 m, which gives a ninth of the inertia of the other direction,
    // 0.0004 against 0.0036 m⁴, so the column fails in the ZX plane.
    EXPECT_EQ(resultOf(rectangle(0.6f, 0.2f), 10, 400, 1).result, CaseResult::UncrackedUnstableZX);
    EXPECT_EQ(resultOf(rectangularPolygon(0.6f, 0.2f), 10, 400, 1).result, CaseResult::UncrackedUnstableZX);
    // Turned by a right angle, it fails in the YX plane although its only horizontal force acts in
    // z.
    EXPECT_EQ(resultOf(rectangularPolygon(0.2f, 0.6f), 10, 400, 1).result, CaseResult::UncrackedUnstableYX);
    EXPECT_EQ(resultOf(rectangularPolygon(0.4f, 0.4f, -0.01f), 3, 400, 20).result, CaseResult::NoSolution);

    // Stable with its gross stiffness, but not with the cracked stiffness that 1 % of steel can give it.
    Section meagre = rectangle(0.6f, 0.3f);
    *meagre.reinforcement() = {.least = 1, .most = 1};
    // Equal bounds keep the design from adding steel to regain stiffness.
    EXPECT_EQ(resultOf(meagre, 8, 800, 0.01f).result, CaseResult::UnstableZX);
}

}
}

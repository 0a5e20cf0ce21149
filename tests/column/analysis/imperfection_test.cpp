// The imperfection acts in every calculated plane, also in one that the loads leave straight.

#include "calculated.h"
#include "support/stable_column_case.h"

#include <numbers>
#include <random>

namespace support::columns {
namespace {

using std::numbers::pi;

constexpr float e0 = 0.027f;
constexpr double factor = 1.75;

Section plainRectangle(float width, float depth) {
    Section section = rectangle(width, depth);
    section.sectionCode = 0;
    return section;
}

/// N e0 / (1 - N / Ncr) of the uncracked section, its bars at ±`barDistance` transformed by Es / Ec <= 7: cracking
/// and creep only make the moment larger. `bucklingLength` is that of the Euler case.
double uncrackedMoment(double axialForce, double concreteInertia, double steelArea, double barDistance,
                       double bucklingLength) {
    const double inertia = concreteInertia + (7 - 1) * steelArea * barDistance * barDistance;
    const double eulerLoad = pi * pi * 3e7 * inertia / (bucklingLength * bucklingLength);
    return axialForce * e0 / (1 - axialForce / eulerLoad);
}

double steelArea(const ResultPoint& point, double sectionArea) {
    return point.secondOrder.reinf / 100 * sectionArea;
}

TEST(Imperfection, ACentricPinnedColumnIsImperfectInEachCalculatedPlane) {
    constexpr double length = 8, load = factor * 250;
    for (const PlaneCode planes : {PlaneCode::YX, PlaneCode::ZX, PlaneCode::Both}) {
        SCOPED_TRACE(static_cast<char>(planes));
        ColumnBuilder column = ColumnBuilder().segment(length, plainRectangle(0.25f, 0.25f)).head(pinned).foot(pinned);
        const CaseResults results = calculated(column.imperfection(e0).planes(planes).vertical(250));
        // The first buckling shape, a half sine.
        const ResultPoint& middle = results.points.at(4);
        const bool inYX = planes != PlaneCode::ZX;
        const bool inZX = planes != PlaneCode::YX;
        EXPECT_NEAR(middle.imperfY, inYX ? e0 : 0, 1e-5);
        EXPECT_NEAR(middle.imperfZ, inZX ? e0 : 0, 1e-5);
        EXPECT_NEAR(std::hypot(results.points.at(2).imperfY, results.points.at(2).imperfZ),
                    std::sin(pi / 4) * std::hypot(middle.imperfY, middle.imperfZ), 1e-4);
        if (!isProved(results.result))
            continue;
        const double moment = std::hypot(middle.secondOrder.my, middle.secondOrder.mz);
        const double bound = uncrackedMoment(load, std::pow(0.25, 4) / 12, steelArea(middle, 0.0625), 0.075, length);
        EXPECT_GT(moment, bound * (inYX && inZX ? std::sqrt(2.0) : 1));
    }
}

TEST(Imperfection, BendingInOnePlaneLeavesTheOtherImperfectToo) {
    constexpr double length = 4, load = factor * 700;
    for (const float forceZ : {0.0f, -0.01f}) {
        ColumnBuilder column =
            ColumnBuilder().segment(length, plainRectangle(0.5f, 0.25f)).imperfection(e0).creep(2.5f);
        const CaseResults results = calculated(column.vertical(700).horizontal(10, forceZ));
        const ResultPoint& head = results.points.front();
        // The stiff plane keeps the shape of its first-order deflection, the other that in which a cantilever buckles,
        // 1 - cos(pi/2 s) from the foot, towards the little that the loads bend it.
        EXPECT_NEAR(head.imperfY, e0, 1e-5);
        EXPECT_NEAR(head.imperfZ, forceZ < 0 ? -e0 : e0, 1e-5);
        EXPECT_NEAR(results.points.at(4).imperfZ, head.imperfZ * (1 - std::cos(pi / 4)), 1e-4);
        ASSERT_TRUE(isProved(results.result));
        const ResultPoint& foot = results.points.back();
        const double concreteInertia = 0.5 * std::pow(0.25, 3) / 12;
        EXPECT_GT(std::abs(foot.secondOrder.my),
                  uncrackedMoment(load, concreteInertia, steelArea(foot, 0.125), 0.075, 2 * length));
    }
}

TEST(Imperfection, EveryPlaneThatBendsTakesTheWholeAmplitude) {
    const CaseResults results = calculated(
        ColumnBuilder().segment(4, plainRectangle(0.4f, 0.4f)).imperfection(e0).vertical(300).horizontal(6, -8));
    const ResultPoint& head = results.points.front();
    EXPECT_NEAR(head.imperfY, e0, 1e-5);
    EXPECT_NEAR(head.imperfZ, -e0, 1e-5);
}

// In the shape of the first buckling mode, an imperfection grows by 1 / (1 - N / Ncr) everywhere: the closed form of
// an elastic column, whatever its supports and segments.
TEST(Imperfection, AStraightElasticColumnAmplifiesItLikeItsBucklingMode) {
    constexpr double rigidity = 3e7 * 0.0001;
    const struct {
        Supports head;
        Supports foot;
        double eulerLoads; ///< times pi² EI / L²
    } supports[] = {{freeEnd, fixedSupports, 0.25},
                    {pinned, pinned, 1},
                    {pinned, fixedSupports, 2.0457},
                    {fixedSupports, fixedSupports, 4}};
    std::mt19937 random(17);
    const auto between = [&](double low, double high) {
        return low + (high - low) * std::uniform_real_distribution<double>()(random);
    };
    Section section = elasticRectangle(0.2f, 0.2f);
    section.as<GivenValuesShape>()->inertiaY = 0.0001f;
    section.as<GivenValuesShape>()->inertiaZ = 0.01f;
    for (int trial = 0; trial < 40; ++trial) {
        const auto& [head, foot, eulerLoads] = supports[trial % 4];
        // Fine enough that the chords of the elements follow the mode within 1 %.
        const int segments = 2 + trial / 4 % 2;
        const double length = between(3, 10);
        const double share = between(0.05, 0.9);
        const auto amplitude = static_cast<float>(between(0.005, 0.05));
        ColumnBuilder column;
        for (int s = 0; s < segments; ++s)
            column.segment(static_cast<float>(length / segments), section);
        const double load = share * eulerLoads * pi * pi * rigidity / (length * length);
        column.head(head).foot(foot).imperfection(amplitude).factors(1, 0).vertical(static_cast<float>(load));
        const CaseResults results = calculated(column.horizontal(0.001f, 0));
        SCOPED_TRACE(testing::Message() << trial << ": " << segments << " segments, N / Ncr = " << share);

        ASSERT_EQ(results.result, CaseResult::Converged);
        double largest = 0;
        double deflected = 0;
        for (const ResultPoint& point : results.points) {
            largest = std::max(largest, std::abs(double{point.imperfZ}));
            deflected = std::max(deflected, std::abs(double{point.secondOrder.wz}));
        }
        EXPECT_NEAR(largest, amplitude, 1e-6);
        EXPECT_WITHIN(deflected, amplitude / (1 - share), 0.02);
    }
}

/// The steel that the program lists for a one-segment column, cm², and the least with which the independent stable
/// branch carries the same column, imperfect in the worse sense.
struct SteelAgainstReference {
    double listed = 0;
    double reference = 0;
};

SteelAgainstReference steelAgainstReference(const ColumnPosition& position) {
    const CaseResults results = calculated(position);
    EXPECT_TRUE(isProved(results.result));
    double steel = 0;
    double firstOrder = 0;
    for (const ResultPoint& point : results.points) {
        steel = std::max<double>(steel, point.secondOrder.reinf);
        firstOrder = std::max<double>(firstOrder, point.firstOrder.reinf);
    }
    const StableColumnCase reference(position.model, position.polygons, 0, {firstOrder});
    const double floor = std::max<double>(position.model.sections.front().limits().least, firstOrder);
    const std::optional<double> share = reference.leastShare({steel}, {floor});
    EXPECT_TRUE(share);
    return {reference.steelArea(0, steel), reference.steelArea(0, steel * share.value_or(0))};
}

// A slight load across the weak plane of a column bent in its strong plane adds to what the weak plane's own
// imperfection bends it; the steel never falls, and each agrees with the stable branch.
TEST(Imperfection, ALoadAcrossTheWeakPlaneNeverLowersTheSteel) {
    double before = 0;
    for (const float forceZ : {0.0f, 0.2f, 0.5f, 2.0f}) {
        SCOPED_TRACE(forceZ);
        ColumnBuilder column = ColumnBuilder().segment(4, plainRectangle(0.5f, 0.25f)).imperfection(e0).creep(2.5f);
        const SteelAgainstReference steel = steelAgainstReference(column.vertical(700).horizontal(10, forceZ).build());
        EXPECT_WITHIN(steel.listed, steel.reference, 0.03);
        EXPECT_GE(steel.listed, 0.99 * before);
        before = steel.listed;
    }
}

// Under a slight load across its weak plane, an L bent in its strong plane needs the most steel with the weak
// plane's imperfection against the way that load bends it; the list takes that sense.
TEST(Imperfection, AnUnsymmetricSectionTakesTheUnfavourableSense) {
    const ColumnPosition position = angleCantilever();
    const SteelAgainstReference steel = steelAgainstReference(position);
    EXPECT_WITHIN(steel.listed, steel.reference, 0.03);
    const CaseResults results = calculated(position);
    const ResultPoint& head = results.points.front();
    EXPECT_LT(head.firstOrder.wz, 0);
    EXPECT_NEAR(head.imperfZ, 0.0607, 1e-5);
}

}
}

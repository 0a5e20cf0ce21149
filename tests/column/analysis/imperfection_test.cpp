// The imperfection acts in every calculated plane, also in one that the loads leave straight.

#include "calculated.h"

#include <numbers>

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

/// N e0 / (1 - N / Ncr) with the gross section: cracking and creep can only make the moment larger.
double uncrackedMoment(double axialForce, double eulerLoad) {
    return axialForce * e0 / (1 - axialForce / eulerLoad);
}

TEST(Imperfection, ACentricPinnedColumnIsImperfectInEachCalculatedPlane) {
    constexpr double length = 8, load = factor * 250;
    constexpr double eulerLoad = pi * pi * 3e7 * 0.25 * 0.25 * 0.25 * 0.25 / 12 / (length * length); // 1506 kN
    // Under an even load a pinned beam deflects as 16/5 (s - 2 s³ + s⁴) times its largest value.
    constexpr double quarter = 16.0 / 5 * (0.25 - 2 * 0.25 * 0.25 * 0.25 + 0.25 * 0.25 * 0.25 * 0.25);
    for (const PlaneCode planes : {PlaneCode::YX, PlaneCode::ZX, PlaneCode::Both}) {
        SCOPED_TRACE(static_cast<int>(planes));
        ColumnBuilder column = ColumnBuilder().segment(length, plainRectangle(0.25f, 0.25f)).head(pinned).foot(pinned);
        const CaseResults results = calculated(column.imperfection(e0).planes(planes).vertical(250));
        const ResultPoint& middle = results.points.at(4);
        const bool inYX = planes != PlaneCode::ZX;
        const bool inZX = planes != PlaneCode::YX;
        EXPECT_NEAR(middle.imperfY, inYX ? e0 : 0, 1e-5);
        EXPECT_NEAR(middle.imperfZ, inZX ? e0 : 0, 1e-5);
        EXPECT_NEAR(std::hypot(results.points.at(2).imperfY, results.points.at(2).imperfZ),
                    quarter * std::hypot(middle.imperfY, middle.imperfZ), 1e-5);
        const double moment = std::hypot(middle.secondOrder.my, middle.secondOrder.mz);
        EXPECT_GT(moment, uncrackedMoment(load, eulerLoad) * (inYX && inZX ? std::sqrt(2.0) : 1));
        EXPECT_GT(middle.secondOrder.reinf, middle.firstOrder.reinf);
    }
}

TEST(Imperfection, BendingInOnePlaneLeavesTheOtherImperfectToo) {
    constexpr double length = 4, load = factor * 700;
    constexpr double eulerLoad = pi * pi * 3e7 * 0.5 * 0.25 * 0.25 * 0.25 / 12 / (4 * length * length); // 3012 kN
    ColumnBuilder column = ColumnBuilder().segment(length, plainRectangle(0.5f, 0.25f)).imperfection(e0).creep(2.5f);
    for (const float forceZ : {0.0f, -0.01f}) {
        const CaseResults results = calculated(column.vertical(700).horizontal(10, forceZ));
        const ResultPoint& head = results.points.front();
        // The stiff plane keeps the shape of its first-order deflection, the other that of a cantilever under an even
        // load, 6 s² - 4 s³ + s⁴ over 3 from the foot, towards the little that the loads bend it.
        EXPECT_NEAR(head.imperfY, e0, 1e-5);
        EXPECT_NEAR(head.imperfZ, forceZ < 0 ? -e0 : e0, 1e-5);
        EXPECT_NEAR(results.points.at(4).imperfZ, head.imperfZ * (6 * 0.25 - 4 * 0.125 + 0.0625) / 3, 1e-5);
        EXPECT_GT(std::abs(results.points.back().secondOrder.my), uncrackedMoment(load, eulerLoad));
    }
}

TEST(Imperfection, PlanesThatBothBendShareTheAmplitude) {
    const CaseResults results = calculated(
        ColumnBuilder().segment(4, plainRectangle(0.4f, 0.4f)).imperfection(e0).vertical(300).horizontal(6, 8));
    const ResultPoint& head = results.points.front();
    EXPECT_NEAR(head.imperfY, e0 * 0.6, 1e-5);
    EXPECT_NEAR(head.imperfZ, e0 * 0.8, 1e-5);
}

}
}

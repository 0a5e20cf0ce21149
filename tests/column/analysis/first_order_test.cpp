// Elastic columns in first order against the closed forms of beam theory. The section is twice as deep as it is wide
// and the loads differ between the planes, so that no mix-up of axes or signs can pass.

#include "calculated.h"

namespace support::columns {
namespace {

constexpr float width = 0.3f;
constexpr float depth = 0.6f;
// Bending along y takes the width cubed: 3e7 * 0.6 * 0.3³ / 12 = 40500 kNm². Along z it is 162000,
// four times as much, so a swapped axis misses by far.
constexpr double rigidityYX = 3e7 * depth * width * width * width / 12;
constexpr double rigidityZX = 3e7 * width * depth * depth * depth / 12;
constexpr double length = 6;
constexpr double tolerance = 1e-5;

// However many segments there are, they share the same 6 m, so one closed form holds for every
// count.
ColumnBuilder elasticColumn(int segments = 1) {
    ColumnBuilder column;
    for (int s = 0; s < segments; ++s)
        column.segment(static_cast<float>(length / segments), elasticRectangle(width, depth));
    return column;
}

// The reference points into `results`, which has to outlive it.
const OrderResult& atHead(const CaseResults& results) {
    return results.points.front().firstOrder;
}

const OrderResult& atFoot(const CaseResults& results) {
    return results.points.back().firstOrder;
}

TEST(FirstOrder, ForceOnTheHeadOfACantilever) {
    for (const int segments : {1, 2, 16}) {
        const CaseResults results = calculated(elasticColumn(segments).horizontal(10, 25));
        EXPECT_EQ(results.result, CaseResult::Converged);
        // A force along +y gives a negative mz at the foot (-60 kNm), one along +z a positive my
        // (150 kNm).
        EXPECT_WITHIN(atFoot(results).mz, -10 * length, tolerance);
        EXPECT_WITHIN(atFoot(results).my, 25 * length, tolerance);
        EXPECT_WITHIN(atFoot(results).qy, -10, tolerance);
        EXPECT_WITHIN(atFoot(results).qz, -25, tolerance);
        EXPECT_WITHIN(atHead(results).wy, 10 * std::pow(length, 3) / (3 * rigidityYX), tolerance);
        EXPECT_WITHIN(atHead(results).wz, 25 * std::pow(length, 3) / (3 * rigidityZX), tolerance);
        EXPECT_EQ(atFoot(results).reinf, noDesign);
    }
}

TEST(FirstOrder, MomentOnTheHeadOfACantilever) {
    // The first value turns about y and so bends towards -z, the second turns about z and bends
    // towards +y.
    const CaseResults results = calculated(elasticColumn().moment(30, 12));
    EXPECT_WITHIN(atFoot(results).my, -30, tolerance);
    EXPECT_WITHIN(atFoot(results).mz, -12, tolerance);
    EXPECT_WITHIN(atHead(results).wz, -30 * length * length / (2 * rigidityZX), tolerance);
    EXPECT_WITHIN(atHead(results).wy, 12 * length * length / (2 * rigidityYX), tolerance);
}

TEST(FirstOrder, OnlyTheChosenPlaneIsCalculated) {
    // Held by value: the reference from atFoot would dangle once the temporary results end with
    // this statement.
    const OrderResult inYX = atFoot(calculated(elasticColumn().planes(PlaneCode::YX).horizontal(10, 25)));
    const OrderResult inZX = atFoot(calculated(elasticColumn().planes(PlaneCode::ZX).horizontal(10, 25)));
    EXPECT_WITHIN(inYX.mz, -10 * length, tolerance);
    // Exactly zero, not merely small: the 25 kN across the plane left out must leave no trace.
    EXPECT_EQ(inYX.my, 0);
    EXPECT_WITHIN(inZX.my, 25 * length, tolerance);
    EXPECT_EQ(inZX.mz, 0);
}

TEST(FirstOrder, UniformLoadOnAPinnedAndOnAProppedSpan) {
    ColumnBuilder column = elasticColumn();
    // The fourth foot value is the rotation in the YX plane. Zero frees it, so that plane spans
    // between two hinges while ZX stays clamped at the foot and propped at the head.
    column.head(pinned).foot({rigidSupport, rigidSupport, rigidSupport, 0});
    const CaseResults results =
        calculated(column.load(LoadType::LineYX, 1, 1, 4, 4).load(LoadType::LineZX, 1, 1, 9, 9));
    // Eight divisions to a segment put point 4 at midspan.
    EXPECT_WITHIN(results.points[4].firstOrder.wy, 5 * 4 * std::pow(length, 4) / (384 * rigidityYX), tolerance);
    EXPECT_WITHIN(atHead(results).qz, 3 * 9 * length / 8, tolerance);
    EXPECT_WITHIN(atFoot(results).my, 9 * length * length / 8, tolerance);
}

TEST(FirstOrder, TrapezoidsRunAcrossUnequalSegments) {
    const Section section = elasticRectangle(width, depth);
    ColumnBuilder column;
    // The last arguments set the divisions. A joint has a point on either side, so the segments
    // take points 0-2, 3-6, 7-12 and 13-14.
    column.segment(1, section, 2).segment(2, section, 3).segment(3.5f, section, 5).segment(0.5f, section, 1);
    column.load(LoadType::LineZX, 2, 3, 2, 8).load(LoadType::LineAxial, 2, 3, 10, 32).selfWeight();
    // Puts 100 kN on top of segment 3 and again on top of segment 4, hence 200 at the foot.
    column.load(LoadType::Vertical, 3, 4, 0, 100);
    const CaseResults results = calculated(column);

    const double weight = 25 * width * depth;
    // The load ends 0.5 m above the foot. Its uniform part gives 11 * 3.25 = 35.75 and its
    // triangle, heavier below, 16.5 * 2.333 = 38.5, together 74.25 kNm.
    EXPECT_WITHIN(atFoot(results).my, 2 * 5.5 * (5.5 / 2 + 0.5) + 6 * 5.5 / 2 * (5.5 / 3 + 0.5), tolerance);
    EXPECT_WITHIN(atFoot(results).n, -(21 * 5.5 + 7 * weight + 200), tolerance);
    // After 2 of its 5.5 m the axial load has grown from 10 to 18 kN/m, 14 on average. With 3 m of
    // own weight at 4.5 kN/m that makes -41.5 kN.
    const double aboveSecondJoint = -(14 * 2 + 3 * weight);
    EXPECT_WITHIN(results.points[6].firstOrder.n, aboveSecondJoint, tolerance);
    EXPECT_WITHIN(results.points[7].firstOrder.n, aboveSecondJoint - 100, tolerance);
}

TEST(FirstOrder, SpringsAndCoupledColumns) {
    ColumnBuilder column = elasticColumn();
    // A negative value is a spring that holds; the positive 300 at the head pushes along with the
    // deflection and takes from the stiffness: 2250 - 300 = 1950 kN/m, so wz = 25 / 1950.
    column.foot({-5000, rigidSupport, rigidSupport, -20000}).head({.displacementZ = 300});
    const CaseResults results = calculated(column.horizontal(10, 25));
    const double bending = std::pow(length, 3) / (3 * rigidityYX);
    EXPECT_WITHIN(atHead(results).wy, 10 * (bending + length * length / 20000 + 1.0 / 5000), tolerance);
    EXPECT_WITHIN(atHead(results).wz, 25 / (3 * rigidityZX / std::pow(length, 3) - 300), tolerance);
}

// A cantilever is free to follow the curvature, temperature difference times 1e-5 over the
// section's height, so no moment may arise.
TEST(FirstOrder, TemperatureBendsWithoutForces) {
    const CaseResults results = calculated(elasticColumn().load(LoadType::Temperature, 1, 1, 20, 30));
    EXPECT_WITHIN(atHead(results).wy, -1e-5 * 20 * length * length / (2 * width), tolerance);
    EXPECT_WITHIN(atHead(results).wz, -1e-5 * 30 * length * length / (2 * depth), tolerance);
    EXPECT_NEAR(atFoot(results).my, 0, 1e-4);
}

TEST(FirstOrder, ImposedDisplacementsOfAProppedHead) {
    ColumnBuilder column = elasticColumn().head(pinned);
    const CaseResults results =
        calculated(column.load(LoadType::ImposedY, 1, 1, 0.01f, 0).load(LoadType::ImposedZ, 1, 1, 0.02f, 0));
    EXPECT_WITHIN(atHead(results).wy, 0.01, tolerance);
    // Holding the head 0.01 m aside costs 3 EI w / L² = 33.75 kNm at the clamped foot.
    EXPECT_WITHIN(atFoot(results).mz, -3 * rigidityYX * 0.01 / (length * length), tolerance);
    EXPECT_WITHIN(atFoot(results).my, 3 * rigidityZX * 0.02 / (length * length), tolerance);
}

// Sixteen segments have 17 nodes, the last being the foot. Turning it swings the straight column
// as a whole, so the head moves by angle times length. The rotation of ImposedY is about y and
// therefore shows in wz.
TEST(FirstOrder, ImposedRotationsAtTheSeventeenthNodeTurnLikeTheMoments) {
    ColumnBuilder column = elasticColumn(16);
    const CaseResults results =
        calculated(column.load(LoadType::ImposedY, 17, 17, 0, 0.001f).load(LoadType::ImposedZ, 17, 17, 0, 0.003f));
    EXPECT_WITHIN(atHead(results).wz, -0.001 * length, tolerance);
    EXPECT_WITHIN(atHead(results).wy, 0.003 * length, tolerance);
}

TEST(FirstOrder, AnOffsetPutsTheUpperLoadOffCentre) {
    const Section section = elasticRectangle(width, depth);
    const CaseResults results =
        calculated(ColumnBuilder().segment(2, section).offset(0.05f, 0.2f).segment(4, section).vertical(500));
    // Point 8 is the last of the upper segment, still above the offset, where the load is centric.
    EXPECT_NEAR(results.points[8].firstOrder.my, 0, 1e-4);
    EXPECT_WITHIN(atFoot(results).my, -500 * 0.2, tolerance);
    EXPECT_WITHIN(atFoot(results).mz, 500 * 0.05, tolerance);
}

TEST(FirstOrder, PolygonsStandOnEachOtherByTheirFirstCorners) {
    ColumnBuilder column;
    // With the first corners aligned, the centroids at (0.15, 0.15) and (0.2, 0.35) differ as if
    // by offset(0.05, 0.2), and the moments take the same signs as there.
    column.segment(2, rectangularPolygon(0.3f, 0.3f)).segment(3, rectangularPolygon(0.4f, 0.7f)).vertical(200);
    const OrderResult foot = atFoot(calculated(column));
    // The upper centroid lies 0.05 and 0.2 to the negative side of the lower one.
    EXPECT_WITHIN(foot.my, -200 * 0.2, tolerance);
    EXPECT_WITHIN(foot.mz, 200 * 0.05, tolerance);
}

TEST(FirstOrder, AShortStiffSegmentCostsNoAccuracy) {
    // Bending stiffness goes with I / L³: at 0.05 m the upper segment is about 11.4 * 160³, some
    // 47 million times as stiff as the lower, more than the 24 bits of a float can resolve side by
    // side. The foot moment follows from statics alone, so lost digits show in it.
    for (const float corbel : {0.05f, 0.1f, 0.2f, 0.3f}) {
        ColumnBuilder column;
        column.segment(corbel, elasticRectangle(0.4f, 0.9f), 1).segment(8, elasticRectangle(0.4f, 0.4f));
        const CaseResults results = calculated(column.horizontal(0, 10));
        EXPECT_EQ(results.result, CaseResult::Converged) << corbel;
        EXPECT_WITHIN(atFoot(results).my, 10 * (8 + corbel), tolerance) << corbel;
    }
}

}
}

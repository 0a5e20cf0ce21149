/*
 * Checks the values derived from section outlines, the verdict on whether the bars lie in the
 * concrete, and the angle function against figures worked out by hand. Outlines pass through
 * centredPolygon, which moves corners and bars to the centroid, so bar positions are given in the
 * outline's own coordinates. The cases need no fixture and share no state.
 */
#include "column/section/direction.h"
#include "column/section/shapes.h"
#include "support/sections.h"

#include <gtest/gtest.h>

namespace column::section {
namespace {

TEST(SectionValues, OfAnLAreThoseOfItsTwoRectangles) {
    // Legs 0.6 × 0.25 and 0.25 × 0.55, whose centres lie 0.175 and 0.4 apart
    const double foot = 0.6 * 0.25;
    const double stem = 0.25 * 0.55;
    // Two parts contribute foot·a² + stem·b² about their common centroid, which equals this
    // reduced area times the square of their distance: 0.15 · 0.1375 / 0.2875 = 0.0717.
    const double reduced = foot * stem / (foot + stem);
    const SectionValues values = support::lSection(0.6f, 0.8f).values;
    EXPECT_NEAR(values.area, foot + stem, 1e-6);
    EXPECT_NEAR(values.inertiaY, (foot * 0.25 * 0.25 + stem * 0.55 * 0.55) / 12 + reduced * 0.4 * 0.4, 1e-7);
    EXPECT_NEAR(values.inertiaZ, (foot * 0.6 * 0.6 + stem * 0.25 * 0.25) / 12 + reduced * 0.175 * 0.175, 1e-7);
    EXPECT_NEAR(values.productOfInertia, -reduced * 0.4 * 0.175, 1e-7);
    EXPECT_NEAR(values.extentY, 0.6, 1e-6);
    EXPECT_NEAR(values.extentZ, 0.8, 1e-6);
}

TEST(SectionValues, DoNotDependOnOriginOrSenseOfTheOutline) {
    // The last corner, {9, 9}, must not count: the area stays 0.3 · 0.5 = 0.15. The centroid is
    // (1.15, 2.25), so the bar at (1.05, 2.05) moves to (-0.1, -0.2).
    const Polygon clockwise = centredPolygon({{1, 2}, {1, 2.5f}, {1.3f, 2.5f}, {1.3f, 2}, {9, 9}}, {{1.05f, 2.05f, 1}});
    EXPECT_TRUE(clockwise.sound);
    EXPECT_NEAR(clockwise.bars[0].y, -0.1, 1e-5);
    EXPECT_NEAR(clockwise.bars[0].z, -0.2, 1e-5);
    for (const SectionValues& values : {clockwise.values, grossValues(Rectangle{0.3f, 0.5f})}) {
        EXPECT_NEAR(values.area, 0.15, 1e-6);
        EXPECT_NEAR(values.inertiaY, 0.003125, 1e-7);
        EXPECT_NEAR(values.inertiaZ, 0.001125, 1e-7);
    }
}

TEST(Polygon, IsSoundOnlyWithEveryBarInTheConcrete) {
    // A hollow square, cut open along z = 0.5 on the right
    const std::vector<Corner> box{
        {1, 0.5f},    {1, 1},       {0, 1},       {0, 0},       {1, 0},       {1, 0.5f}, {0.8f, 0.5f},
        {0.8f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.5f}, {}};
    const struct {
        const char* where;
        Bar bar;
        bool sound;
    } cases[] = {{"in the wall", {0.1f, 0.1f, 1}, true},  {"on the seam", {0.9f, 0.5f, 1}, true},
                 {"in the hole", {0.5f, 0.5f, 1}, false}, {"on the outline", {0, 0.3f, 1}, false},
                 {"on a corner", {1, 1, 1}, false},       {"outside", {1.1f, 0.3f, 1}, false},
                 {"without area", {0.1f, 0.1f, 0}, false}};
    // The seam is run through twice, once each way, so a bar on it has concrete on both sides,
    // unlike one on the outer edge.
    for (const auto& [where, bar, sound] : cases)
        EXPECT_EQ(centredPolygon(box, {bar}).sound, sound) << where;
    // An outline without bars is not sound either.
    EXPECT_FALSE(centredPolygon(box, {}).sound);
    EXPECT_EQ(centredPolygon({{0, 0}, {1, 1}, {2, 2}, {}}, {}).values.area, 0);
}

TEST(Fnatan, CoversAllQuadrantsAndAxes) {
    const struct {
        float y, x, degrees;
    } cases[] = {{0, 0, 0},    {0, 2, 0},        {1, 1, 45},     {1, 0, 90},  {1, -1, 135},
                 {0, -1, 180}, {-0.0f, -1, 180}, {-1, -1, -135}, {-1, 0, -90}};
    // A negative zero before a negative x must give 180, where std::atan2 would give the
    // equivalent of -180.
    for (const auto& [y, x, degrees] : cases)
        EXPECT_NEAR(Fnatan(y, x), degrees, 1e-4) << y << ", " << x;
}

}
}

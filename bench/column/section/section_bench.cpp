/*
 * Times the design and the stiffness of reinforced sections, and the polygon resultants of single
 * planes. The cases share the constant materials, rules, shapes and forces below, so that times of
 * different shapes rest on the same input where a case sets no forces of its own.
 */
#include "column/section/design.h"
#include "column/section/polygon_resultants.h"
#include "column/section/stiffness.h"
#include "support/sections.h"

#include <benchmark/benchmark.h>

namespace column::section {
namespace {

const Materials materials;
const DesignRules firstOrder{.safety = {1.75f, 2.1f}, .minimum = MinimumRule::EightTenthsPercent};
const Rectangle rectangle = support::fourBarRectangle(0.3f, 0.5f);
const Circle circle{0.25f, 0, 0.2f};
const Polygon polygon = support::lSection();
const Forces biaxial{-900, 130, 45};

// The trial call ahead of the loop shows whether the design succeeds at all, so that the timed
// loop holds nothing but the calculation.
void designOf(benchmark::State& state, auto calculate) {
    if (!calculate().succeeded())
        state.SkipWithError("the design failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate());
}

// As in designOf, the status is checked once outside the timed loop.
void stiffnessOf(benchmark::State& state, auto calculate) {
    if (calculate().status != StiffnessStatus::Found)
        state.SkipWithError("no strain state was found");
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate());
}

/// The planes of one angle at a run of depths, as a search for the axial force takes them: the unit that every design
/// and stiffness of a rectangle or a polygon is made of.
void planesOf(benchmark::State& state, const Polygon& shape) {
    const ReinforcedPolygon section{shape, materials};
    TurnedPolygon turned;
    // The polygon is turned once, before the loop, because all planes share the angle of 30. The
    // time therefore covers the resultants without the turning.
    turned.turn(shape, 30);
    float depthRatio = 0.05f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(polygonResultants(section, {.angle = 30, .depthRatio = depthRatio}, turned));
        // The depth grows by 1 % a pass, from 0.05 until it reaches 3 after about 410 passes, and
        // then starts again. The time is thus a mean over shallow and deep planes.
        depthRatio = depthRatio < 3 ? depthRatio * 1.01f : 0.05f;
    }
}

BENCHMARK_CAPTURE(planesOf, rectangle, asPolygon(rectangle))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(planesOf, lSection, polygon)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(designOf, biaxialRectangle, [] { return Rechtk(rectangle, materials, firstOrder, biaxial); });
BENCHMARK_CAPTURE(designOf, rectangleAtTheMinimum, [] {
    return Rechtk(rectangle, materials, firstOrder, {-400, 20, 15});
});
BENCHMARK_CAPTURE(designOf, circle, [] { return Kreisr(circle, materials, firstOrder, biaxial); });
BENCHMARK_CAPTURE(designOf, lSection, [] { return Polyp(polygon, materials, firstOrder, {-1500, 400, 200}); });
// Only the first force is given; the other two keep their defaults.
BENCHMARK_CAPTURE(designOf, centricTieOfLSection, [] { return Polyp(polygon, materials, firstOrder, {500}); });
BENCHMARK_CAPTURE(stiffnessOf, rectangle, [] { return Steirp(rectangle, materials, {}, biaxial, 2); });
BENCHMARK_CAPTURE(stiffnessOf, circle, [] { return Steikr(circle, materials, {}, biaxial, 2); });
BENCHMARK_CAPTURE(stiffnessOf, lSection, [] { return Steirp(polygon, materials, {}, biaxial, 2); });

}
}

/*
 * Builds cross-sections with bars, some of fixed shape and some drawn at random, with materials,
 * rules and forces to match. All random values come from one engine through between and upTo, so
 * adding, dropping or reordering a draw changes every later one.
 */
#include "support/sections.h"

#include "base/numbers.h"

#include <array>

namespace support {
namespace {

using namespace column::section;

constexpr float cover = 0.05f;

Polygon tSection(float width, float depth) {
    const float flange = width / 2;
    const float web = 0.12f;
    // The flange is 0.2 deep and the web 0.24 wide. Width 1 and depth 0.5 give a neck at 0.3 and
    // bars at (±0.07, 0.05) and (±0.45, 0.45).
    const float neck = depth - 0.2f;
    std::vector<Bar> bars;
    for (const float side : {-1.0f, 1.0f}) {
        bars.push_back({side * (web - cover), cover, 3});
        bars.push_back({side * (flange - cover), depth - cover, 2});
    }
    return centredPolygon({{-web, 0},
                           {web, 0},
                           {web, neck},
                           {flange, neck},
                           {flange, depth},
                           {-flange, depth},
                           {-flange, neck},
                           {-web, neck},
                           {}},
                          bars);
}

/// A convex outline round the origin, with a bar on the way to each corner.
Polygon withCornerBars(std::vector<Corner> corners) {
    // The bars are placed before the closing default corner is added, which would otherwise get a
    // bar at the origin.
    std::vector<Bar> bars;
    for (const Corner& corner : corners)
        bars.push_back({0.75f * corner.y, 0.75f * corner.z, 1});
    corners.emplace_back();
    return centredPolygon(corners, bars);
}

Polygon regularPolygon(int sides, float radius, float turn) {
    std::vector<Corner> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = turn + 2 * base::pi * static_cast<float>(i) / static_cast<float>(sides);
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return withCornerBars(corners);
}

}

Rectangle fourBarRectangle(float width, float depth) {
    return {width, depth, width - 2 * cover, depth - 2 * cover};
}

Polygon lSection(float width, float depth) {
    constexpr float leg = 0.25f;
    constexpr float inner = leg - cover;
    // One bar lies near each of the six corners; with a width of 0.6 their y is 0.05, 0.2 or 0.55.
    return centredPolygon({{0, 0}, {width, 0}, {width, leg}, {leg, leg}, {leg, depth}, {0, depth}, {}},
                          {{cover, cover, 1},
                           {width - cover, cover, 1},
                           {width - cover, inner, 1},
                           {inner, inner, 1},
                           {inner, depth - cover, 1},
                           {cover, depth - cover, 1}});
}

float RandomSections::between(float least, float most) {
    // A draw of 0 gives least and the engine's greatest number gives most; the division is in
    // double, which holds every 32-bit draw exactly.
    return least + (most - least) * static_cast<float>(static_cast<double>(engine_()) / std::mt19937::max());
}

int RandomSections::upTo(int most) {
    // Includes both 0 and most, which must not be negative: upTo(3) has four outcomes.
    return static_cast<int>(engine_() % static_cast<unsigned>(most + 1));
}

Rectangle RandomSections::rectangle() {
    const float width = between(0.2f, 1);
    const float depth = between(0.2f, 1);
    // Braces evaluate from left to right, which fixes the order of the draws; parentheses would
    // not.
    return {width, depth, width - between(0.06f, 0.14f), depth - between(0.06f, 0.14f), 2 + upTo(3), 2 + upTo(3)};
}

Circle RandomSections::circle() {
    const float radius = between(0.15f, 0.8f);
    const float barRadius = radius - between(0.03f, 0.07f);
    // About half of the circles get 0 here; for the others the value stays below barRadius, at 0.3
    // to 0.9 of it.
    return {radius, upTo(1) == 0 ? 0 : barRadius * between(0.3f, 0.9f), barRadius};
}

Polygon RandomSections::polygon() {
    const float width = between(0.4f, 1);
    const float depth = between(0.4f, 1);
    const float taper = between(0.3f, 1);
    switch (upTo(3)) {
    case 0: return lSection(width, depth);
    case 1: return tSection(width, depth);
    case 2:
        return withCornerBars({{-width / 2, -depth / 2},
                               {width / 2, -depth / 2},
                               {taper * width / 2, depth / 2},
                               {-taper * width / 2, depth / 2}});
    // Three to eight sides; taper serves as the turn in radians here, and as the ratio of the two
    // parallel edges in the case above.
    default: return regularPolygon(3 + upTo(5), width / 2, taper);
    }
}

Materials RandomSections::materials() {
    constexpr std::array concretes{10.5f, 17.5f, 23.0f, 27.0f, 30.0f};
    constexpr std::array steels{220.0f, 420.0f, 500.0f};
    // The bounds are the last indices of the two arrays and must change with their sizes.
    return {concretes.at(static_cast<std::size_t>(upTo(4))), steels.at(static_cast<std::size_t>(upTo(2)))};
}

DesignRules RandomSections::rules() {
    if (upTo(1) == 0)
        return {.limits = {.steel = upTo(1) == 0 ? 5 : between(3, 20)}};
    return {.safety = {1.75f, 2.1f}, .minimum = static_cast<MinimumRule>(upTo(2))};
}

Forces RandomSections::forces(const SectionValues& values, const Materials& materials) {
    const float squashLoad = values.area * materials.concreteStress();
    // About one force in twelve is 0. With a squash load of 2 the others lie between -2.2 and 0.3.
    const float n = upTo(11) == 0 ? 0 : between(-1.1f, 0.15f) * squashLoad;
    const auto moment = [&](float extent) {
        // The cube favours small moments: a draw of 0.5 gives a share of 0.01875, and the greatest
        // is 0.15. The share is drawn even when the moment then becomes 0, so each moment takes
        // two draws.
        const float share = base::cube(between(-1, 1)) * 0.15f;
        return upTo(3) == 0 ? 0 : share * squashLoad * extent;
    };
    return {n, moment(values.extentZ), moment(values.extentY)};
}

}

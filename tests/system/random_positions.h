#pragma once

// Random columns and foundation beams whose printed lists can be checked by statics alone.

#include "beam/model/model.h"
#include "support/column_models.h"

#include <random>

namespace printed {

class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    // Not the standard's distributions, whose values differ from one library to the next.
    int upTo(int most) { return 1 + static_cast<int>(random_() % static_cast<unsigned>(most)); }
    bool oneIn(int chances) { return upTo(chances) == 1; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(upTo(1000)) / 1000; }
    /// On a grid of `step`.
    float between(float low, float high, float step) { return step * std::round(between(low, high) / step); }

private:
    std::mt19937 random_;
};

/// A cantilever of one to three segments, rectangles, circles, L and T polygons, under one to three load cases, so that
/// the foot's first-order forces follow from the loads by statics. In each plane all loads bend the same way, or the
/// case is under tension, so that the second order can only enlarge the foot's moments of a compressed and stable case.
/// Some cases give their loads different factors.
support::columns::ColumnPosition randomCantilever(Dice& dice);

/// A beam of one to three parts, rectangles or T sections and a third of them haunched, on a constant bedding modulus,
/// without a support that takes a moment, under forces, moments and line loads of three load cases in one to three
/// combinations, with 31 result points. Its first load is a force of load case S that takes the foot's axial force of a
/// column's first load case.
beam::Model randomBeam(Dice& dice);

}

/*
 * Finds where each quantity is least and greatest. An `Extremes` starts with the ends of
 * `emptyRange` at x = 0, and `include` replaces an end when a value passes it, keeping the x and
 * the other three values with it.
 */
#include "beam/analysis/results.h"

#include <algorithm>

namespace beam {

namespace {

std::size_t indexOf(Quantity quantity) {
    // A quantity missing from `allQuantities` would give the index one past the end.
    return std::ranges::find(allQuantities, quantity) - allQuantities.begin();
}

}

Extremes::Extremes() {
    pairs_.fill({{0, emptyRange[leastColumn]}, {0, emptyRange[greatestColumn]}});
}

void Extremes::include(float x, const Values& values) {
    for (const Quantity quantity : allQuantities) {
        auto& [least, greatest] = (*this)[quantity];
        // The comparison is strict, so an equal value further along does not move the place.
        if (values.*quantity < least.values.*quantity)
            least = {x, values};
        if (values.*quantity > greatest.values.*quantity)
            greatest = {x, values};
    }
}

Extremes::Pair& Extremes::operator[](Quantity quantity) {
    return pairs_[indexOf(quantity)];
}

const Extremes::Pair& Extremes::operator[](Quantity quantity) const {
    return pairs_[indexOf(quantity)];
}

Extremes extremesOf(const Course& course, int set) {
    Extremes extremes;
    for (const NodeSide at : resultSides(course.nodes))
        extremes.include(course.nodes[at.node].x, course.values[at][set]);
    return extremes;
}

}

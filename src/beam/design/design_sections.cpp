#include "beam/design/design_sections.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace beam {

namespace {

/// Forces that the lists print alike (to two decimals, kNm and kN) are one value: the float noise of a straight or
/// symmetric curve neither makes a turn nor picks one of two equal extremes.
constexpr float printedResolution = 0.005f;

/// Makes a node a design section.
void Setica(Node& node) {
    if (!node.isDesignSection())
        node.kind = NodeKind::Extreme;
}

/// One quantity in one column along the beam.
struct Curve {
    const Course& course;
    Quantity quantity;
    int column;

    float at(int node, Side side) const { return course.values[{node, side}][column].*quantity; }
    float greaterAt(int node) const { return std::max(at(node, Side::Left), at(node, Side::Right)); }

    /// -1, 0 or +1, up to the next node with results.
    int trendFrom(int node) const {
        const float here = at(node, Side::Right);
        const float there = at(Nextib(course.nodes, node), Side::Left);
        if (std::abs(there - here) <= printedResolution)
            return 0;
        return here < there ? 1 : -1;
    }
};

std::vector<int> innerResultNodes(const std::vector<Node>& nodes) {
    std::vector<int> inner;
    const int last = static_cast<int>(nodes.size()) - 1;
    for (int node = Nextib(nodes, 0); node < last; node = Nextib(nodes, node))
        inner.push_back(node);
    return inner;
}

/// A turn is where a rise becomes a fall or a fall a rise. Between them the curve may run level over a few nodes; then
/// both ends of the level stretch are marked, so that the beam read from its other end has the same turns.
void markTurningPoints(Course& course, std::span<const int> inner, Quantity quantity, int column) {
    const Curve curve{course, quantity, column};
    const Curve other{course, quantity, 1 - column};
    const auto mark = [&](int node) {
        if (course.columnCount == 1 || other.greaterAt(node) < curve.greaterAt(node))
            Setica(course.nodes[node]);
    };
    int lastTrend = curve.trendFrom(0);
    constexpr int none = -1;
    int levelFrom = lastTrend == 0 ? 0 : none;
    for (const int node : inner) {
        const int trend = curve.trendFrom(node);
        if (trend == 0) {
            levelFrom = levelFrom == none ? node : levelFrom;
            continue;
        }
        if (lastTrend != 0 && trend != lastTrend) {
            mark(node);
            if (levelFrom != none)
                mark(levelFrom);
        }
        levelFrom = none;
        lastTrend = trend;
    }
}

/// An extreme at the beam's ends, or at another node that is designed already, needs no further section; where it
/// lies at plain nodes only, all that hold it are marked, so that a symmetric beam keeps symmetric sections.
void markOverallExtreme(Course& course, std::span<const int> nodes, Quantity quantity, bool greatest) {
    const float sign = greatest ? -1.0f : 1.0f;
    std::vector<std::pair<float, int>> samples; // value, signed so that the extreme is the least, and node
    for (int column = 0; column < course.columnCount; ++column) {
        const Curve curve{course, quantity, column};
        for (const int node : nodes) {
            for (const Side side : {Side::Left, Side::Right})
                samples.emplace_back(sign * curve.at(node, side), node);
        }
    }
    if (samples.empty())
        return;
    const float extreme = std::ranges::min_element(samples)->first;
    std::vector<int> holders;
    for (const auto& [value, node] : samples) {
        if (value - extreme <= printedResolution)
            holders.push_back(node);
    }
    if (std::ranges::any_of(holders, [&](int node) { return course.nodes[node].isDesignSection(); }))
        return;
    for (const int node : holders)
        Setica(course.nodes[node]);
}

}

void Maxsch(Course& course) {
    const std::vector<int> inner = innerResultNodes(course.nodes);
    std::vector<int> all = inner;
    all.insert(all.begin(), 0);
    all.push_back(static_cast<int>(course.nodes.size()) - 1);
    for (const Quantity quantity : {&Values::moment, &Values::shear}) {
        for (int column = 0; column < course.columnCount; ++column)
            markTurningPoints(course, inner, quantity, column);
        for (const bool greatest : {false, true})
            markOverallExtreme(course, all, quantity, greatest);
    }
}

void DesignList::enter(std::span<const Node> nodes) {
    nodes_.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes_[i].isDesignSection())
            continue;
        nodes_[i] = nodes[i];
        if (nodes[i].isDesignSection())
            nodes_[i].kind = NodeKind::Main;
    }
}

}

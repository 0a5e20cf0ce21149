#include "beam/design/design_sections.h"

#include <algorithm>

namespace beam {

namespace {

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
        return (here < there) - (here > there);
    }
};

std::vector<int> innerResultNodes(const std::vector<Node>& nodes) {
    std::vector<int> inner;
    const int last = static_cast<int>(nodes.size()) - 1;
    for (int node = Nextib(nodes, 0); node < last; node = Nextib(nodes, node))
        inner.push_back(node);
    return inner;
}

void markTurningPoints(Course& course, std::span<const int> inner, Quantity quantity, int column) {
    const Curve curve{course, quantity, column};
    const Curve other{course, quantity, 1 - column};
    int trendBefore = curve.trendFrom(0);
    for (const int node : inner) {
        const int trend = curve.trendFrom(node);
        const bool governs = course.columnCount == 1 || other.greaterAt(node) < curve.greaterAt(node);
        if (trend != trendBefore && trendBefore != 0 && governs)
            Setica(course.nodes[node]);
        trendBefore = trend;
    }
}

void markOverallExtremes(Course& course, std::span<const int> inner, Quantity quantity) {
    struct Sample {
        float value;
        int node;
    };

    std::vector<Sample> samples;
    for (int column = 0; column < course.columnCount; ++column) {
        for (const int node : inner) {
            for (const Side side : {Side::Left, Side::Right})
                samples.push_back({Curve{course, quantity, column}.at(node, side), node});
        }
    }
    if (samples.empty())
        return;
    Setica(course.nodes[std::ranges::min_element(samples, {}, &Sample::value)->node]);
    Setica(course.nodes[std::ranges::max_element(samples, {}, &Sample::value)->node]);
}

}

void Maxsch(Course& course) {
    const std::vector<int> inner = innerResultNodes(course.nodes);
    for (const Quantity quantity : {&Values::moment, &Values::shear}) {
        for (int column = 0; column < course.columnCount; ++column)
            markTurningPoints(course, inner, quantity, column);
        markOverallExtremes(course, inner, quantity);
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

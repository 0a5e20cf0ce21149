/*
 * Packs a node's kind and numbers into one decimal code, unpacks it again, and walks the nodes
 * that have results. The way back is exact only while part, support and load numbers stay below
 * 100, as each has two digits.
 */
#include "beam/model/nodes.h"

#include <cstdlib>

namespace beam {

namespace {

constexpr int supportUnit = 100;
constexpr int partUnit = 10'000;
constexpr int rankUnit = 1'000'000;

/// The kinds of the codes that are not negative, by their millions.
constexpr std::array rankedKinds{NodeKind::Plain, NodeKind::Main, NodeKind::Extreme};

}

std::int32_t nodeCode(const Node& node) {
    const int digits = node.partNumber * partUnit + node.supportNumber * supportUnit + node.loadNumber;
    switch (node.kind) {
    case NodeKind::Sub: return -digits;
    case NodeKind::Plain: break;
    case NodeKind::Main: return rankUnit + digits;
    case NodeKind::Extreme: return 2 * rankUnit + digits;
    }
    return digits;
}

Node Cdicas(std::int32_t code, float x) {
    const std::size_t rank = code / rankUnit;
    // The sign marks a sub-node, so the digits are taken without it. 1030201 gives rank 1 and
    // digits 30201: a main node of part 3, support 2, load 1.
    const int digits = std::abs(code % rankUnit);
    return {.x = x,
            .kind = code >= 0 && rank < rankedKinds.size() ? rankedKinds[rank] : NodeKind::Sub,
            .partNumber = digits / partUnit,
            .supportNumber = digits % partUnit / supportUnit,
            .loadNumber = digits % supportUnit};
}

int Nextib(std::span<const Node> nodes, int index) {
    // There is no bounds check: `index` must lie before the last node, whose results end the
    // search.
    do
        ++index;
    while (!nodes[index].hasResults());
    return index;
}

std::vector<NodeSide> resultSides(std::span<const Node> nodes) {
    std::vector<NodeSide> sides;
    const int last = static_cast<int>(nodes.size()) - 1;
    for (int node = 0; node <= last; ++node) {
        if (!nodes[node].hasResults())
            continue;
        if (node > 0)
            sides.push_back({node, Side::Left});
        if (node < last)
            sides.push_back({node, Side::Right});
    }
    return sides;
}

}

#pragma once

// The nodes along a calculated beam and the values at them: what the analysis hands to the design and to the lists.
//
// Deflections are positive into the soil, pressures in compression, moments when they stretch the bottom; Q = dM/dx.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace beam {

inline constexpr int maxNodes = 226;

enum class NodeKind {
    Sub,     ///< refines the segments under a line load or the bedding; has no results
    Plain,   ///< has results, but is neither listed nor designed
    Main,    ///< beam end, part border, acting support or concentrated load, result point, end of a line load
    Extreme, ///< a plain node at which the design found an extreme; listed and designed like a main node
};

struct Node {
    float x = 0;
    NodeKind kind = NodeKind::Plain;
    int partNumber = 0;    ///< of the segment that starts here; 0 at the end of the beam
    int supportNumber = 0; ///< the last of the acting supports here, or 0
    int loadNumber = 0;    ///< the last of the acting concentrated loads here, or 0

    bool hasResults() const { return kind != NodeKind::Sub; }
    bool isDesignSection() const { return kind == NodeKind::Main || kind == NodeKind::Extreme; }
    bool operator==(const Node&) const = default;
};

/// A node's number in the scratch file: a 1000000 + part 10000 + support 100 + load, negative for a sub-node.
/// a is 0 for a plain node, 1 for a main node and 2 for an extreme.
std::int32_t nodeCode(const Node& node);

/// The node at `x` that a code describes.
Node Cdicas(std::int32_t code, float x);

/// The index of the first node after `index` that has results. The last node always has them.
int Nextib(std::span<const Node> nodes, int index);

enum class Side : std::int32_t { Left = 1, Right };

/// One side of one node.
struct NodeSide {
    int node = 0; ///< index, from 0
    Side side = Side::Right;

    /// The index of the segment on this side, which is that of the node at its start.
    int segment() const { return side == Side::Left ? node - 1 : node; }
    bool operator==(const NodeSide&) const = default;
};

/// Every side that has results, from left to right. The beam's ends have only their inner side.
std::vector<NodeSide> resultSides(std::span<const Node> nodes);

/// The number of the part in which a side lies.
inline int partNumberAt(std::span<const Node> nodes, NodeSide at) {
    return nodes[at.segment()].partNumber;
}

struct Values {
    float deflection = 0; ///< w, m
    float pressure = 0;   ///< p, kN/m2
    float moment = 0;     ///< M, kNm
    float shear = 0;      ///< Q, kN

    bool operator==(const Values&) const = default;
};

/// Selects one of the four values: `values.*quantity`.
using Quantity = float Values::*;
inline constexpr std::array<Quantity, 4> allQuantities{&Values::deflection, &Values::pressure, &Values::moment,
                                                       &Values::shear};

/// Two columns for both sides of every node. The columns of a combination are its bedding sets, those of the envelope
/// `leastColumn` and `greatestColumn`.
template <typename Cell>
class SideTable {
public:
    using Columns = std::array<Cell, 2>;

    SideTable() = default;
    explicit SideTable(std::size_t nodeCount, const Columns& initial = {}) : rows_(2 * nodeCount, initial) {}

    Columns& operator[](NodeSide at) { return rows_[rowOf(at)]; }
    const Columns& operator[](NodeSide at) const { return rows_[rowOf(at)]; }

    bool operator==(const SideTable&) const = default;

private:
    static int rowOf(NodeSide at) { return 2 * at.node + (at.side == Side::Right ? 1 : 0); }

    std::vector<Columns> rows_;
};

inline constexpr int leastColumn = 0;
inline constexpr int greatestColumn = 1;

/// The results along the beam.
struct Course {
    std::vector<Node> nodes; ///< the same positions in every combination
    SideTable<Values> values;
    int columnCount = 1;

    bool operator==(const Course&) const = default;
};

}

#pragma once

// Which nodes are designed: the main nodes, and the plain ones at which the moment or the shear force has an extreme.

#include "beam/model/nodes.h"

#include <span>
#include <vector>

namespace beam {

/// Marks the nodes at the local and the overall extremes of M and Q. With two columns a local extreme is marked only
/// in the column that has the greater value there.
void Maxsch(Course& course);

/// Gathers the nodes that are design sections in any combination; the envelope is listed and designed at them.
class DesignList {
public:
    void enter(std::span<const Node> nodes);

    /// All nodes of the beam, with the gathered ones as main nodes.
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    std::vector<Node> nodes_;
};

}

#pragma once

#include "beam/model/model.h"
#include "beam/model/nodes.h"

#include <vector>

namespace beam {

/// Where the nodes of a beam lie, and at which of them each entry of the model has come to stand.
///
/// A position within `snapDistance` of a node is moved onto that node. So nobody looks a node up by its position
/// afterwards.
struct NodeLayout {
    /// Node indices; the two are the same for a concentrated load.
    struct LoadNodes {
        int first = 0;
        int last = 0;
    };

    std::vector<Node> nodes;
    std::vector<int> supportNodes; ///< empty when the model uses no supports
    std::vector<LoadNodes> loadNodes;
    std::vector<int> beddingPointNodes; ///< the inner points, where the modulus may jump
};

/// Places the nodes for one combination. Supports and loads that do not act get their nodes too, so that only the
/// nodes' kinds differ between combinations and the envelope can merge them by index. On soil layers the segments,
/// which are the settlement's footings, narrow beside the beam's ends, supports and forces as far as the nodes suffice.
///
/// Throws `Stop` for a position outside the beam and for more than `maxNodes` nodes.
NodeLayout layOutNodes(const Model& model, LoadCaseSet cases);

}

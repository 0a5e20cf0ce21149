#pragma once

#include "beam/design/site.h"
#include "support/beam_models.h"

namespace beam::checks {

/// A beam of 4 m with one section.
inline Model beamOf(DesignCode code, const Section& section) {
    return support::BeamBuilder().design(code).part(4, section).build();
}

/// A design section in the model's first part.
inline Site siteOf(const Model& model, float x = 1) {
    const Node nodes[] = {{0, NodeKind::Main, 1}, {x, NodeKind::Main, 1}, {model.length(), NodeKind::Main}};
    return {model, nodes, {1, Side::Right}};
}

}

#include "beam/analysis/computation_model.h"

#include "beam/model/interpolation.h"
#include "beam/model/node_sharing.h"
#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace beam {

namespace {

/// Two bedding sets that differ nowhere by more than this are one, kN/m3.
constexpr float leastSetDifference = 0.001f;

/// E at `distance` m from the start of a part, kN/m2.
float Getemo(const Model& model, int partNumber, float distance) {
    return model.sectionAt(partNumber, distance).elasticity;
}

/// I at that place, m4.
float Gettmo(const Model& model, int partNumber, float distance) {
    return model.sectionAt(partNumber, distance).inertia;
}

/// The bedded width at that place, m.
float Getbbr(const Model& model, int partNumber, float distance) {
    return metres(model.sectionAt(partNumber, distance).beddedWidth);
}

/// A segment with the section that the beam has at `x`, in the part with this number.
Segment segmentAt(const Model& model, int partNumber, float x) {
    const float distance = x - model.partStart(partNumber);
    return {.elasticity = Getemo(model, partNumber, distance),
            .inertia = Gettmo(model, partNumber, distance),
            .width = Getbbr(model, partNumber, distance)};
}

float middleOf(const std::vector<Node>& nodes, int segment) {
    return (nodes[segment].x + nodes[segment + 1].x) / 2;
}

bool isInner(const NodeLayout& layout, int node) {
    return node > 0 && node + 1 < std::ssize(layout.nodes);
}

/// The supports on a node, by their indices.
std::vector<int> supportsOn(const NodeLayout& layout, int node) {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(layout.supportNodes); ++i) {
        if (layout.supportNodes[i] == node)
            found.push_back(i);
    }
    return found;
}

void checkSharedSupports(const Model& model, const NodeLayout& layout) {
    const std::vector<int>& at = layout.supportNodes;
    for (int i = 0; i < std::ssize(at); ++i) {
        for (int j = i + 1; j < std::ssize(at); ++j) {
            if (at[i] == at[j] && !mayShareNode(model.supports[i], model.supports[j]))
                throw Stop{Message::SupportsShareNode, i + 1, j + 1};
        }
    }
}

/// A moment at a hinge inside the beam must stand on one side of it.
void checkMomentsAtHinges(const Model& model, const NodeLayout& layout) {
    for (int i = 0; i < std::ssize(model.loads); ++i) {
        const Load& load = model.loads[i];
        const int node = layout.loadNodes[i].first;
        if (load.kind != LoadKind::Moment || !isInner(layout, node))
            continue;
        for (const int s : supportsOn(layout, node)) {
            const Support& support = model.supports[s];
            if (support.type == SupportType::Hinge && !sideOfHinge(load.x, support.x))
                throw Stop{Message::MomentOnHinge, i + 1, s + 1};
        }
    }
}

/// The position of an acting hinge inside the beam at a node.
std::optional<float> hingeAt(const Model& model, LoadCaseSet cases, const NodeLayout& layout, int node) {
    if (!isInner(layout, node))
        return std::nullopt;
    for (const int s : supportsOn(layout, node)) {
        const Support& support = model.supports[s];
        if (support.type == SupportType::Hinge && cases.contains(support.loadCase))
            return support.x;
    }
    return std::nullopt;
}

/// Gathers the acting supports and concentrated loads at their nodes.
void Krafti(const Model& model, LoadCaseSet cases, float loadFactor, ComputationModel& beam) {
    for (std::size_t i = 0; i < beam.supportNodes.size(); ++i) {
        const Support& support = model.supports[i];
        if (!cases.contains(support.loadCase))
            continue;
        Support& joint = beam.actions[beam.supportNodes[i]].support;
        if (joint.type == SupportType::Unset || isRigid(support))
            joint.type = support.type;
        joint.rotationalSpring += support.hasRotationalSpring() ? support.rotationalSpring : 0;
        joint.verticalSpring += support.hasVerticalSpring() ? support.verticalSpring : 0;
    }
    for (std::size_t i = 0; i < model.loads.size(); ++i) {
        const Load& load = model.loads[i];
        if (load.kind == LoadKind::Line || !cases.contains(load.loadCase))
            continue;
        const int node = beam.loadNodes[i].first;
        NodeActions& actions = beam.actions[node];
        const float value = load.value * loadFactor;
        if (load.kind == LoadKind::Force) {
            actions.force += value;
            continue;
        }
        actions.moment += value;
        if (const auto hingeX = hingeAt(model, cases, beam, node); hingeX && load.x < *hingeX)
            actions.momentLeftOfHinge += value;
    }
}

/// Spreads one line load over the segments between its nodes. An end that has moved onto a node takes the load's
/// intensity there, and the whole is scaled to the load's own length, so that nothing is gained or lost.
void Erslas(const Load& load, float loadFactor, NodeLayout::LoadNodes ends, ComputationModel& beam) {
    const float start = load.value * loadFactor;
    const float end = load.endValue * loadFactor;
    const float length = load.endX - load.x;
    if (ends.first == ends.last) {
        beam.actions[ends.first].lineLoad += (start + end) / 2 * length;
        return;
    }
    const float from = beam.nodes[ends.first].x;
    const float to = beam.nodes[ends.last].x;
    const float scale = length / (to - from);
    const auto intensityAt = [&](int node) { return scale * Linint(start, end, from, to, beam.nodes[node].x); };
    for (int segment = ends.first; segment < ends.last; ++segment) {
        SegmentLoad& on = beam.segments[segment].load;
        on.start += intensityAt(segment);
        on.end += intensityAt(segment + 1);
    }
}

/// The bedding point at the start of the stretch in which `x` lies; before the first and beyond the last the
/// modulus stays at theirs.
std::vector<Profile>::const_iterator stretchAt(const std::vector<Profile>& points, float x) {
    const float within = std::clamp(x, points.front().x, points.back().x);
    return std::ranges::lower_bound(points.begin() + 1, points.end(), within, {}, &Profile::x) - 1;
}

/// The bedding moduli at the middle of every segment, from the model's bedding points.
void Bettmo(const Model& model, ComputationModel& beam) {
    const auto& points = model.profiles;
    for (int i = 0; i < std::ssize(beam.segments); ++i) {
        const float middle = std::clamp(middleOf(beam.nodes, i), points.front().x, points.back().x);
        const auto left = stretchAt(points, middle);
        const auto right = left + 1;

        PerSet<float>& bedding = beam.segments[i].bedding;
        for (int set = 0; set < maxBeddingSets; ++set)
            bedding[set] = Linint(left->modulusRight[set], right->modulusLeft[set], left->x, right->x, middle);
        if (std::abs(bedding[0] - bedding[1]) > leastSetDifference)
            beam.setCount = 2;
    }
}

/// The moduli entered at both ends of every segment, along the stretch on which it beds: at a bedding point its
/// value on the segment's side.
std::vector<EnteredModuli> enteredModuliOf(const Model& model, const ComputationModel& beam) {
    const auto& points = model.profiles;
    std::vector<EnteredModuli> entered;
    for (int i = 0; i + 1 < std::ssize(beam.nodes); ++i) {
        const auto left = stretchAt(points, middleOf(beam.nodes, i));
        const auto right = left + 1;
        const auto at = [&](float x, int set) {
            if (x <= left->x)
                return left->modulusRight[set];
            if (x >= right->x)
                return right->modulusLeft[set];
            return Linint(left->modulusRight[set], right->modulusLeft[set], left->x, right->x, x);
        };
        static_assert(maxBeddingSets == 2);
        entered.push_back({.start = {at(beam.nodes[i].x, 0), at(beam.nodes[i].x, 1)},
                           .end = {at(beam.nodes[i + 1].x, 0), at(beam.nodes[i + 1].x, 1)}});
    }
    return entered;
}

}

ComputationModel Reberp(const Model& model, LoadCaseSet cases, float loadFactor) {
    ComputationModel beam{layOutNodes(model, cases)};
    checkSharedSupports(model, beam);
    checkMomentsAtHinges(model, beam);
    const int segmentCount = static_cast<int>(beam.nodes.size()) - 1;
    for (int i = 0; i < segmentCount; ++i)
        beam.segments.push_back(segmentAt(model, beam.nodes[i].partNumber, middleOf(beam.nodes, i)));

    beam.actions.resize(beam.nodes.size());
    Krafti(model, cases, loadFactor, beam);
    for (int i = 0; i < segmentCount; ++i)
        beam.segments[i].length = beam.nodes[i + 1].x - beam.nodes[i].x;
    for (std::size_t i = 0; i < model.loads.size(); ++i) {
        const Load& load = model.loads[i];
        if (load.kind == LoadKind::Line && cases.contains(load.loadCase))
            Erslas(load, loadFactor, beam.loadNodes[i], beam);
    }

    if (!model.usesSoilLayers()) {
        Bettmo(model, beam);
        beam.enteredModuli = enteredModuliOf(model, beam);
    }
    return beam;
}

}

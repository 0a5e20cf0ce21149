/*
 * Draws the static system of the column in one plane, lying on its side with the head on the left.
 * Stmeta turns the node depths into points, scales the plot and then adds the bars, supports, foot
 * mark, dimension chain and axis symbol. The support symbols come from supportMark, which maps a
 * node's displacement and rotation values to a symbol; supportsOf picks the pair of values that
 * belongs to the plane and leaves out free nodes.
 */
#include "column/drawing/system_picture.h"

#include "base/text.h"
#include "mask/plot/world/dimension_chain.h"

namespace column::drawing {

namespace {

using mask::SupportMark;
using enum mask::SupportSymbol;

bool isElastic(float support) {
    return support != 0 && support != rigidSupport;
}

// For a node whose displacement is rigidly held; the rotation decides the rest. Foot symbols are
// turned to stand at the other end of the column. A head that is free to rotate gets a sliding
// support and a foot a pinned one; a joint held in both ways is drawn pinned, since Clamped is
// kept for the two ends.
SupportMark heldNodeMark(float rotation, NodePlace place) {
    if (place == NodePlace::Foot) {
        if (rotation == rigidSupport)
            return {Clamped, base::pi};
        return {rotation == 0 ? Pinned : PinnedWithRotationalSpring, upward};
    }
    if (rotation == rigidSupport)
        return {place == NodePlace::Head ? Clamped : Pinned};
    return {rotation == 0 ? Sliding : SlidingWithRotationalSpring};
}

std::vector<mask::SystemSupport> supportsOf(const ColumnModel& model, Plane plane) {
    const int foot = model.segmentCount() + 1;
    std::vector<mask::SystemSupport> supports;
    // Nodes count from 1 at the head, and there is one more node than segments: three segments
    // have their foot at node 4.
    for (int node = 1; node <= foot; ++node) {
        const Supports& values = model.supports(node);
        const NodePlace place = node == 1 ? NodePlace::Head : node == foot ? NodePlace::Foot : NodePlace::Joint;
        const auto mark = plane == Plane::YX ? supportMark(values.displacementY, values.rotationZ, place)
                                             : supportMark(values.displacementZ, values.rotationY, place);
        if (mark)
            supports.push_back({node, *mark});
    }
    return supports;
}

}

std::optional<SupportMark> supportMark(float displacement, float rotation, NodePlace place) {
    // Must be tested before the spring case, because a rigid value is also different from zero and
    // would be drawn as a spring.
    if (displacement == rigidSupport)
        return heldNodeMark(rotation, place);
    if (displacement != 0) {
        // The sign carries meaning here: a positive value puts the letter K at the spring, a
        // negative one leaves it blank.
        const bool coupledColumn = displacement > 0;
        return SupportMark{.symbol = isElastic(rotation) ? SpringWithRotationalSpring : Spring,
                           .letter = coupledColumn ? 'K' : ' '};
    }
    if (rotation == 0)
        return std::nullopt;
    return place == NodePlace::Foot ? SupportMark{PinnedWithRotationalSpring, upward} : SupportMark{RotationalSpring};
}

void Stmeta(WorldPlot& plot, float lower, float upper, const ColumnModel& model, Plane plane) {
    std::vector<PlotPoint> nodes;
    for (const float depth : nodeDepths(model))
        nodes.push_back({depth, 0});
    std::vector<mask::SystemBar> bars;
    for (int segmentNo = 1; segmentNo <= model.segmentCount(); ++segmentNo)
        bars.push_back({segmentNo, segmentNo + 1});

    // A support at the foot points to the right, towards the label of the foot, and must not reach it.
    constexpr float roomForFoot = 12;
    const PlotWindow& window = plot.window();
    // Has to come before anything is drawn or converted with Mwtran, as the foot mark and the axis
    // symbol take their places from this scale.
    plot.Mwscal({0, nodes.back().x, -0.1f, 0.1f}, {window.left + 7.5f, window.right - roomForFoot, lower + 15, upper},
                mask::Scaling::Isotropic);
    writeTitle(plot, upper, base::concat(nameOf(plane), " EBENE: SYSTEM"));
    Mssyst(plot, {.nodes = nodes, .bars = bars, .supports = supportsOf(model, plane)});
    markFoot(plot, {window.right - 1, plot.viewport().bottom + 11});
    // The labels of short segments step aside from one another's raised digits.
    mask::TakenPlaces taken;
    Mwmasl(plot, nodes,
           {.distance = -25, .totalGap = 7, .labels = mask::DimensionLabels::RaisedMillimetres, .taken = &taken});

    const PlotPoint head = plot.Mwtran({0, 0});
    Stachs(plot, {head.x, (upper - 5 + head.y) / 2}, plane);
}

}

/*
 * Works out which concrete section the design may count on at one side of a node, and corrects the
 * shear force for the slope of a haunch. A Site stores the section built by Querbe together with
 * the part number, and Qabmin uses that number to find the haunch again. Heights go through
 * metres() before any arithmetic, while part lengths and node positions are used as they are.
 */
#include "beam/design/site.h"

#include "beam/model/interpolation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace beam {

namespace {

/// Concrete outside a slope of 1:3 carries nothing.
constexpr float steepestHaunch = 1.0f / 3;

family::SectionKind kindOf(SectionShape shape) {
    if (shape == SectionShape::Strip)
        return family::SectionKind::Strip;
    return shape == SectionShape::Rectangle ? family::SectionKind::Rectangle : family::SectionKind::Tee;
}

float effectiveHaunchHeight(const Haunch& haunch, float length, float distance) {
    const float start = metres(haunch.start.height);
    const float end = metres(haunch.end.height);
    // The higher end may exceed the lower by a third of the length. Ends of 0.5 m and 1.5 m over
    // 1.5 m give 0.5 + 0.5 = 1.0 m, so the height runs from 0.5 m to 1.0 m.
    const float highest = std::min(start, end) + length * steepestHaunch;
    return Linint(std::min(start, highest), std::min(end, highest), 0, length, distance);
}

}

DesignSection Querbe(const Model& model, std::span<const Node> nodes, NodeSide at) {
    const int number = partNumberAt(nodes, at);
    const Part& part = model.part(number);
    const float distance = nodes[at.node].x - model.partStart(number);
    const Section entered = model.sectionAt(number, distance);

    family::CrossSection outline{kindOf(part.shape), metres(entered.width), metres(entered.height)};
    if (part.isHaunched())
        outline.height = effectiveHaunchHeight(*model.haunchOf(number), part.length, distance);
    if (part.shape == SectionShape::Tee) {
        outline.flangeWidth = metres(entered.flangeWidth);
        // A capped haunch can be lower than its flange is thick, and the flange must not reach
        // below the section.
        outline.flangeThickness = std::min(metres(entered.flangeThickness), outline.height);
    }
    return {outline, metres(entered.topCover), metres(entered.bottomCover)};
}

bool Quspru(const Model& model, std::span<const Node> nodes, NodeSide at) {
    // A change is reported from the right only, so it counts once per node. The end nodes have no
    // second side to compare.
    if (at.side == Side::Left || at.node == 0 || at.node == std::ssize(nodes) - 1)
        return false;
    return Querbe(model, nodes, {at.node, Side::Left}) != Querbe(model, nodes, at);
}

Site::Site(const Model& model, std::span<const Node> nodes, NodeSide at)
    : model(model), place{at, nodes[at.node]}, partNumber(partNumberAt(nodes, at)), section(Querbe(model, nodes, at)) {}

Forces Qabmin(const Site& site, Forces forces, float leverArm) {
    const Part& part = site.model.part(site.partNumber);
    if (!part.isHaunched() || forces.shear == 0)
        return forces;

    const Haunch& haunch = *site.model.haunchOf(site.partNumber);
    const float start = metres(haunch.start.height);
    const float end = metres(haunch.end.height);
    const float distance = site.place.node.x - site.model.partStart(site.partNumber);
    const float depth = leverArm > 0 ? leverArm : Linint(start, end, 0, part.length, distance);
    if (depth > 0) {
        // With heights of 0.5 m and 0.8 m over 1.5 m the slope is 0.2; a moment of 90 at a depth
        // of 0.6 m then takes 90 / 0.6 * 0.2 = 30 off the shear. A falling haunch or a negative
        // moment turns the sign.
        const float slope = std::clamp((end - start) / part.length, -steepestHaunch, steepestHaunch);
        forces.shear -= forces.moment / depth * slope;
    }
    return forces;
}

}

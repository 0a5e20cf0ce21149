#include "column/analysis/bar_chain.h"

#include "column/analysis/band_system.h"
#include "column/model/model.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace column {
namespace {

/// Whether a bar that is clamped at both ends stays below its buckling load 4π² EI / L². Elements that differ count
/// with the greatest compression and the least stiffness among them, so only "yes" is then certain.
bool belowClampedBucklingLoad(std::span<const Field> fields) {
    Real length = 0;
    Real compression = 0;
    Real rigidity = fields.front().rigidity;
    for (const Field& field : fields) {
        length += field.length;
        compression = std::max(compression, -field.axialForce);
        rigidity = std::min(rigidity, field.rigidity);
    }
    constexpr Real pi = std::numbers::pi_v<Real>;
    return compression * length * length < 4 * pi * pi * rigidity;
}

/// The equations of the nodes cannot see a buckling mode in which the nodes do not move, and beyond its load they may
/// look stable again. So each segment must also be stable by itself with both its ends clamped.
bool stableBetweenNodes(std::span<const Field> fields, std::span<const Transfer> transfers) {
    if (belowClampedBucklingLoad(fields))
        return true;

    const int lastPoint = static_cast<int>(fields.size());
    BandSystem system(lastPoint + 1);
    for (int point = 0; point < lastPoint; ++point) {
        const std::span<const Field> element = fields.subspan(point, 1);
        const std::optional<SegmentRelation> relation = Stama(transfers.subspan(point, 1), {});
        if (!relation || !belowClampedBucklingLoad(element))
            return false;
        system.add(point, *relation);
    }
    for (const int end : {0, lastPoint}) {
        system.prescribe(BandSystem::displacementOf(end), 0);
        system.prescribe(BandSystem::rotationOf(end), 0);
    }
    return system.Tria();
}

void restrain(BandSystem& system, int equation, const Restraint& restraint) {
    if (restraint.support == rigidSupport)
        system.prescribe(equation, restraint.prescribed);
    else
        system.addSpring(equation, -restraint.support);
}

/// `unknowns` are the negated displacements and slopes of the segment's two nodes.
Vector4 startState(const SegmentRelation& relation, const SegmentEnds& ends, std::span<const Real> unknowns) {
    const auto endForce = [&](int row) {
        return std::inner_product(unknowns.begin(), unknowns.end(), relation.stiffness[row].begin(), Real{0}) -
               relation.load[row];
    };
    return {-unknowns[Displacement], -unknowns[Slope], endForce(Displacement) - ends.startForce,
            -endForce(Slope) - ends.startMoment};
}

Real preDeformationOfHead(const BarChain& chain) {
    Real sum = 0;
    for (const ChainSegment& segment : chain.segments) {
        for (const Field& field : segment.fields)
            sum += field.inclination * field.length;
    }
    return sum;
}

}

ChainSolution Schnlo(const BarChain& chain) {
    const int segmentCount = static_cast<int>(chain.segments.size());
    ChainSolution solution;
    BandSystem system(segmentCount + 1);
    std::vector<SegmentRelation> relations;
    // Each field's transfer serves both its segment's relation and the states carried through it.
    std::vector<std::vector<Transfer>> transfers(chain.segments.size());
    for (int s = 0; s < segmentCount; ++s) {
        const ChainSegment& segment = chain.segments[s];
        transfers[s].reserve(segment.fields.size());
        for (const Field& field : segment.fields)
            transfers[s].push_back(Abma4(field));
        const std::optional<SegmentRelation> relation = Stama(transfers[s], segment.ends);
        if (!relation)
            throw SingularSegment();
        system.add(s, *relation);
        relations.push_back(*relation);
        solution.stable = solution.stable && stableBetweenNodes(segment.fields, transfers[s]);
    }
    for (int node = 0; node <= segmentCount; ++node) {
        restrain(system, BandSystem::displacementOf(node), chain.nodes[node].displacement);
        restrain(system, BandSystem::rotationOf(node), chain.nodes[node].rotation);
    }
    solution.stable = system.Tria() && solution.stable;
    const std::vector<Real> unknowns = system.Backs();

    ChainPoint point = {.preDeformation = preDeformationOfHead(chain)};
    for (int s = 0; s < segmentCount; ++s) {
        const ChainSegment& segment = chain.segments[s];
        const auto ownUnknowns = std::span(unknowns).subspan(BandSystem::displacementOf(s), point.state.size());
        point.state = startState(relations[s], segment.ends, ownUnknowns);
        solution.points.push_back(point);
        for (std::size_t f = 0; f < segment.fields.size(); ++f) {
            const Field& field = segment.fields[f];
            point.state = transfers[s][f].carry(point.state);
            point.preDeformation -= field.inclination * field.length;
            solution.points.push_back(point);
        }
    }
    return solution;
}

}

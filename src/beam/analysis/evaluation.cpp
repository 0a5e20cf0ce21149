#include "beam/analysis/evaluation.h"

#include "beam/analysis/uplift.h"
#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace beam {

namespace {

/// The most by which a continuous moment or shear force may differ between the two sides of a node; kNm and kN.
constexpr float allowedJump = 0.5f;

bool isFinite(const Values& values) {
    return std::ranges::all_of(allQuantities, [&](Quantity quantity) { return std::isfinite(values.*quantity); });
}

/// Whether anything at an inner node allows the moment and the shear force to jump.
bool mayJump(const ComputationModel& beam, int index) {
    const Node& node = beam.nodes[index];
    return node.partNumber != beam.nodes[index - 1].partNumber || node.supportNumber != 0 || node.loadNumber != 0 ||
           beam.actions[index].lineLoad != 0;
}

/// `pressureJumps` where the modulus does, or where the beam has lifted off wholly on one side of the node only, as an
/// arm beside a hinge does.
void joinSides(const ComputationModel& beam, int node, bool pressureJumps, Values& left, Values& right) {
    const auto average = [&](Quantity quantity) {
        left.*quantity = right.*quantity = (left.*quantity + right.*quantity) / 2;
    };
    const auto averageChecked = [&](Quantity quantity, Message message) {
        if (std::abs(left.*quantity - right.*quantity) > allowedJump)
            throw Stop{message};
        average(quantity);
    };

    average(&Values::deflection);
    if (!pressureJumps && std::ranges::count(beam.beddingPointNodes, node) == 0)
        average(&Values::pressure);
    if (!mayJump(beam, node)) {
        averageChecked(&Values::moment, Message::MomentJump);
        averageChecked(&Values::shear, Message::ShearJump);
    }
}

/// An arm that nothing loads and that has lifted off wholly carries nothing, and the bedding that stands for none
/// balances it about the hinge, integral of w (x - xh) dx = 0: stiff, it would list w = w_h (1 - 1.5 s/L) at s from the
/// hinge, partly into the soil without a pressure. It rests instead straight and level at the hinge, w = w_h <= 0, off
/// the soil, as the uplift iteration allows it only there.
void levelLiftedArms(const ComputationModel& beam, const Solutions& solutions, Course& course) {
    const std::vector<NodeSide> sides = resultSides(beam.nodes);
    const std::vector<Arm> arms = armsOf(beam);
    for (int set = 0; set < course.columnCount; ++set) {
        std::vector<bool> onSoil;
        for (const Segment& segment : beam.segments)
            onSoil.push_back(segment.bedding[set] > noBedding);
        for (const Arm& arm : arms) {
            if (arm.loaded || !liftedWholly(arm, onSoil, solutions[set]))
                continue;
            const float hinge = course.values[{arm.hinge, Side::Left}][set].deflection;
            for (const NodeSide at : sides) {
                if (at.node != arm.hinge && at.node >= arm.firstSegment() && at.node <= arm.endSegment())
                    course.values[at][set].deflection = hinge;
            }
        }
    }
}

/// The values at a side. Where the modulus varies, a segment beds on the one at its middle, which differs from the
/// one at its ends by half the segment's change of it: the pressure there is k w of the modulus entered there.
Values valuesAt(const ComputationModel& beam, const Solution& solution, NodeSide at, int set) {
    Values values = solution.valuesAt(at);
    if (!beam.enteredModuli.empty()) {
        const EnteredModuli& entered = beam.enteredModuli[at.segment()];
        values.pressure = solution.pressureOn(at, at.side == Side::Right ? entered.start[set] : entered.end[set]);
    }
    return values;
}

void widen(Envelope& envelope, NodeSide at, const Values& values) {
    auto& [least, greatest] = envelope.course.values[at];
    if (values.shear < least.shear)
        envelope.momentAtShear[at][leastColumn] = values.moment;
    if (values.shear > greatest.shear)
        envelope.momentAtShear[at][greatestColumn] = values.moment;

    for (const Quantity quantity : allQuantities) {
        least.*quantity = std::min(least.*quantity, values.*quantity);
        greatest.*quantity = std::max(greatest.*quantity, values.*quantity);
    }
    envelope.extremes.include(envelope.course.nodes[at.node].x, values);
}

void widen(std::vector<ReactionRange>& ranges, const Reaction& reaction) {
    auto range = std::ranges::lower_bound(ranges, reaction.supportNumber, {}, &ReactionRange::supportNumber);
    if (range == ranges.end() || range->supportNumber != reaction.supportNumber)
        range = ranges.insert(range, {reaction.supportNumber, reaction.force[0], reaction.force[0]});
    for (const float force : reaction.force) {
        range->least = std::min(range->least, force);
        range->greatest = std::max(range->greatest, force);
    }
}

}

Course Reerge(const ComputationModel& beam, const Solutions& solutions) {
    Course course{beam.nodes, SideTable<Values>(beam.nodes.size()), static_cast<int>(solutions.size())};
    for (const NodeSide at : resultSides(beam.nodes)) {
        for (int set = 0; set < course.columnCount; ++set) {
            Values& values = course.values[at][set] = valuesAt(beam, solutions[set], at, set);
            if (at.side == Side::Right && at.node > 0) {
                const Solution& solution = solutions[set];
                const bool liftsOff =
                    (solution.bedding(at.node - 1) > noBedding) != (solution.bedding(at.node) > noBedding);
                joinSides(beam, at.node, liftsOff, course.values[{at.node, Side::Left}][set], values);
            }
            if (!isFinite(values))
                throw Stop{Message::Singular};
        }
    }
    levelLiftedArms(beam, solutions, course);
    return course;
}

std::vector<Reaction> reactionsOf(const Model& model, LoadCaseSet cases, const ComputationModel& beam,
                                  const Course& course) {
    std::vector<Reaction> reactions;
    for (int i = 0; i < std::ssize(beam.supportNodes); ++i) {
        const Support& support = model.supports[i];
        if (!cases.contains(support.loadCase))
            continue;
        const int node = beam.supportNodes[i];
        // An end has results on its inner side only; inside, both sides have the same deflection.
        const Side side = node == 0 ? Side::Right : Side::Left;
        const auto forceIn = [&](int set) {
            if (!support.holdsDeflection())
                return support.verticalSpring * course.values[{node, side}][set].deflection;
            // The springs that share the node do not move, so the rigid support takes the node's whole jump.
            const float jump =
                course.values[{node, Side::Right}][set].shear - course.values[{node, Side::Left}][set].shear;
            return jump + beam.actions[node].totalForce();
        };
        reactions.push_back({i + 1, {forceIn(0), forceIn(course.columnCount - 1)}});
    }
    return reactions;
}

Envelope Reextr(std::span<const CombinationResults> combinations, std::vector<Node> nodes) {
    const std::size_t nodeCount = nodes.size();
    Envelope envelope{.course = {std::move(nodes), SideTable<Values>(nodeCount, emptyRange), 2},
                      .momentAtShear = SideTable<float>(nodeCount)};

    const std::vector<NodeSide> sides = resultSides(envelope.course.nodes);
    for (const CombinationResults& combination : combinations) {
        for (const NodeSide at : sides) {
            for (int set = 0; set < combination.setCount(); ++set)
                widen(envelope, at, combination.course.values[at][set]);
        }
        for (const Reaction& reaction : combination.reactions)
            widen(envelope.reactions, reaction);
    }
    return envelope;
}

}

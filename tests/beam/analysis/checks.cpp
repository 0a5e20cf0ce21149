/*
 * Runs the calculation on a test's model and boils its results down to numbers that a test can
 * bound. A stop becomes an exception in calculated, on which the other functions build, except
 * stopOf, which hands the stop back. Readings of a course go by the sides that resultSides lists,
 * so a node with a jump can be compared on both sides. The two imbalance functions share the loads
 * and reactions of the first combination and differ in how they add up the soil pressure.
 */
#include "checks.h"

#include "beam/analysis/settlement.h"
#include "support/beam_finite_elements.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace beam::checks {

Results calculated(const Model& model) {
    Outcome outcome = Mivork(model);
    if (const Stop* stop = std::get_if<Stop>(&outcome))
        throw std::runtime_error("stopped with message " + std::to_string(stop->firstText()));
    return std::get<Results>(std::move(outcome));
}

// The course is returned by value, since the results it is taken from last no longer than this
// call.
Course courseOf(const BeamBuilder& builder) {
    return calculated(builder.build()).combinations.front().course;
}

std::optional<Stop> stopOf(const Model& model) {
    const Outcome outcome = Mivork(model);
    return std::holds_alternative<Stop>(outcome) ? std::optional(std::get<Stop>(outcome)) : std::nullopt;
}

Values valuesAt(const Course& course, float x, Side side, int column) {
    std::vector<NodeSide> sides = resultSides(course.nodes);
    // The other side is dropped before the search, so a node without the wanted side cannot win,
    // however near it is. At least one side must remain, as min needs a range that is not empty.
    std::erase_if(sides, [side](NodeSide at) { return at.side != side; });
    const auto distance = [&](NodeSide at) { return std::abs(course.nodes[at.node].x - x); };
    return course.values[std::ranges::min(sides, {}, distance)][column];
}

double peakOf(const Course& course, Quantity quantity, int column) {
    const auto [least, greatest] = extremesOf(course, column)[quantity];
    // The least value is negated so that a trough counts by its depth: -30 and 20 give 30, 5 and
    // 20 give 20.
    return std::max(-(least.values.*quantity), greatest.values.*quantity);
}

double deviation(const Course& course, Quantity quantity, const std::function<double(float, Side)>& expected,
                 int column) {
    double peak = 0;
    double worst = 0;
    for (const NodeSide at : resultSides(course.nodes)) {
        const double wanted = expected(course.nodes[at.node].x, at.side);
        peak = std::max(peak, std::abs(wanted));
        worst = std::max(worst, std::abs(course.values[at][column].*quantity - wanted));
    }
    // Full agreement returns 0 without dividing, which matters where the expected curve is zero
    // throughout. A deviation from such a curve gives infinity, which fails an upper bound.
    return worst == 0 ? 0 : worst / peak;
}

Values deviationFromFiniteElements(const Model& model, int set) {
    const Results results = calculated(model);
    const Course& course = results.combinations.front().course;
    std::vector<float> stations;
    for (const NodeSide at : resultSides(course.nodes))
        stations.push_back(course.nodes[at.node].x);

    // The elements are given the x of each listed side, the very places at which deviation asks
    // them for values below.
    const support::FiniteElementBeam elements(model, model.combinations.front().cases, set, stations);
    Values deviations;
    for (const Quantity quantity : allQuantities) {
        const auto expected = [&](float x, Side side) { return elements.at(x, side).*quantity; };
        deviations.*quantity = static_cast<float>(deviation(course, quantity, expected, set));
    }
    return deviations;
}

namespace {

/// A sum of forces, downwards positive, and the sum of their magnitudes.
struct Balance {
    double sum = 0;
    double involved = 0;

    void add(double downwards) {
        sum += downwards;
        involved += std::abs(downwards);
    }
    // Loads of 100 against 99 of support give 1 / 199, about 0.005. At least one force must differ
    // from zero, or 0 / 0 yields no number.
    double part() const { return std::abs(sum) / involved; }
};

/// The first combination's loads and support reactions.
Balance loadsAndReactions(const Results& results) {
    const Model& model = results.model;
    const CombinationResults& combination = results.combinations.front();
    const LoadCaseSet cases = model.combinations.front().cases;

    Balance balance;
    // Moments add no vertical force and are passed over, as are loads whose case is not in the
    // combination.
    for (const Load& load : model.loads) {
        if (load.kind == LoadKind::Force && cases.contains(load.loadCase))
            balance.add(combination.loadFactor * load.value);
        // The mean of the end values times the length: 20 to 90 between 3 m and 11 m makes 55 * 8
        // = 440, before the load factor.
        if (load.kind == LoadKind::Line && cases.contains(load.loadCase))
            balance.add(combination.loadFactor * (load.value + load.endValue) / 2 * (load.endX - load.x));
    }
    // Reactions act upwards, hence the sign. The last force belongs to the last bedding set, so
    // the callers have to take the soil pressure of that set too.
    for (const Reaction& reaction : combination.reactions)
        balance.add(-reaction.force.back());
    return balance;
}

}

double imbalance(const Model& input) {
    const Results results = calculated(input);
    const Model& model = results.model;
    const CombinationResults& combination = results.combinations.front();
    const LoadCaseSet cases = model.combinations.front().cases;
    Balance balance = loadsAndReactions(results);

    // The beam is solved again with the combination's own load factor, which the loads and
    // reactions in the balance already carry.
    const ComputationModel beam = Reberp(model, cases, combination.loadFactor);
    const SolvedCombination solved = model.usesSoilLayers() ? solveOnLayers(beam, LayeredSoil(model, footingsOf(beam)),
                                                                            model.upliftMode, ignoreProgress)
                                                            : solveOnModuli(beam, model.upliftMode, ignoreProgress);
    const Solution& solution = solved.solutions.back();
    // Simpson's rule on each segment, which may have lifted off in part.
    constexpr int intervals = 16;
    for (int i = 0; i < std::ssize(beam.segments); ++i) {
        double sum = 0;
        for (int step = 0; step <= intervals; ++step) {
            // The weights 1, 4, 2, ... 4, 1 add up to 48 = 3 * 16, so a constant pressure comes
            // out unchanged after the division below. Simpson's rule needs an even number of
            // intervals.
            const double weight = step == 0 || step == intervals ? 1 : step % 2 == 1 ? 4 : 2;
            sum += weight * solution.pressureAt(i, static_cast<float>(step) / intervals);
        }
        balance.add(-sum / (3 * intervals) * beam.segments[i].length * beam.segments[i].width);
    }
    return balance.part();
}

double listedImbalance(const Model& input) {
    const Results results = calculated(input);
    const CombinationResults& combination = results.combinations.front();
    const Course& course = combination.course;
    const int set = combination.setCount() - 1;
    // Just the segment widths are read from this beam, so the load factor of 1 has no effect on
    // the balance.
    const ComputationModel beam = Reberp(results.model, results.model.combinations.front().cases, 1);
    Balance balance = loadsAndReactions(results);

    // The pressure runs linearly between two listed nodes; the width may change at the nodes between them.
    const std::vector<NodeSide> sides = resultSides(course.nodes);
    // Sides come in pairs, the right side of one listed node and the left side of the next, so
    // steps of two never bridge a jump.
    for (std::size_t i = 0; i + 1 < sides.size(); i += 2) {
        const NodeSide from = sides[i];
        const NodeSide to = sides[i + 1];
        const float start = course.nodes[from.node].x;
        const float length = course.nodes[to.node].x - start;
        const auto pressureAt = [&](float x) {
            const float share = (x - start) / length;
            return (1 - share) * course.values[from][set].pressure + share * course.values[to][set].pressure;
        };
        // Segment n lies between the course's nodes n and n + 1, so both must be numbered alike.
        // With 100 at 2 m and 200 at 3 m, a node at 2.25 m gets 125.
        for (int segment = from.node; segment < to.node; ++segment) {
            const float a = course.nodes[segment].x;
            const float b = course.nodes[segment + 1].x;
            balance.add(-(pressureAt(a) + pressureAt(b)) / 2 * (b - a) * beam.segments[segment].width);
        }
    }
    return balance.part();
}

}

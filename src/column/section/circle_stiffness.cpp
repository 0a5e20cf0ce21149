// The cracked stiffness of discs and annuli.

#include "base/numbers.h"
#include "column/section/circle_resultants.h"
#include "column/section/secant.h"
#include "column/section/stiffness.h"

#include <algorithm>

namespace column::section {
namespace {

/// The two trials of a secant search with its tolerance, which gives way in the last ten of its 50 cycles.
class SecantCycles {
public:
    SecantCycles(float target, const Trial& first, const Trial& second)
        : older(first), newer(second), target_(target), tolerance_(toleranceFor(target)) {}

    // The floor of 0.01 keeps a target near zero reachable: a target of 500 allows 0.5, one of 5
    // still 0.01.
    [[nodiscard]] static float toleranceFor(float target) { return std::max(0.001f * std::abs(target), 0.01f); }

    // Must be ruled out before next(), because two equal values leave the secant without a usable
    // slope.
    [[nodiscard]] bool isFlat() const { return older.value == newer.value; }
    [[nodiscard]] float next() const { return older.extrapolate(newer.slopeFrom(older), target_); }
    [[nodiscard]] bool isMatchedBy(const Trial& trial) const { return std::abs(trial.value - target_) < tolerance_; }
    [[nodiscard]] bool isExhausted() const { return count_ > 50; }
    [[nodiscard]] int count() const { return count_; }

    // The new trial is always kept, and beside it whichever of the previous two lies closer to the
    // target. The count starts at 1, so the tolerance first widens at 41 and is about six times as
    // wide in cycle 50.
    void add(const Trial& trial) {
        if (++count_ > 40)
            tolerance_ *= 1.2f;
        if (newer.isAtLeastAsClose(older, target_))
            older = newer;
        newer = trial;
    }

    Trial older;
    Trial newer;

private:
    float target_;
    float tolerance_;
    int count_ = 1;
};

struct Task {
    ReinforcedCircle section;
    float steelArea;
    CircleStrains limits;
    AxialAndMoment load;
};

// A default state is a failed one with zero strains, which Steikr relies on for an unsound circle.
struct State {
    enum class Kind { Balanced, AtLimit, NotFound };

    Kind kind = Kind::NotFound;
    CircleStrains strains;
    float moment = 0;
};

/// Shifts a plane whose strains differ by `spread` between edge and steel until it balances the axial force. Where a
/// strain limit stops it, the state is the one at that limit.
State Normit(const Task& task, float spread) {
    const Circle& shape = task.section.shape;
    const float edgeToCentre = spread * shape.outerRadius / (shape.outerRadius + shape.barRadius);
    const float centreToSteel = spread * shape.barRadius / (shape.outerRadius + shape.barRadius);
    const float atSteelLimit = task.limits.steel - centreToSteel;
    const float allPlastic = std::min(-task.section.yieldStrain - edgeToCentre, parabolaEnd - spread / 2);
    // The centre strain is the unknown. At the upper end the edge strain is zero or the steel is
    // at its limit; at the lower end the edge is at its limit or the section is plastic
    // throughout. With radii 0.5 and 0.45, a spread of 0.0038 and limits of -0.0035 and 0.005, the
    // range is -0.0015 to 0.002.
    Bracket bracket{std::max(edgeToCentre + task.limits.edge, allPlastic), std::min(edgeToCentre, atSteelLimit)};

    State state;
    // Each call overwrites the strains and moment that endAs returns, so an exit must directly
    // follow the evaluation it reports.
    const auto evaluate = [&](float centreStrain) {
        const float steelStrain = centreStrain + centreToSteel;
        state.strains = {steelStrain - spread, steelStrain};
        const AxialAndMoment reached = Betsta(task.section, state.strains, task.steelArea);
        state.moment = reached.m;
        return Trial{centreStrain, reached.n};
    };
    const auto endAs = [&](State::Kind kind) { return State{kind, state.strains, state.moment}; };

    const float n = task.load.n;
    const Trial stretched = evaluate(bracket.high);
    // Tension counts positive: if the force at the steel limit is still below the wanted one, only
    // more stretching could balance it.
    if (bracket.high == atSteelLimit && stretched.value < n - SecantCycles::toleranceFor(n))
        return endAs(State::Kind::AtLimit);
    const Trial shortened = evaluate(bracket.low);
    // Even the most shortened plane does not reach the compression asked for.
    if (shortened.value > n)
        return endAs(State::Kind::AtLimit);

    for (SecantCycles cycles(n, stretched, shortened); !cycles.isExhausted();) {
        if (cycles.isFlat() && cycles.newer.value != 0)
            break;
        // Two zero forces give no slope, so small shortenings are tried instead: -0.001 in cycle
        // 1, -0.0005 in cycle 2.
        const float wanted = cycles.isFlat() ? -0.001f / static_cast<float>(cycles.count()) : cycles.next();
        const Trial trial = evaluate(bracket.confine(wanted));
        if (cycles.isMatchedBy(trial))
            return endAs(State::Kind::Balanced);
        // The axial force rises with the centre strain, which tells which end of the bracket the
        // trial replaces.
        bracket.narrowRising(trial, n);
        cycles.add(trial);
    }
    return endAs(State::Kind::NotFound);
}

/// Finds the spread of the strains at which the balanced section carries the moment, or the most that it can.
State Dehnnw(const Task& task) {
    const float moment = task.load.m;
    // A practically unloaded section keeps zero strains, and from their zero curvature Steikr
    // falls back to the uncracked stiffness.
    if (std::abs(task.load.n) < 0.01f && moment < 0.01f)
        return {State::Kind::Balanced};

    Bracket bracket{0, task.limits.steel - task.limits.edge};
    State state;
    const auto evaluate = [&](float spread) {
        // A spread that ends at a strain limit or reaches the moment becomes the upper bound, any
        // other the lower one.
        state = Normit(task, spread);
        (state.kind == State::Kind::AtLimit || state.moment >= moment ? bracket.high : bracket.low) = spread;
        return Trial{spread, state.moment};
    };

    SecantCycles cycles(moment, {}, evaluate(bracket.high / 4));
    while (state.kind != State::Kind::NotFound && !cycles.isExhausted()) {
        // Equal moments are separated by scaling the newer one with the ratio of the spreads: 100
        // at both 0.002 and 0.004 becomes 49.9995. Two zero moments stay equal and end the search.
        if (cycles.isFlat())
            cycles.newer.value = cycles.older.value * cycles.older.x / cycles.newer.x * 0.99999f;
        if (cycles.isFlat())
            break;
        const Trial trial = evaluate(bracket.confine(cycles.next()));
        // The evaluation has already moved bracket.high, so a trial stopped by a strain limit
        // short of the moment meets the second condition and is returned as the most the section
        // carries.
        if (cycles.isMatchedBy(trial) || (trial.x == bracket.high && trial.value < moment))
            return state;
        cycles.add(trial);
    }
    return {State::Kind::NotFound, state.strains};
}

}

Stiffness Steikr(const Circle& circle, const Materials& materials, const StiffnessRules& rules, const Forces& forces,
                 float steelPercent) {
    const SectionValues values = grossValues(circle);
    // Percent of m² becomes cm²: 2 % of 0.5 m² is 100 cm². The limits change from per mille to
    // plain numbers.
    const Task task{.section = {circle, rules.appliedTo(materials)},
                    .steelArea = steelPercent * values.area * 100,
                    .limits = {-rules.limits.concrete / 1000, rules.limits.steel / 1000},
                    .load = {forces.n, forces.moment()}};
    const State state = circle.sound() ? Dehnnw(task) : State{};

    const float angle = std::abs(forces.my) + std::abs(forces.mz) >= 0.01f ? std::atan2(forces.mz, forces.my) : 0;
    const float curvature = task.section.curvature(state.strains);
    // Splits the curvature by the direction of the moment: 80 and 60 kNm give shares of 0.8 and
    // 0.6, so a curvature of 0.005 yields 20000 kNm² about both axes. A negligible moment or
    // curvature gets the uncracked stiffness, as the quotient would be meaningless.
    const auto secant = [&](float moment, float share) -> AxisStiffness {
        if (std::abs(curvature * share) > 1e-8f && std::abs(moment) > 0.05f)
            return {std::abs(moment / (curvature * share))};
        return {materials.concreteModulus() * values.inertiaY};
    };

    // A state at a strain limit counts as found: an overloaded point is flagged by its design.
    return {.aboutY = secant(forces.my, std::cos(angle)),
            .aboutZ = secant(forces.mz, std::sin(angle)),
            .strains = {state.strains.steel * 1000, state.strains.edge * 1000, base::degrees(angle)},
            .status = state.kind == State::Kind::NotFound ? StiffnessStatus::NotFound : StiffnessStatus::Found};
}

}

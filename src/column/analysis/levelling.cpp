/*
 * Evens out the second-order steel of the designed segments, then limits how far each point moves
 * from the pass before. Zone maxima are formed first, so the damping works on levelled values;
 * pass 0 is only levelled. The state carries the history between passes: the steel left here is
 * the next pass's reference, and a floor set here enters the next zone maxima. One point that
 * still moves too far, or is held too far below its demand, withdraws convergence for the whole
 * column.
 */
#include "column/analysis/levelling.h"

#include "column/analysis/iteration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace column {
namespace {

// Reinforcement in percent.
constexpr float hardlyAnySteel = 0.01f;
constexpr float seedAfterInstability = 0.05f; // a stability step raises by a factor, which does nothing to zero

// The iteration is reined in further after these passes.
constexpr int freeGrowthPasses = 4;
constexpr int freeDecreasePasses = 10;
constexpr int freeSeedPasses = 20;

/// An element takes the steel of its more demanding end, and a zone that of its most demanding element. The value of
/// an element stands at its upper point; the last point of a segment repeats the one before.
void levelZones(CaseState& state) {
    const auto reinf = [&](int point) -> float& { return state.points[point].secondOrder.reinf; };
    const auto zoneOf = [](const MeshSegment& segment, int point) {
        // Zones count on by one per element and stop at zoneTo: from 2 to 3, three elements fall
        // in 2, 3 and 3. Segments with the same section number share their zones.
        return std::pair(segment.sectionNo, std::min(segment.zoneFrom + point - segment.firstPoint, segment.zoneTo));
    };

    std::map<std::pair<int, int>, float> zoneReinf;
    state.mesh.forEachElement([&](const MeshSegment& segment, int, int point) {
        float& largest = zoneReinf[zoneOf(segment, point)];
        largest = std::max({largest, reinf(point), reinf(point + 1), state.history[point].floor});
    });
    state.mesh.forEachElement([&](const MeshSegment& segment, int, int point) {
        if (segment.section.isDesigned())
            reinf(point) = reinf(point + 1) = zoneReinf[zoneOf(segment, point)];
    });
}

void capGrowth(OrderResult& result, const ReinfHistory& history, const Section& section, const PassState& pass,
               Levelling& outcome) {
    const float wanted = result.reinf;
    const float doubled = 2 * history.previous;
    if (pass.number <= freeGrowthPasses || wanted <= doubled)
        return;

    outcome.growthCapped = true;
    // With 1.0 % before and 3.0 % wanted, pass 5 gives 2.0 %, or 1.5 % if that is the point's
    // steel in the best pass.
    result.reinf = pass.bestNumber > 0 ? std::min(doubled, history.best) : doubled;
    if (StoppingRule::heldBackShare * wanted > result.reinf && !atMaximum(result.reinf, section)) {
        outcome.converged = false;
        result.status = PointStatus::GrowthCapped;
    }
}

float dampedDecrease(float wanted, const ReinfHistory& history, const PassState& pass) {
    const float damped = history.previous + (wanted - history.previous) / pass.divisor;
    if (pass.number <= freeDecreasePasses || pass.bestNumber == 0)
        return damped;
    // Four passes after the best one the steel keeps at least 80 % of its best value; after twenty
    // this bound has faded to nothing.
    const float allowedShare = 1 - 0.05f * static_cast<float>(pass.number - pass.bestNumber);
    return std::max(damped, allowedShare * history.best);
}

void damp(OrderResult& result, ReinfHistory& history, const Section& section, const PassState& pass,
          Levelling& outcome) {
    const float wanted = result.reinf;
    // Twice next to nothing is still next to nothing, so such points rise through the divisor
    // instead.
    if (history.previous > hardlyAnySteel && history.previous < wanted)
        capGrowth(result, history, section, pass, outcome);
    else if (!pass.afterStabilityStep)
        result.reinf = dampedDecrease(wanted, history, pass);

    if (pass.afterStabilityStep && wanted < seedAfterInstability) {
        if (section.limits().most >= seedAfterInstability)
            result.reinf = seedAfterInstability;
        // levelZones takes this floor into the zone maxima of later passes, so the demand cannot
        // fall below it again.
        if (pass.number > freeSeedPasses)
            history.floor = result.reinf;
    }
    if (std::abs(history.previous - result.reinf) > StoppingRule::steelChange)
        outcome.converged = false;
}

}

Levelling Bwabst(CaseState& state) {
    levelZones(state);

    Levelling outcome;
    for (const MeshSegment& segment : state.mesh.segments) {
        if (!segment.section.isDesigned())
            continue;
        for (int p = segment.firstPoint; p <= segment.lastPoint(); ++p) {
            OrderResult& result = state.points[p].secondOrder;
            if (state.pass.number > 0)
                damp(result, state.history[p], segment.section, state.pass, outcome);
            // Must follow damp, which still needs the old value to measure the change.
            state.history[p].previous = result.reinf;
        }
    }
    return outcome;
}

}

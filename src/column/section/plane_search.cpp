/*
 * Nests two iterations: an inner secant moves the depth ratio at a fixed angle until the axial
 * force or the eccentricity fits, then an outer step lets the angle search correct the direction,
 * and the pair repeats until the angle converges. Trials are evaluated into `reached_`, from which
 * both iterations take their next step. A change of angle, steel or scale makes the anchor stale,
 * and the first step after it reuses the last slope or step. Each pass spends at least one trial,
 * so the shared trial limit also ends the outer loop.
 */
#include "column/section/plane_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace column::section {

bool matchesRelatively(float moment, const Forces& load, float share) {
    const float target = load.moment();
    return target >= leastEccentricity * std::abs(load.n) && target >= 0.1f && std::abs(1 - moment / target) < share;
}

PlaneSearch::PlaneSearch(SearchPurpose purpose, const ReinforcedPolygon& section, const Forces& load)
    : purpose_(purpose), section_(section), load_(load), angle_(purpose, load, section.shape.values),
      concreteForce_(section.shape.values.area * section.materials.concreteStress()),
      forceTolerance_(concreteForce_ * 5e-6f), plane_{.angle = angle_.startAngle()} {
    // `evaluate()` turns the shape only when the angle changes, so the first turn must be made
    // here.
    turned_.turn(section_.shape, plane_.angle);
    // The first secant runs through the depth ratios 0 and 1.
    resetDepthBracket();
    evaluate();
    narrowDepthBracket();
    depthAnchor_ = {plane_.depthRatio, reached_.forces.n};
    atLowestDepth_.reset();
    plane_.depthRatio = 1;
}

PlaneSearch::Outcome PlaneSearch::matchForce() {
    return matchDirection(&PlaneSearch::findDepthForForce);
}

PlaneSearch::Outcome PlaneSearch::matchEccentricity(float depthRatio) {
    plane_.depthRatio = depthRatio;
    evaluate();
    const float n = reached_.forces.n;
    depthAnchor_ = {plane_.depthRatio, reached_.moment / n};
    anchorIsStale_ = false;
    // Carrying 1.2 times the load's force gives a factor of 0.8, so a depth ratio of 0.9 becomes
    // 0.72. At exactly the load's force the factor is 1, and the nudge below keeps the second
    // point of the secant apart from the anchor.
    plane_.depthRatio = std::clamp(plane_.depthRatio * (2 - n / load_.n), 0.5f, 2.0f);
    if (n == load_.n)
        plane_.depthRatio *= 1.0001f;
    return matchDirection(&PlaneSearch::findDepthForEccentricity);
}

void PlaneSearch::setBarScale(float barScale) {
    section_.barScale = barScale;
    restart();
}

void PlaneSearch::setPlaneScale(float scale) {
    plane_.scale = scale;
    restart();
}

void PlaneSearch::evaluate() {
    ++trials_;
    // Compared bit for bit: the frames of 0 and −0 differ in the sign of their sine.
    if (std::bit_cast<std::uint32_t>(turned_.angle) != std::bit_cast<std::uint32_t>(plane_.angle))
        turned_.turn(section_.shape, plane_.angle);
    reached_ = purpose_ == SearchPurpose::RectangleDesign ? rectangleResultants(section_, plane_, turned_)
                                                          : polygonResultants(section_, plane_, turned_);
    // This can raise the depth ratio, so callers must read it after the evaluation, not before.
    if (plane_.depthRatio <= reached_.lowestDepthRatio) {
        plane_.depthRatio = reached_.lowestDepthRatio;
        atLowestDepth_ = reached_;
    }
}

// Angle, depth ratio, `depthSlope_` and the trial count survive as the start of the next search;
// bounds and lowest-depth resultants hold only for the old steel and scale.
void PlaneSearch::restart() {
    atLowestDepth_.reset();
    anchorIsStale_ = true;
    resetDepthBracket();
    angle_.restart();
}

void PlaneSearch::resetDepthBracket() {
    depthBracket_ = {load_.n > 0 ? -unboundedDepth : 0, unboundedDepth};
}

void PlaneSearch::narrowDepthBracket() {
    // Compression is negative and grows with the depth, so both signs are flipped to give the
    // bracket a rising function.
    depthBracket_.narrowRising({plane_.depthRatio, -reached_.forces.n}, -load_.n);
}

// The force tolerance gets tighter here, not looser: later depth searches must end ten times
// closer to the load.
void PlaneSearch::relax() {
    angle_.relax();
    if (forceTolerance_ > 1e-18f)
        forceTolerance_ *= 0.1f;
}

PlaneSearch::Outcome PlaneSearch::matchDirection(Outcome (PlaneSearch::*findDepth)()) {
    for (;;) {
        if (const Outcome outcome = (this->*findDepth)(); outcome != Outcome::Matched)
            return outcome;
        resetDepthBracket();

        switch (angle_.correct(plane_, reached_)) {
        case AngleSearch::Step::Converged: return Outcome::Matched;
        case AngleSearch::Step::Stalled: relax(); break;
        case AngleSearch::Step::Turned:
            // These resultants belong to the old angle; kept, they would be taken for the new one
            // in `stepTowardsForce()`.
            atLowestDepth_.reset();
            anchorIsStale_ = true;
            if (angle_.isDragging() &&
                (purpose_ == SearchPurpose::Stiffness || std::abs(load_.n) <= 10 * forceTolerance_))
                relax();
            break;
        }
    }
}

PlaneSearch::Outcome PlaneSearch::findDepthForForce() {
    bool hasResultants = false;
    for (;;) {
        if (hasResultants) {
            // Reused resultants still count as a trial but must not be evaluated again.
            ++trials_;
        } else {
            evaluate();
            narrowDepthBracket();
        }
        if (trials_ > maxTrials)
            return Outcome::TooManyTrials;

        const Trial trial{plane_.depthRatio, reached_.forces.n};
        if (!anchorIsStale_) {
            // Equal values give no slope to divide by, so the search ends here, either close
            // enough or stalled.
            if (trial.hasValueOf(depthAnchor_))
                return std::abs(trial.value - load_.n) <= concreteForce_ * 1e-5f ? Outcome::Matched
                                                                                 : Outcome::ForceStalled;
            depthSlope_ = trial.slopeFrom(depthAnchor_);
        }
        hasResultants = stepTowardsForce(trial);
        // The step has already moved the depth ratio on, so after a match the plane is usually one
        // secant step ahead of `reached_`.
        if (std::abs(reached_.forces.n - load_.n) < forceTolerance_)
            return Outcome::Matched;
        anchorIsStale_ = false;
    }
}

/// Returns whether the step ran past the lowest depth ratio, whose resultants are known and have been taken.
bool PlaneSearch::stepTowardsForce(const Trial& trial) {
    const float wanted = trial.extrapolate(depthSlope_, load_.n);
    if (anchorIsStale_ || trial.isAtLeastAsClose(depthAnchor_, load_.n))
        depthAnchor_ = trial;
    plane_.depthRatio = depthBracket_.confine(wanted);

    if (!atLowestDepth_ || wanted > reached_.lowestDepthRatio)
        return false;
    reached_ = *atLowestDepth_;
    plane_.depthRatio = reached_.lowestDepthRatio;
    return wanted < reached_.lowestDepthRatio;
}

PlaneSearch::Outcome PlaneSearch::findDepthForEccentricity() {
    const float target = load_.moment() / load_.n;
    // Extents of 0.4 and 0.6 give 0.0005, half a millimetre.
    const float tolerance = (section_.shape.values.extentY + section_.shape.values.extentZ) * 0.0005f;
    for (;;) {
        evaluate();
        if (trials_ > maxTrials)
            return Outcome::TooManyTrials;

        const Trial trial{plane_.depthRatio, reached_.moment / reached_.forces.n};
        if (reached_.moment <= 1e-4f) {
            stepTowardsEccentricity(trial, -0.05f * trial.x);
        } else if (reached_.forces.n >= load_.n) {
            // Too little compression at this depth makes it a lower bound, even if the
            // eccentricity already fits.
            depthBracket_.low = std::max(depthBracket_.low, trial.x);
            // The shrinking steps alone add up to less than 2, and a few millimetres of eccentricity lie farther out.
            const bool creeping = trials_ > maxTrials / 4;
            stepTowardsEccentricity(trial, creeping ? trial.x / 10 : 0.5f / static_cast<float>(trials_));
        } else if (std::abs(trial.value - target) < tolerance) {
            return Outcome::Matched;
        } else if (anchorIsStale_ && lastEccentricityStep_) {
            // The anchor belongs to another angle, so repeating the last step yields a second
            // point at this one.
            stepTowardsEccentricity(trial, *lastEccentricityStep_);
        } else if (trial.hasValueOf(depthAnchor_)) {
            return Outcome::EccentricityStalled;
        } else {
            const bool damped = purpose_ == SearchPurpose::RectangleDesign && trials_ > maxTrials / 2;
            const float step = trial.slopeFrom(depthAnchor_) * (target - trial.value);
            stepTowardsEccentricity(trial, damped ? step / 2 : step);
        }
    }
}

void PlaneSearch::stepTowardsEccentricity(const Trial& trial, float step) {
    const float lowest = depthBracket_.low;
    // A step below the bound lands just above it instead, by 0.000125 at trial 3 and half as much
    // with each further trial.
    plane_.depthRatio =
        trial.x + step >= lowest ? std::min(trial.x + step, unboundedDepth) : lowest + std::ldexp(0.001f, -trials_);
    // An anchor at or below the bound is replaced even when its eccentricity is closer.
    if (lowest >= depthAnchor_.x || anchorIsStale_ || trial.isAtLeastAsClose(depthAnchor_, load_.moment() / load_.n))
        depthAnchor_ = trial;
    lastEccentricityStep_ = step;
    anchorIsStale_ = false;
}

}

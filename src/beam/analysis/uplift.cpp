#include "beam/analysis/uplift.h"

#include "beam/model/stop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

namespace beam {

namespace {

/// A border of contact moves by a segment or less in each solution, and towards its place by about half the rest.
constexpr int maxUpliftSolutions = 50;

/// A border of contact that moves by less than this part of its segment's length, and of the length of the contact
/// that it bounds, has been found. Where the soil cannot carry the loads, as under a force at the very end of a free
/// beam, the contact shrinks towards the edge by a part of itself in every solution, and never settles.
constexpr float borderTolerance = 0.01f;

/// A border nearer than this part of the length to a segment's end is taken to lie on it.
constexpr float endTolerance = 0.001f;

/// The loads of a combination as one force, kN: the forces, the line loads, and the moments over the beam's length.
double loadsOf(const ComputationModel& beam) {
    double length = 0;
    double loads = 0;
    for (const Segment& segment : beam.segments) {
        length += segment.length;
        loads += std::abs(segment.load.start + segment.load.end) / 2 * segment.length;
    }
    for (const NodeActions& actions : beam.actions)
        loads += std::abs(actions.totalForce()) + std::abs(actions.moment) / length;
    return loads;
}

/// The bedding that stands for none, k0 = `noBedding`, keeps the equations solvable even where neither soil nor
/// supports hold the beam. Where the beam is held, what it carries is a rounding error: a centimetre of deflection
/// makes 0.00001 kN/m2. Where the soil cannot take the resultant of the loads that reach it, the contact shrinks
/// towards an edge in every solution, and k0 under the lifted rest of the beam, metres or kilometres deep, carries
/// what the soil cannot. The beam then tips over or floats:
///
///     H0 = sum over the pieces without soil of |Q(end) - Q(start)|  >  1 % of the loads, or
///     M0 = |integral of k0 b w (x - xs) dx| over them              >  1 % of max |M|, and at least 0.01 kNm,
///
/// with xs the resultant of the soil's pressure. M0 is the moment with which k0 props the beam against the soil's
/// contact, and by that much it moves the moments of the list; below the limits no list shows k0.
constexpr double greatestHiddenShare = 0.01;
constexpr double smallestListedMoment = 0.01; ///< kNm, the list's last place

bool floats(const ComputationModel& beam, const Solution& solution) {
    return solution.hiddenForce() > greatestHiddenShare * loadsOf(beam);
}

/// What the bedding that stands for none carries of a solution, against what the soil carries. The loads of both are
/// integrated by Simpson's rule on each stretch of a segment: the deflection of a stretch without soil is a cubic to
/// many places, and that of a bedded stretch of a refined segment is smooth.
class StandIn {
public:
    StandIn(const ComputationModel& beam, int set, const Solution& solution)
        : beam_(beam), set_(set), solution_(solution) {}

    /// Whether it props the beam by more than M0's limit.
    bool props() const {
        double soil = 0, soilMoment = 0, standIn = 0, standInMoment = 0;
        double start = 0;
        for (int i = 0; i < std::ssize(beam_.segments); ++i) {
            const Segment& segment = beam_.segments[i];
            const Contact contact = solution_.bedding(i) > noBedding ? segment.contact[set_] : noContact;
            const auto add = [&](float from, float to, bool bedded, double& force, double& moment) {
                const auto load = [&](float share) {
                    if (bedded)
                        return solution_.pressureAt(i, share) * segment.width;
                    return solution_.standIn(i) * (solution_.deflectionAt(i, share) - segment.rest[set_]) *
                           segment.width;
                };
                integrate(start, segment.length, from, to, load, force, moment);
            };
            if (contact.isNone()) {
                add(0, 1, false, standIn, standInMoment);
            } else {
                add(0, contact.from, false, standIn, standInMoment);
                add(contact.from, contact.to, true, soil, soilMoment);
                add(contact.to, 1, false, standIn, standInMoment);
            }
            start += segment.length;
        }
        const double resultant = std::abs(soil) > 0 ? soilMoment / soil : start / 2;
        const double prop = std::abs(standInMoment - resultant * standIn);
        return prop > smallestListedMoment && prop > greatestHiddenShare * peakMoment();
    }

private:
    /// Adds the force and its moment about the beam's left end of a load, kN/m, on the shares `from` to `to` of a
    /// segment that starts at `start`, m.
    template <typename Load>
    static void integrate(double start, double length, float from, float to, const Load& load, double& force,
                          double& moment) {
        constexpr int intervals = 2;
        if (to <= from)
            return;
        const double step = (to - from) * length / intervals;
        for (int k = 0; k <= intervals; ++k) {
            const double weight = (k == 0 || k == intervals ? 1 : k % 2 == 1 ? 4 : 2) * step / 3;
            const float share = from + (to - from) * static_cast<float>(k) / intervals;
            const double value = weight * load(share);
            force += value;
            moment += value * (start + share * length);
        }
    }

    double peakMoment() const {
        double peak = 0;
        for (int node = 0; node + 1 < std::ssize(beam_.actions); ++node) {
            peak = std::max<double>(peak, std::abs(solution_.valuesAt({node, Side::Right}).moment));
            peak = std::max<double>(peak, std::abs(solution_.valuesAt({node + 1, Side::Left}).moment));
        }
        return peak;
    }

    const ComputationModel& beam_;
    const int set_;
    const Solution& solution_;
};

/// The soil's contact with one segment as a solution finds it: where the beam presses into the soil, w > 0.
class ContactFinder {
public:
    /// `noise` is the deflection below which its sign means nothing, m.
    ContactFinder(const Solution& solution, int segment, float noise)
        : solution_(solution), segment_(segment), noise_(noise) {}

    Contact find() const {
        // Five samples find a border; a deflection that passes zero more often within one short segment is not
        // followed, and the segment stays bedded.
        constexpr std::array<float, 5> samples{0, 0.25f, 0.5f, 0.75f, 1};
        std::vector<float> changes;
        std::optional<bool> previous;
        std::optional<bool> first;
        float previousShare = 0;
        for (const float share : samples) {
            // A deflection of the order of rounding, as beside a support that holds it, leaves the sign to the rest
            // of the segment: either sign would move the border to and fro between two solutions.
            const float deflection = solution_.deflectionAt(segment_, share);
            if (std::abs(deflection) <= noise_)
                continue;
            const bool presses = deflection > 0;
            if (previous && presses != *previous)
                changes.push_back(border(previousShare, share, *previous));
            first = first.value_or(presses);
            previous = presses;
            previousShare = share;
        }
        if (!first)
            return {};
        return contactFrom(*first, changes);
    }

private:
    static Contact contactFrom(bool startsPressing, const std::vector<float>& changes) {
        if (changes.empty())
            return startsPressing ? Contact{} : noContact;
        if (startsPressing)
            return changes.size() == 1 ? snapped({0, changes[0]}) : Contact{};
        if (changes.size() == 1)
            return snapped({changes[0], 1});
        return changes.size() == 2 ? snapped({changes[0], changes[1]}) : Contact{};
    }

    static Contact snapped(Contact contact) {
        if (contact.from < endTolerance)
            contact.from = 0;
        if (contact.to > 1 - endTolerance)
            contact.to = 1;
        return contact.to - contact.from < endTolerance ? noContact : contact;
    }

    /// The zero of the deflection between two shares, by bisection.
    float border(float low, float high, bool pressesAtLow) const {
        for (int step = 0; step < 24; ++step) {
            const float middle = (low + high) / 2;
            if ((solution_.deflectionAt(segment_, middle) > 0) == pressesAtLow)
                low = middle;
            else
                high = middle;
        }
        return (low + high) / 2;
    }

    const Solution& solution_;
    const int segment_;
    const float noise_;
};

/// The part of the largest deflection within which a deflection is rounding: the solution's w is single precision.
constexpr float deflectionNoise = 1.0e-5f;

float noiseOf(const Solution& solution, int segments) {
    float largest = 0;
    for (int segment = 0; segment < segments; ++segment) {
        largest = std::max(largest, std::abs(solution.valuesAt({segment, Side::Right}).deflection));
        largest = std::max(largest, std::abs(solution.valuesAt({segment + 1, Side::Left}).deflection));
    }
    return deflectionNoise * largest;
}

/// `tolerance` is a part of the segment's length.
bool sameContact(const Contact& a, const Contact& b, float tolerance) {
    if (a.isNone() || b.isNone())
        return a.isNone() == b.isNone();
    return std::abs(a.from - b.from) <= tolerance && std::abs(a.to - b.to) <= tolerance;
}

/// The length of the stretch of contact that each segment's contact belongs to, m: a stretch goes on from a segment
/// whose contact reaches its end into the next one whose contact starts at its start.
std::vector<float> stretchesOf(const std::vector<Contact>& contacts, const std::vector<float>& lengths) {
    std::vector<float> stretches(contacts.size());
    for (std::size_t first = 0; first < contacts.size();) {
        std::size_t end = first + 1;
        float length = (contacts[first].to - contacts[first].from) * lengths[first];
        while (!contacts[first].isNone() && end < contacts.size() && contacts[end - 1].to >= 1 &&
               !contacts[end].isNone() && contacts[end].from <= 0) {
            length += (contacts[end].to - contacts[end].from) * lengths[end];
            ++end;
        }
        std::fill(stretches.begin() + static_cast<std::ptrdiff_t>(first),
                  stretches.begin() + static_cast<std::ptrdiff_t>(end), std::max(length, 0.0f));
        first = end;
    }
    return stretches;
}

/// Whether anything but the soil acts on a node of an arm, or a moment on the arm's side of a hinge there.
bool actsOnArm(const ComputationModel& beam, int node, bool isHinge, Side armSide) {
    const NodeActions& actions = beam.actions[node];
    if (isHinge)
        return (armSide == Side::Left ? actions.momentLeftOfHinge : actions.moment - actions.momentLeftOfHinge) != 0;
    return actions.totalForce() != 0 || actions.moment != 0 || actions.support.type != SupportType::Unset;
}

/// Whether a support other than the hinge holds the arm, or a line load or anything at its nodes loads it.
void describe(const ComputationModel& beam, Arm& arm) {
    const int start = std::min(arm.hinge, arm.freeEnd);
    const int end = std::max(arm.hinge, arm.freeEnd);
    const Side armSide = arm.hinge == start ? Side::Right : Side::Left;
    for (int node = start; node <= end; ++node) {
        const bool hinge = node == arm.hinge;
        arm.loaded = arm.loaded || actsOnArm(beam, node, hinge, armSide);
        arm.supported = arm.supported || (!hinge && beam.actions[node].support.type != SupportType::Unset);
    }
    for (int segment = start; segment < end && !arm.loaded; ++segment)
        arm.loaded = beam.segments[segment].load.start != 0 || beam.segments[segment].load.end != 0;
}

}

std::vector<Arm> armsOf(const ComputationModel& beam) {
    const int last = static_cast<int>(beam.actions.size()) - 1;
    const auto isHinge = [&](int node) {
        return node > 0 && node < last && beam.actions[node].support.type == SupportType::Hinge;
    };
    std::vector<Arm> arms;
    int firstHinge = 1;
    while (firstHinge < last && !isHinge(firstHinge))
        ++firstHinge;
    int lastHinge = last - 1;
    while (lastHinge > 0 && !isHinge(lastHinge))
        --lastHinge;
    // Between two hinges the shear force of the far one balances the soil's moment, so only the outer stretches count.
    if (firstHinge < last)
        arms.push_back({firstHinge, 0});
    if (lastHinge > 0)
        arms.push_back({lastHinge, last});
    for (Arm& arm : arms)
        describe(beam, arm);
    return arms;
}

bool liftedWholly(const Arm& arm, const std::vector<bool>& onSoil, const Solution& solution) {
    bool bedded = false;
    for (int segment = arm.firstSegment(); segment < arm.endSegment(); ++segment) {
        if (solution.bedding(segment) > noBedding)
            return false;
        bedded = bedded || onSoil[segment];
    }
    return bedded;
}

namespace {

/// The segments of every arm that soil which only pushes cannot carry: a stretch between a hinge and a free end on
/// which nothing else acts, neither at its nodes nor as a line load on its segments. About the hinge every soil
/// pressure on it turns it the same way, and the hinge takes no moment, so the soil carries none of it: it lifts off
/// wholly, and a force on the hinge itself acts on the node. Whether the hinge lets it is for `armsRest` to judge.
std::vector<bool> unloadedArms(const ComputationModel& beam) {
    std::vector<bool> unloaded(beam.segments.size());
    for (const Arm& arm : armsOf(beam)) {
        for (int segment = arm.firstSegment(); segment < arm.endSegment() && !arm.loaded; ++segment)
            unloaded[segment] = true;
    }
    return unloaded;
}

/// Whether every arm that has lifted off the soil wholly can rest so. On soil that only pushes a straight arm that
/// nothing loads, hinged at a point pressed into it (w_h > 0), has points beside the hinge in the soil whatever its
/// tilt; the soil presses them, and nothing balances that pressure's moment about the hinge. A loaded arm without soil
/// or support turns about the hinge unresisted. Either is a mechanism. An unloaded arm at a hinge that has lifted
/// (w_h <= 0) rests off the soil, level at w_h.
bool armsRest(const ComputationModel& beam, const std::vector<bool>& onSoil, const Solution& solution) {
    // m, half the printed last place of a deflection
    constexpr float pressedHinge = 0.00005f;
    for (const Arm& arm : armsOf(beam)) {
        if (arm.supported || !liftedWholly(arm, onSoil, solution))
            continue;
        if (arm.loaded || solution.valuesAt({arm.hinge, Side::Left}).deflection > pressedHinge)
            return false;
    }
    return true;
}

/// The contact of every segment that lies on soil; segments without soil keep theirs.
class ContactState {
public:
    ContactState(const ComputationModel& beam, int set)
        : moduli_(beam.segments.size()), onSoil_(moduli_.size()), unloadedArm_(unloadedArms(beam)) {
        for (std::size_t i = 0; i < moduli_.size(); ++i) {
            lengths_.push_back(beam.segments[i].length);
            moduli_[i] = beam.segments[i].bedding[set];
            onSoil_[i] = moduli_[i] > noBedding;
            contact_.push_back(beam.segments[i].contact[set]);
        }
    }

    /// Takes the contact that a solution finds. Gives whether it differs from the one assumed.
    bool Rebetf(const Solution& solution) {
        const float noise = noiseOf(solution, static_cast<int>(contact_.size()));
        std::vector<Contact> found(contact_.size(), noContact);
        for (int i = 0; i < std::ssize(contact_); ++i) {
            if (onSoil_[i] && !unloadedArm_[i])
                found[i] = ContactFinder(solution, i, noise).find();
        }
        const std::vector<float> stretches = stretchesOf(found, lengths_);
        bool changed = false;
        for (std::size_t i = 0; i < contact_.size(); ++i) {
            const float tolerance = borderTolerance * std::min(1.0f, stretches[i] / lengths_[i]);
            if (!onSoil_[i] || sameContact(found[i], contact_[i], tolerance))
                continue;
            changed = true;
            contact_[i] = found[i];
        }
        return changed;
    }

    /// Whether a segment has soil below it as the model enters.
    const std::vector<bool>& onSoil() const { return onSoil_; }

    /// Beds the computation model as the state says; a segment that has lifted off wholly gets `noBedding`.
    void Bettau(ComputationModel& beam, int set) const {
        for (std::size_t i = 0; i < contact_.size(); ++i) {
            const bool lifted = onSoil_[i] && contact_[i].isNone();
            beam.segments[i].bedding[set] = lifted ? noBedding : moduli_[i];
            beam.segments[i].contact[set] = onSoil_[i] ? contact_[i] : Contact{};
        }
    }

private:
    std::vector<float> moduli_;
    std::vector<float> lengths_;
    std::vector<bool> onSoil_;
    std::vector<bool> unloadedArm_;
    std::vector<Contact> contact_;
};

/// A contact that carries the loads but presses into the soil by less than a thousandth of what the beam lifts
/// elsewhere is shorter than a thousandth of the beam's reach beyond it: a beam that comes to rest so stands on its
/// edge, its settlement there lost among the digits of its tilt (a free beam of 16 m under a force 2 mm from its end
/// "settled" on 6 mm of soil, lifted 8,000 km at the other end, and its list balanced no moment). It is counted as
/// one that tips over. A beam that its supports hold may touch the soil as little as it likes.
constexpr double leastPressedShare = 0.001;

bool standsOnItsEdge(const ComputationModel& beam, int set, const Solution& solution) {
    double pressed = 0;
    double lifted = 0;
    for (int i = 0; i < std::ssize(beam.segments); ++i) {
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            const double w = solution.deflectionAt(i, share) - beam.segments[i].rest[set];
            pressed = std::max(pressed, w);
            lifted = std::max(lifted, -w);
        }
    }
    const bool soilCarries = std::abs(solution.soilForce()) > greatestHiddenShare * loadsOf(beam);
    return soilCarries && pressed > 0 && pressed < leastPressedShare * lifted;
}

/// The solution of the contact in `beam`, or nothing where that contact leaves nothing to hold the beam, as the
/// contact that a beam which tips over or floats up from the soil comes to.
std::optional<Solution> solvedOn(const ComputationModel& beam, int set, const Progress& progress) {
    try {
        return Solution(beam, set, progress);
    } catch (const Stop& stop) {
        if (stop.message != Message::Singular)
            throw;
        return std::nullopt;
    }
}

/// The first solution of a set, on the contact that the model keeps from an earlier pass, or on the whole bedding
/// where the beam would tip over or float on that. Throws `Stop` where nothing but the bedding that stands for none
/// holds the beam even then.
Solution firstSolution(ComputationModel& beam, int set, const Progress& progress) {
    if (std::optional<Solution> kept = solvedOn(beam, set, progress); kept && !floats(beam, *kept))
        return std::move(*kept);
    for (Segment& segment : beam.segments)
        segment.contact[set] = Contact{};
    Solution whole(beam, set, progress);
    if (floats(beam, whole))
        throw Stop{Message::Singular};
    return whole;
}

}

UpliftOutcome solveWithUplift(ComputationModel& beam, int set, UpliftEffort effort, const Progress& progress) {
    Solution solution = firstSolution(beam, set, progress);
    ContactState state(beam, set);
    for (int cycle = 1;; ++cycle) {
        if (effort == UpliftEffort::None || (effort == UpliftEffort::QuickCorrection && cycle > 1))
            return {std::move(solution), cycle};

        progress(Counter::UpliftCycle, cycle);
        // The model keeps the contact of its solution unless the loop goes on with the next one.
        const bool changed = state.Rebetf(solution);
        const bool settled = !changed || (effort == UpliftEffort::OneCorrection && cycle > 1);
        const bool props = settled && cycle > 1 && StandIn(beam, set, solution).props();
        const bool mechanism =
            settled && (!armsRest(beam, state.onSoil(), solution) || standsOnItsEdge(beam, set, solution));
        const bool unsettled = changed && cycle == maxUpliftSolutions;
        if (props || unsettled || settled)
            return {std::move(solution), cycle, props || unsettled || mechanism};

        // A contact on which the beam floats ends the iteration with the last one that held it. While the settlements
        // still change, the quick correction keeps that one as it is, since a floating beam's pressures would bed
        // the next cycle on nothing.
        const std::vector<Segment> solvedWith = beam.segments;
        state.Bettau(beam, set);
        std::optional<Solution> next = solvedOn(beam, set, progress);
        if (!next || floats(beam, *next)) {
            beam.segments = solvedWith;
            return {std::move(solution), cycle, effort != UpliftEffort::QuickCorrection};
        }
        solution = std::move(*next);
    }
}

UpliftEffort effortFor(UpliftMode mode) {
    if (mode == UpliftMode::Iterate)
        return UpliftEffort::Full;
    return mode == UpliftMode::OneCorrection ? UpliftEffort::OneCorrection : UpliftEffort::None;
}

SolvedCombination solveOnModuli(ComputationModel beam, UpliftMode mode, const Progress& progress) {
    const std::vector<Segment> fullyBedded = beam.segments;
    SolvedCombination solved;
    for (int set = 0; set < beam.setCount; ++set) {
        UpliftOutcome outcome = solveWithUplift(beam, set, effortFor(mode), progress);
        if (outcome.failed) {
            solved.upliftFailed = true;
            beam.segments = fullyBedded;
            outcome = solveWithUplift(beam, set, UpliftEffort::OneCorrection, progress);
        }
        solved.solutions.push_back(std::move(outcome.solution));
    }
    return solved;
}

}

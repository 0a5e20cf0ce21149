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
constexpr int maxSegmentsPerBeddedOne = 20;

/// A border of contact that moves by less than this part of its segment's length has been found.
constexpr float borderTolerance = 0.01f;

/// A border nearer than this part of the length to a segment's end is taken to lie on it.
constexpr float endTolerance = 0.001f;

/// The loads of a combination as one force, kN: the forces, and the moments over the beam's length.
double loadsOf(const ComputationModel& beam) {
    double length = 0;
    for (const Segment& segment : beam.segments)
        length += segment.length;
    double loads = 0;
    for (const NodeActions& actions : beam.actions)
        loads += std::abs(actions.totalForce()) + std::abs(actions.moment) / length;
    return loads;
}

/// The bedding that stands for none keeps the equations solvable even where neither soil nor supports hold the beam.
/// Such a beam floats on it, metres or kilometres deep, and carries its loads with a pressure that no list shows.
/// Where the beam is held, that pressure is a rounding error: a centimetre of deflection makes 0.00001 kN/m2.
constexpr double greatestHiddenShare = 0.01;

bool floats(const ComputationModel& beam, const Solution& solution) {
    return solution.hiddenForce() > greatestHiddenShare * loadsOf(beam);
}

/// The soil's contact with one segment as a solution finds it: where the beam presses into the soil, w > 0.
class ContactFinder {
public:
    ContactFinder(const Solution& solution, int segment) : solution_(solution), segment_(segment) {}

    Contact find() const {
        // Five samples find a border; a deflection that passes zero more often within one short segment is not
        // followed, and the segment stays bedded.
        constexpr std::array<float, 5> samples{0, 0.25f, 0.5f, 0.75f, 1};
        std::vector<float> changes;
        std::optional<bool> previous;
        std::optional<bool> first;
        float previousShare = 0;
        for (const float share : samples) {
            const float deflection = solution_.deflectionAt(segment_, share);
            // A support that holds the deflection leaves the sign to the rest of the segment.
            if (deflection == 0)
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
};

bool sameContact(const Contact& a, const Contact& b) {
    if (a.isNone() || b.isNone())
        return a.isNone() == b.isNone();
    return std::abs(a.from - b.from) <= borderTolerance && std::abs(a.to - b.to) <= borderTolerance;
}

/// The contact of every segment that lies on soil; segments without soil keep theirs.
class ContactState {
public:
    ContactState(const ComputationModel& beam, int set) : moduli_(beam.segments.size()), onSoil_(moduli_.size()) {
        for (std::size_t i = 0; i < moduli_.size(); ++i) {
            moduli_[i] = beam.segments[i].bedding[set];
            onSoil_[i] = moduli_[i] > noBedding;
            contact_.push_back(beam.segments[i].contact[set]);
        }
    }

    /// Takes the contact that a solution finds. Gives whether it differs from the one assumed.
    bool Rebetf(const Solution& solution) {
        bool changed = false;
        for (int i = 0; i < std::ssize(contact_); ++i) {
            if (!onSoil_[i])
                continue;
            const Contact found = ContactFinder(solution, i).find();
            const Contact assumed = contact_[i];
            if (sameContact(found, assumed))
                continue;
            changed = true;
            contact_[i] = found;
        }
        return changed;
    }

    /// Fewer than about one segment in 21 still touches the soil.
    bool isTooLittle() const {
        const auto touching = std::ranges::count_if(contact_, [](const Contact& contact) { return !contact.isNone(); });
        return std::ssize(contact_) / (touching + 1) > maxSegmentsPerBeddedOne;
    }

    /// Beds the computation model as the state says; a segment that has lifted off wholly gets `noBedding`.
    void Bettau(ComputationModel& beam, int set) const {
        for (std::size_t i = 0; i < contact_.size(); ++i) {
            const bool lifted = onSoil_[i] && contact_[i].isNone();
            beam.segments[i].bedding[set] = lifted ? noBedding : moduli_[i];
            beam.segments[i].contact[set] = lifted || !onSoil_[i] ? Contact{} : contact_[i];
        }
    }

private:
    std::vector<float> moduli_;
    std::vector<bool> onSoil_;
    std::vector<Contact> contact_;
};

}

UpliftOutcome solveWithUplift(ComputationModel& beam, int set, UpliftEffort effort, const Progress& progress) {
    ContactState state(beam, set);
    for (int cycle = 1;; ++cycle) {
        Solution solution(beam, set, progress);
        if (cycle == 1 && floats(beam, solution))
            throw Stop{Message::Singular};
        if (effort == UpliftEffort::None || (effort == UpliftEffort::QuickCorrection && cycle > 1))
            return {std::move(solution), cycle};

        progress(Counter::UpliftCycle, cycle);
        // The model keeps the contact of its solution unless the loop goes on with the next one.
        const bool changed = state.Rebetf(solution);
        const bool failed =
            (cycle > 1 && floats(beam, solution)) || (changed && (state.isTooLittle() || cycle == maxUpliftSolutions));
        if (failed || !changed || (effort == UpliftEffort::OneCorrection && cycle > 1))
            return {std::move(solution), cycle, failed};
        state.Bettau(beam, set);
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

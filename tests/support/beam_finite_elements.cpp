/*
 * Solves a bedded beam by cubic finite elements and keeps the values at both ends of every
 * element. Continuum gives stiffness, bedding and line load at any x; Mesh places nodes wherever
 * these may jump, integrates the elements and fills a BandSystem with them, the point loads and
 * the supports. Where the soil takes no tension, the constructor solves repeatedly, each time with
 * the bedding switched by the previous deflections. The end forces come from the element matrices
 * of the last solve, so deflections and matrices have to belong together.
 */
#include "support/beam_finite_elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace support {

using namespace beam;

namespace {

using Real = long double;
using Vector4 = std::array<Real, 4>;

constexpr int elementsPerBeam = 200;
// Places closer than this share one node; the searches for hinges, loads and supports use the same
// tolerance.
constexpr Real samePlace = 0.0002;
// Added to a diagonal entry instead of removing the unknown: the movement becomes force / 1e22,
// practically zero, and the numbering stays the same.
constexpr Real rigid = 1.0e22;

/// Gauss points on 0..1 with their weights.
constexpr std::array<std::array<Real, 2>, 4> gaussPoints{{{0.0694318442029737, 0.1739274225687269},
                                                          {0.3300094782075719, 0.3260725774312731},
                                                          {0.6699905217924281, 0.3260725774312731},
                                                          {0.9305681557970263, 0.1739274225687269}}};

// Linear from `first` at `start` to `second` at `end`. The two places must differ, and an x
// outside them extrapolates.
Real between(Real first, Real second, Real start, Real end, Real x) {
    return first + (second - first) * (x - start) / (end - start);
}

// A tee of 50/80 with a flange of 150/35 has web 0.4, wings 0.35 and offset 0.225, which gives
// 0.02133 + 0.00357 + 0.00945 = 0.03436 m4 and, times 30.0e6, a stiffness of about 1.03e6. The
// section's own elasticity counts for the shape Stiffness only.
Real stiffnessOf(SectionShape shape, const Section& section) {
    if (shape == SectionShape::Stiffness)
        return Real(section.elasticity) * section.inertia;
    // Web and overhangs, each about its own centre, by the parallel axis theorem.
    const Real height = section.height / 100, flange = section.flangeThickness / 100;
    const Real web = section.width / 100 * height;
    const Real wings = shape == SectionShape::Tee ? (section.flangeWidth - section.width) / 100 * flange : 0;
    const Real offset = (height - flange) / 2;
    return 30.0e6 *
           (web * height * height / 12 + wings * flange * flange / 12 + web * wings / (web + wings) * offset * offset);
}

/// The beam's properties as functions of x.
struct Continuum {
    // Held by reference, so the model has to outlive this object.
    const Model& model;
    LoadCaseSet cases;
    int set;

    // Finds the part by adding lengths from the left; x on a joint belongs to the part before it,
    // x past the end to the last part. In a haunch the property itself runs linearly, not the
    // height: between rectangles 50/80 and 50/100 the stiffness goes from 640000 to 1250000 and is
    // 945000 in the middle.
    template <typename Property>
    Real ofSection(Real x, Property property) const {
        Real start = 0;
        int number = 1;
        while (number < std::ssize(model.parts) && x > start + model.part(number).length)
            start += model.part(number++).length;
        const Part& part = model.part(number);
        if (!part.isHaunched())
            return property(part.shape, part.section);
        const Haunch& haunch = *model.haunchOf(number);
        return between(property(part.shape, haunch.start), property(part.shape, haunch.end), 0, part.length, x - start);
    }

    Real stiffness(Real x) const { return ofSection(x, stiffnessOf); }

    Real width(Real x) const {
        return ofSection(x, [](SectionShape, const Section& section) { return section.beddedWidth / Real(100); });
    }

    // Needs at least two profiles. Each has a value on its left and one on its right, so the
    // modulus may jump there; x exactly on an inner profile gets the left value.
    Real modulus(Real x) const {
        std::size_t right = 1;
        while (right + 1 < model.profiles.size() && x > model.profiles[right].x)
            ++right;
        const Profile &before = model.profiles[right - 1], &after = model.profiles[right];
        return between(before.modulusRight[set], after.modulusLeft[set], before.x, after.x, x);
    }

    // Overlapping loads add up. The bounds are exclusive, which costs nothing in the integration
    // because load ends are nodes and Gauss points lie inside the elements.
    Real lineLoad(Real x) const {
        Real sum = 0;
        for (const Load& load : model.loads) {
            if (load.kind == LoadKind::Line && cases.contains(load.loadCase) && x > load.x && x < load.endX)
                sum += between(load.value, load.endValue, load.x, load.endX, x);
        }
        return sum;
    }
};

/// The cubic shape functions of w and w' at both ends, at the part t of an element of length l.
Vector4 shapeAt(Real t, Real l) {
    // Gives {1, 0, 0, 0} at t = 0 and {0, 0, 1, 0} at t = 1. The factor l makes the second and
    // fourth unknowns slopes by x rather than by t.
    return {1 - t * t * (3 - 2 * t), l * t * (1 - t) * (1 - t), t * t * (3 - 2 * t), l * t * t * (t - 1)};
}

// Neighbours share the number of the deflection between them, and that of the slope unless a hinge
// lies there. `matrix` and `loads` hold the state of the last integrate(), on which endForce()
// relies.
struct Element {
    Real start;
    Real end;
    std::array<int, 4> unknowns; ///< w and w' at the start, then at the end
    std::array<Vector4, 4> matrix{};
    Vector4 loads{};

    /// The bedding counts where the deflections so far press into the soil, or everywhere without them.
    void integrate(const Continuum& beam, const std::vector<Real>& deflections) {
        const Real l = end - start;
        matrix = {};
        loads = {};
        // Four points are exact up to degree 7, enough for two cubic shape functions times a
        // linear modulus at constant width.
        for (const auto [t, weight] : gaussPoints) {
            const Vector4 shape = shapeAt(t, l);
            // Second derivatives of the shape functions by x, hence the division by l twice.
            const Vector4 bend{(12 * t - 6) / (l * l), (6 * t - 4) / l, (6 - 12 * t) / (l * l), (6 * t - 2) / l};
            Real deflection = 0;
            for (int i = 0; i < 4 && !deflections.empty(); ++i)
                deflection += shape[i] * deflections[unknowns[i]];

            const Real x = start + t * l;
            // A deflection of exactly 0 counts as contact, as in pressingPoints(). Without
            // deflections it stays 0, so every spring acts.
            const Real spring = deflection < 0 ? 0 : beam.modulus(x) * beam.width(x);
            const Real stiffness = beam.stiffness(x);
            const Real load = beam.lineLoad(x);
            for (int i = 0; i < 4; ++i) {
                loads[i] += weight * l * load * shape[i];
                for (int j = 0; j < 4; ++j)
                    matrix[i][j] += weight * l * (stiffness * bend[i] * bend[j] + spring * shape[i] * shape[j]);
            }
        }
    }

    // Matrix times deflections minus the line load's share: what the node exerts on this element
    // end. Supports and point loads are not in it, so they show up as jumps between neighbouring
    // elements.
    Real endForce(int row, const std::vector<Real>& deflections) const {
        Real force = -loads[row];
        for (int j = 0; j < 4; ++j)
            force += matrix[row][j] * deflections[unknowns[j]];
        return force;
    }
};

/// A symmetric band matrix, by its upper half.
class BandSystem {
public:
    explicit BandSystem(int size) : rows_(size), loads_(size) {}

    // Entries below the diagonal are dropped, so callers can add a full symmetric matrix without
    // counting anything twice. A column beyond the band throws.
    void add(int row, int column, Real value) {
        if (column >= row)
            rows_[row].at(column - row) += value;
    }

    void load(int row, Real value) { loads_[row] += value; }

    // Gaussian elimination without pivoting, so every pivot must be nonzero. It overwrites the
    // matrix and the loads, which makes a system good for one solution.
    std::vector<Real> solve() {
        const int size = static_cast<int>(rows_.size());
        for (int row = 0; row < size; ++row) {
            for (int i = 1; i < band && row + i < size; ++i) {
                // By symmetry the entry to eliminate below the pivot equals the one stored to its
                // right.
                const Real factor = rows_[row][i] / rows_[row][0];
                for (int j = i; j < band; ++j)
                    rows_[row + i][j - i] -= factor * rows_[row][j];
                loads_[row + i] -= factor * loads_[row];
            }
        }
        for (int row = size - 1; row >= 0; --row) {
            for (int i = 1; i < band && row + i < size; ++i)
                loads_[row] -= rows_[row][i] * loads_[row + i];
            loads_[row] /= rows_[row][0];
        }
        return loads_;
    }

private:
    // An element normally spans four consecutive unknowns. Right of a hinge it skips one, for
    // example {2, 4, 5, 6}, and needs a width of five.
    static constexpr int band = 6;
    std::vector<std::array<Real, band>> rows_;
    std::vector<Real> loads_;
};

// Stations, part joints, profiles, supports and load ends all become nodes, so that no jump falls
// inside an element and results can be read there directly.
std::vector<Real> nodePositions(const Model& model, const std::vector<float>& stations) {
    std::vector<Real> fixed(stations.begin(), stations.end());
    for (int number = 1; number <= std::ssize(model.parts) + 1; ++number)
        fixed.push_back(model.partStart(number));
    for (const Profile& profile : model.profiles)
        fixed.push_back(profile.x);
    for (const Support& support : model.supports)
        fixed.push_back(support.x);
    for (const Load& load : model.loads)
        fixed.insert(fixed.end(), {load.x, load.endX});
    std::ranges::sort(fixed);

    std::vector<Real> positions{0};
    for (const Real next : fixed) {
        const Real last = positions.back();
        // Rounding up keeps every element within 1/200 of the beam: on 12 m, a gap of 5 m gives
        // 83.3, so 84 pieces. Repeated places give no piece at all.
        const int pieces = static_cast<int>(std::ceil((next - last) / model.length() * elementsPerBeam));
        for (int i = 1; i <= pieces && next - last > samePlace; ++i)
            positions.push_back(last + (next - last) * i / pieces);
    }
    return positions;
}

class Mesh {
public:
    Mesh(const Continuum& beam, const std::vector<float>& stations) : beam_(beam) {
        const std::vector<Real> positions = nodePositions(beam.model, stations);
        for (std::size_t i = 1; i < positions.size(); ++i) {
            const int deflection = elements.empty() ? 0 : elements.back().unknowns[2];
            // At a hinge the new element gets a slope of its own: after {0, 1, 2, 3} comes {2, 4,
            // 5, 6} instead of {2, 3, 4, 5}. The deflection stays shared. The beam's first node
            // needs no second slope.
            const int slope = deflection + (i > 1 && isHinge(positions[i - 1]) ? 2 : 1);
            elements.push_back({positions[i - 1], positions[i], {deflection, slope, slope + 1, slope + 2}});
        }
    }

    // An empty argument means bedding everywhere. Each call integrates all elements anew and
    // leaves their matrices behind for endForce().
    std::vector<Real> solve(const std::vector<Real>& deflectionsSoFar) {
        BandSystem system(elements.back().unknowns[3] + 1);
        for (Element& element : elements) {
            element.integrate(beam_, deflectionsSoFar);
            for (int i = 0; i < 4; ++i) {
                system.load(element.unknowns[i], element.loads[i]);
                for (int j = 0; j < 4; ++j)
                    system.add(element.unknowns[i], element.unknowns[j], element.matrix[i][j]);
            }
        }
        for (const Load& load : beam_.model.loads) {
            if (load.kind == LoadKind::Force && beam_.cases.contains(load.loadCase))
                system.load(deflectionAt(load.x), load.value);
            if (load.kind == LoadKind::Moment && beam_.cases.contains(load.loadCase))
                system.load(slopeAt(load.x), load.value);
        }
        for (const Support& support : beam_.model.supports) {
            if (beam_.cases.contains(support.loadCase))
                addSupport(system, support);
        }
        return system.solve();
    }

    /// Whether each Gauss point presses into the soil.
    std::vector<bool> pressingPoints(const std::vector<Real>& deflections) const {
        std::vector<bool> pressing;
        for (const Element& element : elements) {
            for (const auto [t, weight] : gaussPoints) {
                const Vector4 shape = shapeAt(t, element.end - element.start);
                Real deflection = 0;
                for (int i = 0; i < 4; ++i)
                    deflection += shape[i] * deflections[element.unknowns[i]];
                pressing.push_back(deflection >= 0);
            }
        }
        return pressing;
    }

    std::vector<Element> elements;

private:
    bool isHinge(Real x) const {
        return std::ranges::any_of(beam_.model.supports, [&](const Support& support) {
            return support.type == SupportType::Hinge && beam_.cases.contains(support.loadCase) &&
                   std::abs(support.x - x) <= samePlace;
        });
    }

    // Finds the first node not left of x by more than the tolerance, so x has to be a node. The
    // beam's end starts no element and is taken from the last one.
    int deflectionAt(Real x) const {
        const auto element = std::ranges::lower_bound(elements, x - samePlace, {}, &Element::start);
        return element == elements.end() ? elements.back().unknowns[2] : element->unknowns[0];
    }

    /// The rotation on the side of the node on which `x` lies; the two differ at a hinge.
    int slopeAt(Real x) const {
        const auto element = std::ranges::lower_bound(elements, x - samePlace, {}, &Element::start);
        if (element == elements.end())
            return elements.back().unknowns[3];
        return x < element->start && element != elements.begin() ? std::prev(element)->unknowns[3]
                                                                 : element->unknowns[1];
    }

    // The number after the deflection is the node's slope, at a hinge the one on its left. A
    // rotational spring entered for a hinge is therefore left out.
    void addSupport(BandSystem& system, const Support& support) const {
        const int deflection = deflectionAt(support.x);
        const Real rotational = support.type == SupportType::Hinge ? 0 : support.rotationalSpring;
        system.add(deflection, deflection, support.holdsDeflection() ? rigid : support.verticalSpring);
        system.add(deflection + 1, deflection + 1, support.holdsSlope() ? rigid : rotational);
    }

    const Continuum& beam_;
};

}

FiniteElementBeam::FiniteElementBeam(const Model& model, LoadCaseSet cases, int set,
                                     const std::vector<float>& stations) {
    const Continuum beam{model, cases, set};
    const bool liftsOff = model.upliftMode == UpliftMode::Iterate;
    Mesh mesh(beam, stations);
    // Without tension the springs act at the Gauss points that press into the soil, until none of them changes, or
    // only a point at the border of contact does, which leaves the deflections as they are.
    std::vector<Real> solution = mesh.solve({});
    for (int cycle = 0; liftsOff; ++cycle) {
        const std::vector<Real> before = solution;
        // Taken before the solve, since this is the contact that the next matrices are built with;
        // if the new deflections show the same, they agree with their matrices.
        const std::vector<bool> pressing = mesh.pressingPoints(solution);
        solution = mesh.solve(solution);
        // After a while half a step at a time, so that the contact cannot swing between two states.
        if (cycle > 20) {
            for (std::size_t i = 0; i < solution.size(); ++i)
                solution[i] = (solution[i] + before[i]) / 2;
        }
        Real change = 0, largest = 0;
        for (std::size_t i = 0; i < solution.size(); ++i) {
            change = std::max(change, std::abs(solution[i] - before[i]));
            largest = std::max(largest, std::abs(solution[i]));
        }
        if (mesh.pressingPoints(solution) == pressing || change <= 1e-6 * largest)
            break;
        // Failing is better than returning values from a contact that has not settled.
        if (cycle == 200)
            throw std::runtime_error("the finite elements find no contact without tension");
    }
    // Averaged deflections do not fit the matrices of the last cycle. One more full solve restores
    // equilibrium before the end forces are read.
    if (liftsOff)
        solution = mesh.solve(solution);

    for (const Element& element : mesh.elements) {
        // `first` is 0 for the start and 2 for the end of the element. Forces on the two ends
        // point in opposite senses; the factor `outwards` turns them so that both sides of an
        // unloaded node give the same value.
        const auto valuesAt = [&](int first, Real x, Real outwards) {
            const Real deflection = solution[element.unknowns[first]];
            // Read 0.0001 inside the element, so that a jump of the modulus at the node gives each
            // side its own value.
            const Real pressure = beam.modulus(x - outwards * samePlace / 2) * deflection;
            return Values{float(deflection), float(liftsOff ? std::max<Real>(pressure, 0) : pressure),
                          float(-outwards * element.endForce(first + 1, solution)),
                          float(outwards * element.endForce(first, solution))};
        };
        elements_.push_back(
            {double(element.start), double(element.end), valuesAt(0, element.start, -1), valuesAt(2, element.end, +1)});
    }
}

Values FiniteElementBeam::at(double x, Side side) const {
    // No side lies beyond an end of the beam: there it is the side within.
    if (x <= elements_.front().start + samePlace)
        side = Side::Right;
    else if (x >= elements_.back().end - samePlace)
        side = Side::Left;
    const auto distance = [&](const ElementEnds& element) {
        return std::abs((side == Side::Right ? element.start : element.end) - x);
    };
    // Compares starts for the right side and ends for the left. Nothing is interpolated: an x
    // between nodes gets the values of the nearest one.
    const ElementEnds& nearest = *std::ranges::min_element(elements_, {}, distance);
    return side == Side::Right ? nearest.atStart : nearest.atEnd;
}

}

/*
 * Integrates concrete and steel stresses over a cross-section and searches for the strain plane
 * that fits a load or a limit state. The constructors reduce each shape to corners or a circle
 * plus bars, and an empty corner list is what marks a circle from then on. A plane is turned into
 * a direction of growing strain; the section is cut into strips across it, and the bars are added
 * one by one. Both searches rest on that one sum: Newton steps for equilibrium, bisection over
 * strain states for the capacity. Compression is negative throughout.
 */
#include "support/fibre_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace support {
namespace {

using namespace column::section;
using std::numbers::pi;
using Vector = std::array<double, 3>;

// From this strain on, the concrete stress no longer grows.
constexpr double plateauStrain = -0.002;

/// Three Gauss points on [0, 1]: exact between the corners of a polygon and the kinks of the stress law.
struct GaussPoint {
    double position;
    double weight;
};
// The weights add up to 1, so a strip's width is the only further factor. Three points are exact
// up to the fifth degree; a parabolic stress times the moment of a polygon's chord reaches the
// fourth.
constexpr std::array<GaussPoint, 3> gaussPoints{
    {{0.1127016653792583, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346207417, 5.0 / 18}}};

// The share runs from 0 in tension to -1 on the plateau. Halfway, at -0.001, the ratio is 0.5 and
// the share -0.75.
double concreteStressShare(double strain) {
    const double ratio = std::clamp(strain / plateauStrain, 0.0, 1.0);
    return -ratio * (2 - ratio);
}

double determinant(const Vector& a, const Vector& b, const Vector& c) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}

/// The point between `yes` and `no` at which `holds` changes.
template <typename Predicate>
double bisect(double yes, double no, int halvings, Predicate holds) {
    // Neither end is tested: the caller must know that the predicate holds at the first and fails
    // at the second.
    for (int i = 0; i < halvings; ++i) {
        const double middle = (yes + no) / 2;
        (holds(middle) ? yes : no) = middle;
    }
    return (yes + no) / 2;
}

}

/// The unit vector in which the strain grows. Strips lie across it.
struct FibreSection::Direction {
    double y;
    double z;

    // Level and offset are the point's coordinates in a turned frame. For the direction (0, 1)
    // they are simply z and y.
    [[nodiscard]] double level(const Point& point) const { return point.y * y + point.z * z; }
    [[nodiscard]] double offset(const Point& point) const { return point.y * z - point.z * y; }
};

struct FibreSection::Chord {
    double length = 0;
    double firstMoment = 0; ///< of the offsets along it
};

FibreSection::FibreSection(const Rectangle& shape, const Materials& materials, double steelArea)
    : materials_(materials) {
    const double y = shape.width / 2.0;
    const double z = shape.depth / 2.0;
    // The first corner is repeated at the end, so that consecutive pairs give every edge.
    corners_ = {{-y, -z}, {y, -z}, {y, z}, {-y, z}, {-y, -z}};
    const int lastY = shape.barsAlongY - 1;
    const int lastZ = shape.barsAlongZ - 1;
    // Only the bars on the perimeter count: 3 by 3 gives 8. Each side needs at least two, since
    // the last indices are divisors.
    for (int i = 0; i <= lastY; ++i)
        for (int k = 0; k <= lastZ; ++k)
            if (i == 0 || i == lastY || k == 0 || k == lastZ)
                bars_.push_back(
                    {shape.barSpanY * (1.0 * i / lastY - 0.5), shape.barSpanZ * (1.0 * k / lastZ - 0.5), 1});
    shareOut(steelArea);
}

FibreSection::FibreSection(const Circle& shape, const Materials& materials, double steelArea)
    : materials_(materials), circle_(shape) {
    constexpr int bars = 240;
    for (int i = 0; i < bars; ++i)
        bars_.push_back(
            {shape.barRadius * std::cos(2 * pi * i / bars), shape.barRadius * std::sin(2 * pi * i / bars), 1});
    shareOut(steelArea);
}

FibreSection::FibreSection(const Polygon& shape, const Materials& materials, double steelArea) : materials_(materials) {
    // Nothing closes the outline here, so the shape's last corner must repeat its first.
    for (const Corner& corner : shape.corners)
        corners_.push_back({corner.y, corner.z});
    for (const Bar& bar : shape.bars)
        bars_.push_back({bar.y, bar.z, bar.area});
    shareOut(steelArea);
}

void FibreSection::shareOut(double steelArea) {
    double sum = 0;
    for (const Point& bar : bars_)
        sum += bar.area;
    // The areas so far are only proportions; 1e-4 turns cm² into m². Eight equal bars sharing 40
    // cm² get 0.0005 m² each.
    for (Point& bar : bars_)
        bar.area *= steelArea * 1e-4 / sum;
}

/// The borders of the strips, in no order.
std::vector<double> FibreSection::levelsAlong(const Direction& direction) const {
    std::vector<double> levels;
    for (const Point& corner : corners_)
        levels.push_back(direction.level(corner));
    if (corners_.empty()) {
        // Cosine spacing makes the strips narrow near the rims, where the chord length changes
        // fastest. Both radii supply borders, so the edge of the hole falls between strips.
        constexpr int strips = 24;
        for (int i = 0; i <= strips; ++i) {
            levels.push_back(circle_.outerRadius * std::cos(pi * i / strips));
            levels.push_back(circle_.innerRadius * std::cos(pi * i / strips));
        }
    }
    return levels;
}

FibreSection::Chord FibreSection::chordAt(const Direction& direction, double level) const {
    if (corners_.empty()) {
        // Beyond a radius the chord is zero, so the hole is subtracted only where the level meets
        // it. The first moment stays 0 by symmetry.
        const auto across = [&](double radius) {
            return 2 * std::sqrt(std::max(radius * radius - level * level, 0.0));
        };
        return {across(circle_.outerRadius) - across(circle_.innerRadius)};
    }
    Chord chord;
    for (std::size_t i = 1; i < corners_.size(); ++i) {
        const double from = direction.level(corners_[i - 1]) - level;
        const double to = direction.level(corners_[i]) - level;
        // A corner exactly on the level counts as below it. Thus an edge lying along the level is
        // skipped, and a corner shared by two edges is not counted twice.
        if ((from > 0) == (to > 0))
            continue;
        const double offset =
            std::lerp(direction.offset(corners_[i - 1]), direction.offset(corners_[i]), from / (from - to));
        // Counter-clockwise, an upward edge bounds the chord at its larger offset and a downward
        // one at its smaller. The signed sum therefore gives the length, also where a concave
        // outline is cut into several pieces.
        const double side = to > 0 ? 1 : -1;
        chord.length += side * offset;
        chord.firstMoment += side * offset * offset / 2;
    }
    return chord;
}

FibreForces FibreSection::concreteForces(const FibrePlane& plane) const {
    const double slope = std::hypot(plane.curvatureY, plane.curvatureZ);
    // In this direction the strain is centre + slope · level. Without curvature any direction
    // serves.
    const Direction direction =
        slope > 0 ? Direction{-plane.curvatureZ / slope, plane.curvatureY / slope} : Direction{0, 1};
    std::vector<double> levels = levelsAlong(direction);
    if (slope > 0) {
        const auto [lowest, highest] = std::ranges::minmax(levels);
        // Borders are added where the stress law changes its formula. With centre -0.001 and slope
        // 0.01 they lie at 0.1 and -0.1. A kink outside the section is clamped to its edge and
        // yields a strip of no width.
        for (const double kink : {0.0, plateauStrain})
            levels.push_back(std::clamp((kink - plane.centre) / slope, lowest, highest));
    }
    std::ranges::sort(levels);

    FibreForces sum;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const double width = levels[i] - levels[i - 1];
        // Strain grows with the level, so a strip without compression at its lower border has none
        // at all.
        if (width == 0 || plane.centre + slope * levels[i - 1] >= 0)
            continue;
        for (const auto& [position, weight] : gaussPoints) {
            const double level = levels[i - 1] + position * width;
            const double stress = materials_.concreteStress() * concreteStressShare(plane.centre + slope * level);
            const auto [length, firstMoment] = chordAt(direction, level);
            const double load = stress * width * weight;
            // The chord's level and offsets are turned back into y and z to get the moments about
            // the section's own axes.
            sum.n += load * length;
            sum.my += load * (length * level * direction.z - firstMoment * direction.y);
            sum.mz -= load * (length * level * direction.y + firstMoment * direction.z);
        }
    }
    return sum;
}

FibreForces FibreSection::forcesUnder(const FibrePlane& plane) const {
    FibreForces sum = concreteForces(plane);
    const double yield = materials_.yieldStress();
    for (const Point& bar : bars_) {
        // Steel follows its modulus up to the yield stress and then stays there, in both
        // directions. The concrete that a bar displaces is not deducted.
        const double force =
            1000 * bar.area * std::clamp(materials_.steelModulus * plane.strainAt(bar.y, bar.z), -yield, yield);
        sum.n += force;
        sum.my += force * bar.z;
        sum.mz -= force * bar.y;
    }
    return sum;
}

std::optional<FibrePlane> FibreSection::planeUnder(const Forces& load) const {
    const auto residual = [&](const Vector& x) {
        const FibreForces forces = forcesUnder({x[0], x[1], x[2]});
        return Vector{forces.n - load.n, forces.my - load.my, forces.mz - load.mz};
    };
    // The 1 keeps the tolerance above zero for an unloaded section.
    const double tolerance = 1e-7 * (1 + std::abs(load.n) + load.moment());

    // A trace of compression gives the concrete stiffness in the first tangent.
    Vector x{-1e-6, 0, 0};
    for (int iteration = 0; iteration < 100; ++iteration) {
        const Vector r = residual(x);
        if (std::hypot(r[0], r[1], r[2]) < tolerance)
            return FibrePlane{x[0], x[1], x[2]};

        constexpr double nudge = 1e-9;
        std::array<Vector, 3> tangent;
        // Forward differences: each entry holds the change of all three forces with one unknown.
        // The small term on the diagonal keeps the system solvable where everything has yielded or
        // cracked.
        for (std::size_t k = 0; k < 3; ++k) {
            Vector nudged = x;
            nudged[k] += nudge;
            const Vector changed = residual(nudged);
            for (std::size_t i = 0; i < 3; ++i)
                tangent[k][i] = (changed[i] - r[i]) / nudge + (i == k ? 1e-3 : 0);
        }
        const auto& [a, b, c] = tangent;
        const double whole = determinant(a, b, c);
        // Cramer's rule, with the residual in place of one column at a time.
        const Vector step{-determinant(r, b, c) / whole, -determinant(a, r, c) / whole, -determinant(a, b, r) / whole};

        // The residual is the gradient of a convex energy: go along the step for as long as that falls.
        const auto moved = [&](double t) { return Vector{x[0] + t * step[0], x[1] + t * step[1], x[2] + t * step[2]}; };
        const auto falls = [&](double t) {
            const Vector there = residual(moved(t));
            return there[0] * step[0] + there[1] * step[1] + there[2] * step[2] <= 0;
        };
        // The full step is taken if the energy still falls at its end, otherwise the step is cut
        // where the fall stops.
        x = moved(falls(1) ? 1 : bisect(0, 1, 30, falls));
        // Written as a negation so that NaN also ends the search. Strains run away like this when
        // no plane can carry the load.
        if (!(std::hypot(x[0], x[1], x[2]) < 10))
            break;
    }
    return {};
}

/// The limit state with the axial force `n` whose curvature points at `angle`.
std::optional<FibreForces> FibreSection::ultimateState(double angle, double n, const StrainLimits& limits,
                                                       const SafetyFactors& safety) const {
    const Direction direction{-std::sin(angle), std::cos(angle)};
    // The lowest level is the most compressed edge, although it is called top.
    const auto [top, bottom] = std::ranges::minmax(levelsAlong(direction));
    double steelLevel = top;
    for (const Point& bar : bars_)
        steelLevel = std::max(steelLevel, direction.level(bar));
    const double crushing = -limits.concrete / 1000.0;
    const double rupture = limits.steel / 1000.0;

    // From uniform tension (0) by the balance point (1) and the fully compressed section (2) to uniform compression (3)
    const auto stateAt = [&](double stage) {
        // Up to stage 1 the farthest bar stays at rupture while the top goes to crushing. Stage 2
        // has zero strain at the bottom. With a concrete limit of 3.5, stage 2.5 gives -0.00275 at
        // the top and -0.001 at the bottom.
        double topStrain = std::lerp(rupture, crushing, std::min(stage, 1.0));
        double slope = (rupture - topStrain) / (steelLevel - top);
        if (stage > 2) {
            topStrain = std::lerp(crushing, plateauStrain, stage - 2);
            slope = (plateauStrain * (stage - 2) - topStrain) / (bottom - top);
        } else if (stage > 1) {
            slope = std::lerp(slope, -crushing / (bottom - top), stage - 1);
        }
        const double steelStrain = topStrain + slope * (steelLevel - top);
        // The safety factor moves from brittle to ductile as the farthest bar's strain goes from 0
        // to 0.003; 0.0015 gives their mean.
        const double factor =
            std::lerp(double{safety.brittle}, double{safety.ductile}, std::clamp(steelStrain / 0.003, 0.0, 1.0));
        const FibreForces sum =
            forcesUnder({topStrain - slope * top, slope * std::cos(angle), slope * std::sin(angle)});
        return FibreForces{sum.n / factor, sum.my / factor, sum.mz / factor};
    };
    // The first and last stages bound the axial force, which falls from one to the other; outside
    // them there is no limit state.
    if (n > stateAt(0).n || n < stateAt(3).n)
        return {};
    return stateAt(bisect(0, 3, 26, [&](double stage) { return stateAt(stage).n > n; }));
}

double FibreSection::momentCapacity(const Forces& load, const StrainLimits& limits, const SafetyFactors& safety) const {
    constexpr double none = -1e30;
    const double direction = std::atan2(load.mz, load.my);
    const auto stateAt = [&](double angle) { return ultimateState(angle, load.n, limits, safety); };
    const auto along = [&](const FibreForces& f) { return f.my * std::cos(direction) + f.mz * std::sin(direction); };
    // True while the state's moment lies clockwise of the load's line, found from the sign of
    // their cross product.
    const auto lagsBehind = [&](double angle) {
        const FibreForces state = stateAt(angle).value();
        return state.mz * std::cos(direction) < state.my * std::sin(direction);
    };
    // Both end stages have uniform strain, so the range of axial forces is the same for every
    // angle. This one check therefore covers the value() calls below.
    if (!stateAt(direction))
        return none;
    // In a circle the moment points the same way as the curvature, so no search is needed.
    if (corners_.empty())
        return along(stateAt(direction).value());

    // Going round the interaction curve, the far crossing of the load's line is where the moment overtakes the load.
    constexpr int sectors = 24;
    // The scan starts opposite the load and goes round in steps of 15°. Only a change from lagging
    // to not lagging counts, which leaves out the crossing on the opposite side; of several, the
    // largest moment wins.
    double capacity = none;
    double from = direction - pi;
    bool lagged = lagsBehind(from);
    for (int i = 0; i < sectors; ++i) {
        const double to = from + 2 * pi / sectors;
        const bool lags = lagsBehind(to);
        if (lagged && !lags)
            capacity = std::max(capacity, along(stateAt(bisect(from, to, 18, lagsBehind)).value()));
        from = to;
        lagged = lags;
    }
    return capacity;
}

}

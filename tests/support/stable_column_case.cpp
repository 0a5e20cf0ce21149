#include "support/stable_column_case.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace support {
namespace {

using namespace column;
namespace cs = column::section;
using std::numbers::pi;

/// Steel modulus and the ultimate concrete strain of the second-order design and of the stiffness.
constexpr float steelModulus = 210000;
constexpr float concreteStrainLimit = 3.5f;

double loadFactorOf(const Load& load, bool permanent) {
    return permanent ? load.permanentFactor : load.loadFactor;
}

constexpr std::array takenLoads{LoadType::Vertical, LoadType::Horizontal, LoadType::Moment,
                                LoadType::LineYX,   LoadType::LineZX,     LoadType::LineAxial};

/// What the line loads put on one element: the forces on its two nodes that give the moments at them exactly,
/// h (2 q_top + q_bottom) / 6 and h (q_top + 2 q_bottom) / 6, and the axial force that "LZ" adds along it.
struct ElementLineLoads {
    std::array<double, 2> forceY{}; ///< on the top node, on the bottom node
    std::array<double, 2> forceZ{};
    double axial = 0; ///< kN, downwards
};

/// A line load runs linearly from value 1 at the top of its range to value 2 at its bottom. `tops` are the depths of
/// the segments' tops below the head, and the foot's; the element reaches from `from` to `to`.
ElementLineLoads lineLoadsOn(const LoadCase& loads, int segmentNo, const std::vector<double>& tops, double from,
                             double to, const std::function<double(const Load&)>& factorOf) {
    ElementLineLoads on;
    for (const Load& load : loads.loads) {
        const bool transverse = load.type == LoadType::LineYX || load.type == LoadType::LineZX;
        if (!load.covers(segmentNo) || (!transverse && load.type != LoadType::LineAxial))
            continue;
        const double start = tops[load.firstSegment - 1];
        const double slope = (load.value2 - load.value1) / (tops[load.lastSegment] - start);
        const double top = factorOf(load) * (load.value1 + slope * (from - start));
        const double bottom = factorOf(load) * (load.value1 + slope * (to - start));
        const double h = to - from;
        if (!transverse) {
            on.axial += h * (top + bottom) / 2;
            continue;
        }
        std::array<double, 2>& forces = load.type == LoadType::LineYX ? on.forceY : on.forceZ;
        forces[0] += h * (2 * top + bottom) / 6;
        forces[1] += h * (top + 2 * bottom) / 6;
    }
    return on;
}

}

struct StableColumnCase::Geometry {
    SectionShape shape = SectionShape::Rectangle;
    cs::Rectangle rectangle;
    cs::Circle circle;
    cs::Polygon polygon; ///< in centroid axes, closed and counter-clockwise
    double area = 0;     ///< m²
    double inertiaY = 0; ///< ∫z² dA, m⁴
    double inertiaZ = 0;
    double maxReinf = 9;
    StrainPoints points;

    [[nodiscard]] FibreSection fibres(const cs::Materials& materials, double steelArea) const {
        switch (shape) {
        case SectionShape::Rectangle: return {rectangle, materials, steelArea};
        case SectionShape::Circle: return {circle, materials, steelArea};
        default: return {polygon, materials, steelArea};
        }
    }
};

namespace {

void formRectangle(const RectangleShape& section, StableColumnCase::Geometry& g) {
    g.rectangle = {section.width,    section.depth,      section.barSpanY,
                   section.barSpanZ, section.barsAlongY, section.barsAlongZ};
    const double b = section.width;
    const double d = section.depth;
    g.area = b * d;
    g.inertiaY = b * d * d * d / 12;
    g.inertiaZ = d * b * b * b / 12;
    for (const double y : {-b / 2, b / 2})
        for (const double z : {-d / 2, d / 2})
            g.points.concrete.push_back({y, z});
    for (const double y : {-section.barSpanY / 2.0, section.barSpanY / 2.0})
        for (const double z : {-section.barSpanZ / 2.0, section.barSpanZ / 2.0})
            g.points.steel.push_back({y, z});
}

void formCircle(const CircleShape& section, StableColumnCase::Geometry& g) {
    g.circle = {section.outerRadius, section.innerRadius, section.barRadius};
    const double outer = section.outerRadius;
    const double inner = section.innerRadius;
    g.area = pi * (outer * outer - inner * inner);
    g.inertiaY = g.inertiaZ = pi * (std::pow(outer, 4) - std::pow(inner, 4)) / 4;
    constexpr int points = 72;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * pi * i / points;
        g.points.concrete.push_back({outer * std::cos(angle), outer * std::sin(angle)});
        g.points.steel.push_back({section.barRadius * std::cos(angle), section.barRadius * std::sin(angle)});
    }
}

void formPolygon(const PolygonShape& section, const Polygons& polygons, StableColumnCase::Geometry& g) {
    const std::optional<PolygonRecord> record = Rdpoly(polygons, section.polygonNo);
    if (!record)
        throw std::invalid_argument("polygon not stored");
    std::vector<cs::Corner> corners;
    for (const Corner& corner : record->corners())
        corners.push_back({corner.y, corner.z});
    corners.back() = corners.front();
    double area = 0;
    double firstY = 0;
    double firstZ = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const double cross = double{corners[i - 1].y} * corners[i].z - double{corners[i].y} * corners[i - 1].z;
        area += cross / 2;
        firstY += cross * (corners[i - 1].y + corners[i].y) / 6;
        firstZ += cross * (corners[i - 1].z + corners[i].z) / 6;
    }
    if (area < 0)
        std::ranges::reverse(corners);
    const double centreY = firstY / area;
    const double centreZ = firstZ / area;
    for (cs::Corner& corner : corners) {
        corner = {static_cast<float>(corner.y - centreY), static_cast<float>(corner.z - centreZ)};
        g.points.concrete.push_back({corner.y, corner.z});
    }
    g.area = std::abs(area);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const double y0 = corners[i - 1].y, z0 = corners[i - 1].z, y1 = corners[i].y, z1 = corners[i].z;
        const double cross = y0 * z1 - y1 * z0;
        g.inertiaY += cross * (z0 * z0 + z0 * z1 + z1 * z1) / 12;
        g.inertiaZ += cross * (y0 * y0 + y0 * y1 + y1 * y1) / 12;
    }
    std::vector<cs::Bar> bars;
    for (const Bar& bar : record->bars()) {
        bars.push_back({static_cast<float>(bar.y - centreY), static_cast<float>(bar.z - centreZ), bar.area});
        g.points.steel.push_back({bar.y - centreY, bar.z - centreZ});
    }
    g.polygon = {.corners = corners, .bars = bars};
}

}

namespace {

PointSteel alongEachSegment(const std::vector<double>& values) {
    std::vector<std::vector<double>> bySegment;
    for (const double value : values)
        bySegment.push_back({value});
    return PointSteel(std::move(bySegment));
}

}

StableColumnCase::StableColumnCase(const ColumnModel& model, const Polygons& polygons, int loadCase,
                                   std::vector<double> firstOrderReinf, int elementsPerSegment)
    : StableColumnCase(model, polygons, loadCase, alongEachSegment(firstOrderReinf), elementsPerSegment) {}

StableColumnCase::StableColumnCase(const ColumnModel& model, const Polygons& polygons, int loadCase,
                                   PointSteel firstOrderReinf, int elementsPerSegment)
    : StableColumnCase(model, polygons, loadCase, firstOrderReinf, elementsPerSegment, false) {
    if (model.imperfection > 0 && model.planeCode == PlaneCode::Both)
        reversed_.reset(
            new StableColumnCase(model, polygons, loadCase, std::move(firstOrderReinf), elementsPerSegment, true));
}

StableColumnCase::StableColumnCase(const ColumnModel& model, const Polygons& polygons, int loadCase,
                                   PointSteel firstOrderReinf, int elementsPerSegment, bool reversesLesser)
    : model_(model), loads_(model.loadCases.at(loadCase)), elementsPerSegment_(elementsPerSegment),
      reversesLesser_(reversesLesser) {
    for (const Load& load : loads_.loads)
        if (std::ranges::find(takenLoads, load.type) == takenLoads.end())
            throw std::invalid_argument("the reference takes loads V, H, M, LX, LY and LZ only");
    for (const Segment& segment : model.segments) {
        if (segment.offsetY != 0 || segment.offsetZ != 0)
            throw std::invalid_argument("the reference takes a straight axis only");
        const Section& section = model.sectionOf(segment);
        auto g = std::make_unique<Geometry>();
        g->shape = section.shapeCode();
        if (const RectangleShape* rectangle = section.as<RectangleShape>())
            formRectangle(*rectangle, *g);
        else if (const CircleShape* circle = section.as<CircleShape>())
            formCircle(*circle, *g);
        else if (const PolygonShape* polygon = section.as<PolygonShape>())
            formPolygon(*polygon, polygons, *g);
        else
            throw std::invalid_argument("the reference designs sections R, K and P only");
        g->maxReinf = section.limits().most;
        geometry_.push_back(std::move(g));
    }
    firstOrderReinf.bySegment.resize(model.segments.size());
    formInitialShape(firstOrderReinf);
}

StableColumnCase::~StableColumnCase() = default;

double StableColumnCase::steelArea(int segmentIndex, double reinf) const {
    return reinf * geometry_.at(segmentIndex)->area * 100;
}

namespace {

/// What the loads put on top of a segment: forces and moments on its top node, and what "V " adds to the axial force
/// there, kN, and along the segment as its own weight, kN/m: the unit weight times the gross area.
struct TopLoads {
    double force = 0;
    double weight = 0;
};

TopLoads loadTop(const LoadCase& loads, int segmentNo, double area, StableColumn::Node& top,
                 const std::function<double(const Load&)>& factorOf) {
    TopLoads onTop;
    for (const Load& load : loads.loads) {
        if (!load.covers(segmentNo))
            continue;
        const double factor = factorOf(load);
        if (load.type == LoadType::Vertical) {
            onTop.force += factor * load.value2;
            onTop.weight += factor * load.value1 * area;
        } else if (load.type == LoadType::Moment) {
            // A moment about y turns the column as a force along z of -M / L on the head of a cantilever of length L
            // does; one about z, as a force along y of M / L.
            top.momentY += factor * load.value1;
            top.momentZ -= factor * load.value2;
        } else if (load.type == LoadType::Horizontal) {
            top.forceY += factor * load.value1;
            top.forceZ += factor * load.value2;
        }
    }
    return onTop;
}

void holdNode(StableColumn::Node& node, const Supports& supports) {
    node.displacementY = supports.displacementY;
    node.displacementZ = supports.displacementZ;
    node.rotationY = supports.rotationY;
    node.rotationZ = supports.rotationZ;
}

}

/// The bar on the fine mesh, with a law for each of its elements. A concentrated load acts on top of each segment of
/// its range, a line load along it.
StableColumn StableColumnCase::bar(const std::vector<const SectionLaw*>& laws, Loading loading) const {
    StableColumn column;
    column.bendsY = model_.bendsInYX();
    column.bendsZ = model_.bendsInZX();
    column.secondOrder = loading != Loading::FirstOrder;
    const int m = elementsPerSegment_;
    column.nodes.resize(model_.segments.size() * m + 1);
    holdNode(column.nodes.front(), model_.headSupports);
    const auto factorOf = [&](const Load& load) {
        return loading == Loading::FirstOrder ? 1.0 : loadFactorOf(load, loading == Loading::Permanent);
    };
    std::vector<double> tops{0};
    for (const Segment& segment : model_.segments)
        tops.push_back(tops.back() + segment.length);
    double axial = 0;
    for (std::size_t s = 0; s < model_.segments.size(); ++s) {
        const int segmentNo = static_cast<int>(s) + 1;
        const TopLoads onTop = loadTop(loads_, segmentNo, geometry_[s]->area, column.nodes[s * m], factorOf);
        axial -= onTop.force;
        const double h = model_.segments[s].length / m;
        for (int k = 0; k < m; ++k) {
            const std::size_t node = s * m + k;
            const double slopeY = (initialY_.empty() ? 0 : (initialY_[node + 1] - initialY_[node]) / h);
            const double slopeZ = (initialZ_.empty() ? 0 : (initialZ_[node + 1] - initialZ_[node]) / h);
            const ElementLineLoads line =
                lineLoadsOn(loads_, segmentNo, tops, tops[s] + k * h, tops[s] + (k + 1) * h, factorOf);
            for (const int end : {0, 1}) {
                column.nodes[node + end].forceY += line.forceY[end];
                column.nodes[node + end].forceZ += line.forceZ[end];
            }
            const double below = axial - onTop.weight * h - line.axial;
            column.elements.push_back({h, laws[node], axial, below, slopeY, slopeZ});
            axial = below;
        }
        holdNode(column.nodes[(s + 1) * m], model_.segments[s].jointSupports);
    }
    return column;
}

std::vector<std::unique_ptr<SectionLaw>> StableColumnCase::elasticLaws(const std::vector<double>& shares) const {
    const double modulus = model_.concreteModulus * 1000.0;
    std::vector<std::unique_ptr<SectionLaw>> laws;
    for (std::size_t e = 0; e < shares.size(); ++e) {
        const Geometry& g = *geometry_[e / elementsPerSegment_];
        laws.push_back(
            std::make_unique<ElasticLaw>(shares[e] * modulus * g.inertiaY, shares[e] * modulus * g.inertiaZ));
    }
    return laws;
}

/// The creep cycle stiffens each element of the model by the larger first-order reinforcement at its ends; an element
/// of the fine mesh takes that of the model's element that holds its middle.
std::vector<double> StableColumnCase::creepShares(const PointSteel& firstOrderReinf) const {
    std::vector<double> shares;
    for (std::size_t s = 0; s < model_.segments.size(); ++s) {
        const std::vector<double>& points = firstOrderReinf.bySegment.at(s);
        const int elements = model_.segments[s].elements;
        for (int k = 0; k < elementsPerSegment_; ++k) {
            const auto e = static_cast<std::size_t>((k + 0.5) * elements / elementsPerSegment_);
            const double reinf = points.empty()       ? 0
                                 : points.size() == 1 ? points.front()
                                                      : std::max(points.at(e), points.at(e + 1));
            shares.push_back(0.6 + 0.2 * std::max(reinf, 0.0));
        }
    }
    return shares;
}

namespace {

/// The deflection of the first-order bar under an even transverse load of 1 kN/m, lumped at its nodes.
std::vector<double> uniformLoadShape(StableColumn bar, bool alongY) {
    const std::size_t nodeCount = bar.nodes.size();
    for (std::size_t k = 0; k < nodeCount; ++k) {
        const double share =
            (k == 0 ? 0 : bar.elements[k - 1].length / 2) + (k + 1 == nodeCount ? 0 : bar.elements[k].length / 2);
        bar.nodes[k].forceY = alongY ? share : 0;
        bar.nodes[k].forceZ = alongY ? 0 : share;
    }
    const StableColumn::Equilibrium bent = bar.solve();
    return alongY ? bent.v : bent.w;
}

/// `repeat` times each law, so that each element of the fine mesh has one.
std::vector<const SectionLaw*> pointersTo(const std::vector<std::unique_ptr<SectionLaw>>& laws, int repeat = 1) {
    std::vector<const SectionLaw*> pointers;
    for (const auto& law : laws)
        pointers.insert(pointers.end(), repeat, law.get());
    return pointers;
}

}

/// In each plane the imperfection takes the shape of the first-order deflection, its largest value scaled to e0; a
/// plane that is examined but hardly deflects takes its first buckling shape instead, or where nothing is compressed
/// the shape under an even transverse load, with e0 as its largest value. Creep acts on the whole
/// eccentricity under the permanent loads: it adds 0.8 φ / (4 - 0.4 φ) times the imperfection and the deflection
/// under those loads with the creep stiffness.
void StableColumnCase::formInitialShape(const PointSteel& firstOrderReinf) {
    formImperfection();
    addCreep(firstOrderReinf);
}

void StableColumnCase::formImperfection() {
    const std::size_t nodeCount = model_.segments.size() * elementsPerSegment_ + 1;
    const auto gross = elasticLaws(std::vector<double>(nodeCount - 1, 1.0));
    const StableColumn first = bar(pointersTo(gross), Loading::FirstOrder);
    const StableColumn::Equilibrium firstOrder = first.solve();
    initialY_.assign(nodeCount, 0.0);
    initialZ_.assign(nodeCount, 0.0);
    const double e0 = model_.imperfection;
    if (e0 <= 0)
        return;
    // Each plane that the loads bend by 1 % of the largest resultant is imperfect by the full e0, towards the side it
    // bends to; one that stays straighter buckles in its own shape.
    double resultant = 0;
    for (std::size_t k = 0; k < nodeCount; ++k)
        resultant = std::max(resultant, std::hypot(firstOrder.v[k], firstOrder.w[k]));
    for (const bool alongY : {true, false}) {
        std::vector<double>& shape = alongY ? initialY_ : initialZ_;
        const std::vector<double>& bent = alongY ? firstOrder.v : firstOrder.w;
        const double largest = largestMagnitude(bent);
        if (!(alongY ? first.bendsY : first.bendsZ))
            continue;
        if (resultant > 1e-20 && largest >= 0.01 * resultant) {
            for (std::size_t k = 0; k < nodeCount; ++k)
                shape[k] = bent[k] * e0 / largest;
            continue;
        }
        const std::optional<std::vector<double>> buckled =
            bar(pointersTo(gross), Loading::Factored).bucklingShape(alongY);
        const std::vector<double> deflection = buckled ? *buckled : uniformLoadShape(first, alongY);
        const double size = largestMagnitude(deflection);
        for (std::size_t k = 0; k < nodeCount && size > 0; ++k)
            shape[k] = deflection[k] * e0 / size;
    }
    if (reversesLesser_ && first.bendsY && first.bendsZ) {
        const bool lesserY = largestMagnitude(firstOrder.v) < largestMagnitude(firstOrder.w);
        for (double& value : lesserY ? initialY_ : initialZ_)
            value = -value;
    }
}

void StableColumnCase::addCreep(const PointSteel& firstOrderReinf) {
    const double phi = model_.creepCoefficient;
    if (phi <= 0 || std::ranges::none_of(loads_.loads, [](const Load& load) { return load.permanentFactor > 0; }))
        return;
    const auto creeping = elasticLaws(creepShares(firstOrderReinf));
    const StableColumn::Equilibrium permanent = bar(pointersTo(creeping), Loading::Permanent).solve();
    if (!permanent.reached()) {
        hasInitialShape_ = false;
        return;
    }
    const double creepShare = 0.8 * phi / (4 - 0.4 * phi);
    for (std::size_t k = 0; k < initialY_.size(); ++k) {
        initialY_[k] += creepShare * (permanent.v[k] + initialY_[k]);
        initialZ_[k] += creepShare * (permanent.w[k] + initialZ_[k]);
    }
}

StableColumn::Equilibrium StableColumnCase::solve(const std::vector<double>& reinf, double target,
                                                  double resolution) const {
    StableColumn::Equilibrium own = solveInOwnSense(reinf, target, resolution);
    if (!reversed_)
        return own;
    StableColumn::Equilibrium other = reversed_->solveInOwnSense(reinf, target, resolution);
    other.reversed = true;
    // The worse sense is the one that reaches less of the loads, or fails to carry them, or bends further.
    if (other.loadFactor != own.loadFactor)
        return other.loadFactor < own.loadFactor ? other : own;
    if (other.carried != own.carried)
        return own.carried ? other : own;
    return other.largestMoment() > own.largestMoment() ? other : own;
}

std::vector<StableColumn::Equilibrium> StableColumnCase::solveInEachSense(const std::vector<double>& reinf,
                                                                          double target, double resolution) const {
    std::vector<StableColumn::Equilibrium> senses{solveInOwnSense(reinf, target, resolution)};
    if (reversed_) {
        senses.push_back(reversed_->solveInOwnSense(reinf, target, resolution));
        senses.back().reversed = true;
    }
    return senses;
}

StableColumn::Equilibrium StableColumnCase::solveInOwnSense(const std::vector<double>& reinf, double target,
                                                            double resolution) const {
    if (!hasInitialShape_)
        return {};
    const bool yields = model_.steelStrainLimit < 0;
    const cs::Materials bending{.concreteStrength = model_.concreteStrength,
                                .steelStrength = yields ? model_.steelStrength : 1e10f,
                                .steelModulus = steelModulus};
    cs::Materials ultimate = bending;
    ultimate.steelStrength = model_.steelStrength;
    const cs::StrainLimits limits{.concrete = concreteStrainLimit, .steel = std::abs(model_.steelStrainLimit)};
    std::vector<std::unique_ptr<SectionLaw>> laws;
    for (std::size_t s = 0; s < geometry_.size(); ++s) {
        const Geometry& g = *geometry_[s];
        const double area = steelArea(static_cast<int>(s), reinf.at(s));
        laws.push_back(
            std::make_unique<ReinforcedLaw>(g.fibres(bending, area), g.fibres(ultimate, area), g.points, limits));
    }
    return bar(pointersTo(laws, elementsPerSegment_), Loading::Factored).solve(target, resolution);
}

double StableColumnCase::largestDeflection(const StableColumn::Equilibrium& equilibrium) const {
    if (equilibrium.reversed && reversed_) {
        StableColumn::Equilibrium inOwnSense = equilibrium;
        inOwnSense.reversed = false;
        return reversed_->largestDeflection(inOwnSense);
    }
    double largest = 0;
    for (std::size_t k = 0; k < equilibrium.v.size(); ++k)
        largest = std::max(largest, std::hypot(equilibrium.v[k] + initialY_[k], equilibrium.w[k] + initialZ_[k]));
    return largest;
}

std::optional<double> StableColumnCase::leastShare(const std::vector<double>& reinf,
                                                   const std::vector<double>& floor) const {
    std::vector<double> base;
    double low = 1e30;
    double high = 0;
    for (std::size_t s = 0; s < geometry_.size(); ++s) {
        const double top = geometry_[s]->maxReinf;
        base.push_back(reinf.at(s) > 0 ? reinf[s] : std::max(floor.at(s), 0.01 * top));
        low = std::min(low, floor.at(s) / base[s]);
        high = std::max(high, top / base[s]);
    }
    low = std::min(low, high);
    const auto carried = [&](double share) {
        std::vector<double> trial;
        for (std::size_t s = 0; s < geometry_.size(); ++s)
            trial.push_back(std::clamp(share * base[s], floor[s], double{geometry_[s]->maxReinf}));
        const StableColumn::Equilibrium equilibrium = solve(trial);
        return equilibrium.reached() && equilibrium.carried;
    };
    // Outwards from the listed steel in steps of 10 % until the least steel is bracketed, then by halving.
    constexpr double stride = 1.1;
    double below = 1;
    double above = 1;
    if (carried(1)) {
        do {
            above = below;
            below = std::max(below / stride, low);
        } while (below > low && carried(below));
        if (below <= low && carried(low))
            return low;
    } else {
        do {
            below = above;
            above = std::min(above * stride, high);
        } while (above < high && !carried(above));
        if (above >= high && !carried(high))
            return {};
    }
    while (above > 1.01 * below) {
        const double middle = std::sqrt(below * above);
        (carried(middle) ? above : below) = middle;
    }
    return above;
}

}

/*
 * Calculates random columns and holds the results to laws that need no reference solution: finite
 * values, equilibrium along the elements, moment capacity with the listed steel, and foot moments
 * rebuilt from the loads. Columns without an accepted result skip the equilibrium checks, and a
 * count at the end keeps a run with too few accepted ones from passing. A last test flips bits in
 * a stored model, which must be refused or must not report convergence with non-finite values.
 */
#include "calculated.h"
#include "column/model/data_set.h"
#include "stored_section.h"

#include <algorithm>
#include <numbers>

namespace support::columns {
namespace {

// An infinite or NaN term makes the whole sum non-finite, as infinities of opposite sign add to
// NaN.
bool isFinite(const OrderResult& r) {
    return std::isfinite(r.n + r.my + r.mz + r.qy + r.qz + r.wy + r.wz + r.reinf);
}

bool isFinite(const ResultPoint& p) {
    return isFinite(p.firstOrder) && isFinite(p.secondOrder) &&
           std::isfinite(p.strains.steel + p.strains.concrete + p.strains.axisAngle + p.initialY + p.initialZ);
}

/// Within what the designs and the levelling leave open: 3 % of the moment or 5 mm of eccentricity, and 0.1 % of steel.
void expectCarried(const ColumnPosition& position, const ResultPoint& point) {
    const ColumnModel& model = position.model;
    const Section& section = model.sectionOf(model.segment(point.segmentNo));
    if (!section.isDesigned())
        return;
    const OrderResult& result = point.secondOrder;
    EXPECT_GE(result.reinf, point.firstOrder.reinf - 0.1f);
    EXPECT_LE(result.reinf, section.limits().most);

    const CrossSection stored = Qwerte(section, position.polygons).value();
    // Percent of an area in m² times 100 gives cm²: 0.9 % listed and the 0.1 % left open make 12
    // cm² on 0.12 m².
    const FibreSection fibres = fibresOf(stored, {}, (result.reinf + 0.1) * stored.values.area * 100);
    const section::Forces forces = inStoredAxes(result);
    // A moment of 100 with N = −1000 asks for 97 − 5 − 0.1 = 91.9. A small moment under a large N
    // can fall below zero and leaves nothing to check.
    const double needed = 0.97 * forces.moment() - 0.005 * std::abs(forces.n) - 0.1;
    if (needed > 0) {
        EXPECT_GE(fibres.momentCapacity(forces, {.steel = std::abs(model.steelStrainLimit)}), needed);
    }
}

/// Holds whatever the stiffness: the shear of a plane changes its moment, and so does N with the deflection.
void expectEquilibrium(const ColumnModel& model, const CaseResults& results) {
    // A line load makes the shear vary within an element, so the upper shear times the length
    // would no longer give the change of moment.
    const bool lineLoaded = std::ranges::any_of(model.loadCases[0].loads, [](const Load& load) {
        return load.type == LoadType::LineYX || load.type == LoadType::LineZX;
    });
    for (std::size_t p = 0; p < results.points.size() && !lineLoaded; ++p) {
        // The point after a segment's last one begins the next segment, so the two span no
        // element. The skip also keeps p + 1 in range at the foot.
        if (results.points[p].isLast)
            continue;
        const OrderResult& upper = results.points[p].secondOrder;
        const OrderResult& lower = results.points[p + 1].secondOrder;
        const Segment& segment = model.segment(results.points[p].segmentNo);
        const double length = segment.length / segment.elements;
        // N is negative in compression. Tension counts as zero, because it is given no stiffening
        // effect in second order.
        const double compression = std::max(0.0, -(upper.n + lower.n) / 2.0);
        // With qz = −10, a length of 0.5, N = −200 and wz smaller by 0.01 at the lower end, My
        // grows by 5 + 2 = 7. Mz follows the same law with opposite signs.
        EXPECT_NEAR(lower.my - upper.my, -upper.qz * length + compression * (upper.wz - lower.wz), 0.01);
        EXPECT_NEAR(lower.mz - upper.mz, upper.qy * length - compression * (upper.wy - lower.wy), 0.01);
    }
}

TEST(RandomColumns, EndWithACodeAndNeverSucceedWithTooLittleSteel) {
    constexpr int columns = 300;
    std::mt19937 random(1);
    int converged = 0;
    for (int number = 0; number < columns; ++number) {
        SCOPED_TRACE(number);
        const ColumnPosition position = randomColumn(random);
        const ColumnResults run = calculateColumn(position.model, position.polygons);
        ASSERT_EQ(run.status, RunStatus::Complete);
        const CaseResults& results = run.cases.front();
        // Finite values are required whatever the result code, so this stands before the skip.
        EXPECT_TRUE(std::ranges::all_of(results.points, [](const ResultPoint& point) { return isFinite(point); }));
        if (results.result != CaseResult::Converged && results.result != CaseResult::BestPassTaken)
            continue;

        ++converged;
        expectEquilibrium(position.model, results);
        for (const ResultPoint& point : results.points) {
            if (point.isLast || point.elementNo == 1)
                expectCarried(position, point);
        }
    }
    // Without this bound the test would pass even if no column reached the checks of equilibrium
    // and capacity.
    EXPECT_GT(converged, columns / 2);
}

/// A cracked cantilever with forces and moments on its segments' tops, its own weight, imperfection and creep.
struct LoadedCantilever {
    ColumnPosition position;
    std::vector<float> areas; ///< of each segment's section, m²
};

LoadedCantilever loadedCantilever(std::mt19937& random) {
    // Both bounds can be drawn, in steps of a thousandth of the range: a remainder of 250 between
    // 0.3 and 0.6 gives 0.375.
    const auto between = [&](float low, float high) {
        return low + (high - low) * static_cast<float>(random() % 1001) / 1000;
    };
    ColumnBuilder column;
    LoadedCantilever cantilever;
    const int segments = 1 + static_cast<int>(random() % 4);
    const float size = between(0.3f, 0.6f);
    // Polygons stand on each other by their first corners, so an offset would come in between.
    const bool polygons = random() % 3 == 0;
    for (int s = 0; s < segments; ++s) {
        const float width = polygons ? size : size * between(0.8f, 1.2f);
        const float depth = polygons ? 1.2f * size : size * between(0.8f, 1.5f);
        const float length = between(1, 3);
        const int elements = 1 + static_cast<int>(random() % 8);
        // Without polygons the remainder 0 or 1 is doubled to 0 or 2, which leaves out the polygon
        // case; with polygons it is the only case.
        switch (polygons ? 1 : random() % 2 * 2) {
        case 0:
            column.segment(length, circle(depth), elements);
            cantilever.areas.push_back(std::numbers::pi_v<float> * depth * depth / 4);
            break;
        case 1: column.segment(length, rectangularPolygon(width, depth), elements); break;
        default: column.segment(length, rectangle(width, depth), elements);
        }
        // A circle has stored its own area by now. For the other shapes the list is still one
        // entry short, and width × depth fits both.
        if (cantilever.areas.size() < static_cast<std::size_t>(s + 1))
            cantilever.areas.push_back(width * depth);
    }
    column.imperfection(between(0.005f, 0.04f)).creep(random() % 2 == 0 ? 2.5f : 0).selfWeight();
    // Scales the loads to the section: a size of 0.4 gives 2800, so the vertical forces add up to
    // at most 0.3 × 2800 = 840 before load factors, however many segments share them.
    const float squashLoad = 17500 * size * size;
    for (int s = 1; s <= segments; ++s) {
        column.vertical(squashLoad * between(0, 0.3f) / static_cast<float>(segments), s);
        column.horizontal(between(-0.02f, 0.02f) * squashLoad * size, between(-0.02f, 0.02f) * squashLoad * size, s);
        column.moment(between(-0.05f, 0.05f) * squashLoad * size, between(-0.05f, 0.05f) * squashLoad * size, s);
    }
    cantilever.position = column.build();
    return cantilever;
}

/// The foot moments of a cantilever from its loads and the deflections that it reports, whatever its stiffness:
/// My = f (Σ Hz x − Σ My + Σ V (wz − wz,foot)), Mz = f (−Σ Hy x − Σ Mz − Σ V (wy − wy,foot)), the weight of each
/// element shared by its two ends.
std::pair<double, double> footMomentsFromLoads(const LoadedCantilever& cantilever, const CaseResults& results) {
    const ColumnModel& model = cantilever.position.model;
    const OrderResult& foot = results.points.back().secondOrder;
    double my = 0;
    double mz = 0;
    // Only the deflection relative to the foot is a lever arm, so a movement shared by the whole
    // column adds no moment.
    const auto addVertical = [&](double force, const OrderResult& at) {
        my += force * (at.wz - foot.wz);
        mz -= force * (at.wy - foot.wy);
    };
    for (const Load& load : model.loadCases[0].loads) {
        const double factor = load.loadFactor;
        for (int segmentNo = load.firstSegment; segmentNo <= load.lastSegment; ++segmentNo) {
            // Points run from head to foot, so the first match is the segment's top. Every loaded
            // segment must have points in the results.
            const auto top = std::ranges::find(results.points, segmentNo, &ResultPoint::segmentNo);
            const OrderResult& atTop = top->secondOrder;
            // The lever arm includes the loaded segment itself: with lengths of 2, 1 and 3 m, a
            // force on top of the second segment acts 4 m above the foot.
            double height = 0;
            for (int below = segmentNo; below <= model.segmentCount(); ++below)
                height += model.segment(below).length;
            switch (load.type) {
            case LoadType::Horizontal:
                my += factor * load.value2 * height;
                mz -= factor * load.value1 * height;
                break;
            case LoadType::Moment:
                my -= factor * load.value1;
                mz -= factor * load.value2;
                break;
            // value2 is the force on the segment's top and value1 a weight per volume: 25 on 0.16
            // m² and 3 m, split over 4 elements, gives 3 for each, with 1.5 at either end.
            case LoadType::Vertical: {
                addVertical(factor * load.value2, atTop);
                const Segment& segment = model.segment(segmentNo);
                const double elementWeight =
                    factor * load.value1 * cantilever.areas[segmentNo - 1] * segment.length / segment.elements;
                for (auto point = top; !point->isLast; ++point) {
                    addVertical(elementWeight / 2, point->secondOrder);
                    addVertical(elementWeight / 2, std::next(point)->secondOrder);
                }
                break;
            }
            default: ADD_FAILURE() << "no such load in these cantilevers";
            }
        }
    }
    return {my, mz};
}

TEST(RandomColumns, ACantileverIsInEquilibriumWithItsLoadsAndReachesItsImperfection) {
    std::mt19937 random(3);
    int converged = 0;
    for (int number = 0; number < 60; ++number) {
        SCOPED_TRACE(number);
        const LoadedCantilever cantilever = loadedCantilever(random);
        const CaseResults results = calculated(cantilever.position);
        // Each calculated plane is imperfect by the whole amplitude.
        double largestY = 0;
        double largestZ = 0;
        for (const ResultPoint& point : results.points) {
            largestY = std::max(largestY, std::abs(double{point.imperfY}));
            largestZ = std::max(largestZ, std::abs(double{point.imperfZ}));
        }
        const ColumnModel& model = cantilever.position.model;
        // A plane in which the model does not bend must stay without imperfection.
        EXPECT_WITHIN(largestY, model.bendsInYX() ? model.imperfection : 0, 1e-3);
        EXPECT_WITHIN(largestZ, model.bendsInZX() ? model.imperfection : 0, 1e-3);
        if (!isProved(results.result))
            continue;

        ++converged;
        const auto [my, mz] = footMomentsFromLoads(cantilever, results);
        const OrderResult& foot = results.points.back().secondOrder;
        // The tolerance comes from both moments together, so that a small one beside a large one
        // is not held to its own size: 100 and 1 leave about 0.1 for each.
        const double scale = std::hypot(my, mz);
        EXPECT_NEAR(foot.my, my, 1e-3 * scale);
        EXPECT_NEAR(foot.mz, mz, 1e-3 * scale);
    }
    EXPECT_GT(converged, 30);
}

TEST(RandomColumns, ADamagedFileIsRefusedOrEndsWithACode) {
    ColumnBuilder column;
    column.segment(1, circle(0.4f), 1).segment(2, rectangle(0.4f, 0.5f), 1).imperfection(0.02f).creep(2);
    const std::string file = Kvtwr(column.vertical(500).horizontal(5, 20).build().model);
    for (std::size_t place = 0; place < file.size(); ++place) {
        for (const int bits : {0x01, 0x08, 0x20, 0x40, 0x80}) {
            std::string damaged = file;
            // Each mask turns a single bit: a '3' becomes '2' with 0x01 and 's' with 0x40. Damage
            // that still reads as a model is calculated like any other.
            damaged[place] = static_cast<char>(damaged[place] ^ bits);
            const std::optional<ColumnModel> model = Kvtrd(damaged);
            if (!model)
                continue;
            for (const CaseResults& results : calculateColumn(*model).cases) {
                const bool finite = std::ranges::all_of(results.points, [](const auto& p) { return isFinite(p); });
                // Unlike for the random columns, non-finite values are accepted here under any
                // code but Converged.
                EXPECT_TRUE(finite || results.result != CaseResult::Converged) << place << ' ' << bits;
            }
        }
    }
}

}
}

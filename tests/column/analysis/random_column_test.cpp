#include "calculated.h"
#include "column/model/data_set.h"
#include "stored_section.h"

#include <algorithm>

namespace support::columns {
namespace {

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
    EXPECT_LE(result.reinf, section.maxReinf);

    const CrossSection stored = Qwerte(section, position.polygons).value();
    const FibreSection fibres = fibresOf(stored, {}, (result.reinf + 0.1) * stored.values.area * 100);
    const section::Forces forces = inStoredAxes(result);
    const double needed = 0.97 * forces.moment() - 0.005 * std::abs(forces.n) - 0.1;
    if (needed > 0) {
        EXPECT_GE(fibres.momentCapacity(forces, {.steel = std::abs(model.steelStrainLimit)}), needed);
    }
}

/// Holds whatever the stiffness: the shear of a plane changes its moment, and so does N with the deflection.
void expectEquilibrium(const ColumnModel& model, const CaseResults& results) {
    const bool lineLoaded = std::ranges::any_of(model.loadCases[0].loads, [](const Load& load) {
        return load.type == LoadType::LineY || load.type == LoadType::LineZ;
    });
    for (std::size_t p = 0; p < results.points.size() && !lineLoaded; ++p) {
        if (results.points[p].isLast)
            continue;
        const OrderResult& upper = results.points[p].secondOrder;
        const OrderResult& lower = results.points[p + 1].secondOrder;
        const Segment& segment = model.segment(results.points[p].segmentNo);
        const double length = segment.length / segment.elements;
        const double compression = std::max(0.0, -(upper.n + lower.n) / 2.0);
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
    EXPECT_GT(converged, columns / 2);
}

TEST(RandomColumns, ADamagedFileIsRefusedOrEndsWithACode) {
    ColumnBuilder column;
    column.segment(1, circle(0.4f), 1).segment(2, rectangle(0.4f, 0.5f), 1).imperfection(0.02f).creep(2);
    const std::string file = Kvtwr(column.vertical(500).horizontal(5, 20).build().model);
    for (std::size_t place = 0; place < file.size(); ++place) {
        for (const int bits : {0x01, 0x08, 0x20, 0x40, 0x80}) {
            std::string damaged = file;
            damaged[place] = static_cast<char>(damaged[place] ^ bits);
            const std::optional<ColumnModel> model = Kvtrd(damaged);
            if (!model)
                continue;
            for (const CaseResults& results : calculateColumn(*model).cases) {
                const bool finite = std::ranges::all_of(results.points, [](const auto& p) { return isFinite(p); });
                EXPECT_TRUE(finite || results.result != CaseResult::Converged) << place << ' ' << bits;
            }
        }
    }
}

}
}

// Where the column is symmetric across the plane that bends less and nothing loads that plane, the reversed sense of
// its imperfection is the mirror image of the first and is not calculated; that saves the second run without
// changing a single result.

#include "column/analysis/axis_swap.h"
#include "column/analysis/bar_chain.h"
#include "column/analysis/calculation.h"
#include "column/analysis/iteration.h"
#include "support/column_models.h"
#include "support/stable_column_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>

namespace support::columns {
namespace {

struct SensedRun {
    CaseResults results;
    int runs = 0; ///< of the whole iteration, each beginning with the first-order design
};

SensedRun calculatedWith(const ColumnPosition& position, Senses senses) {
    ColumnModel model = position.model;
    Polygons polygons = position.polygons;
    EXPECT_TRUE(Tauyzp(model, polygons));
    const std::optional<Mesh> mesh = makeMesh(model, polygons);
    EXPECT_TRUE(mesh);
    SensedRun run;
    const StepReport report = [&run](std::string_view step) { run.runs += step == "Bemessung  I. Ord."; };
    const std::vector<Envelope> envelope(mesh->pointCount);
    run.results = Kvttue(*mesh, model.loadCases.front(), envelope, report, senses);
    return run;
}

void expectSameResults(const CaseResults& actual, const CaseResults& expected) {
    EXPECT_EQ(actual.result, expected.result);
    EXPECT_EQ(actual.creep, expected.creep);
    EXPECT_EQ(actual.hasSecondOrder, expected.hasSecondOrder);
    EXPECT_EQ(actual.footEnvelope, expected.footEnvelope);
    ASSERT_EQ(actual.points.size(), expected.points.size());
    for (std::size_t p = 0; p < actual.points.size(); ++p) {
        SCOPED_TRACE(p);
        const ResultPoint& point = actual.points[p];
        const ResultPoint& wanted = expected.points[p];
        EXPECT_EQ(point.firstOrder, wanted.firstOrder);
        EXPECT_EQ(point.secondOrder, wanted.secondOrder);
        EXPECT_EQ(point.imperfY, wanted.imperfY);
        EXPECT_EQ(point.imperfZ, wanted.imperfZ);
        EXPECT_EQ(point.initialY, wanted.initialY);
        EXPECT_EQ(point.initialZ, wanted.initialZ);
    }
}

/// Symmetric about its web, the axis y = 0.3 m: a 60 cm flange of 15 cm on a 20 cm web, 60 cm deep in all.
PolygonRecord deepT() {
    return polygonOf(
        {{0.2f, 0}, {0.4f, 0}, {0.4f, 0.45f}, {0.6f, 0.45f}, {0.6f, 0.6f}, {0, 0.6f}, {0, 0.45f}, {0.2f, 0.45f}},
        {{0.25f, 0.05f, 2}, {0.35f, 0.05f, 2}, {0.05f, 0.55f, 1}, {0.3f, 0.55f, 1}, {0.55f, 0.55f, 1}});
}

/// The rectangle of four corner bars with a fifth bar beside one of them.
PolygonRecord rectangleWithOffsetBar() {
    return polygonOf({{0, 0}, {0.4f, 0}, {0.4f, 0.5f}, {0, 0.5f}},
                     {{0.05f, 0.05f, 1}, {0.35f, 0.05f, 1}, {0.35f, 0.45f, 1}, {0.05f, 0.45f, 1}, {0.12f, 0.05f, 1}});
}

/// A 4 m cantilever under 800 kN, bent across y or across z or both, with creep and imperfection.
ColumnPosition cantilever(ColumnBuilder column, float alongY, float alongZ) {
    return column.imperfection(0.03f).creep(2).selfWeight().vertical(800).horizontal(alongY, alongZ).build();
}

struct SenseCase {
    std::string name;
    ColumnPosition position;
    int runs; ///< 1 where the reversed sense cannot need more steel, 3 where the sense with less steel bends further
};

TEST(ImperfectionSense, OnlyAnUnevenColumnTakesTheReversedSenseAndTheResultsStayTheSame) {
    const ColumnBuilder ring = ColumnBuilder().segment(4, circle(0.5f, 0.3f));
    const ColumnBuilder steppedAcrossY =
        ColumnBuilder().segment(2, rectangle(0.4f, 0.5f)).offset(0.05f, 0).segment(2, rectangle(0.4f, 0.5f));
    const SenseCase cases[] = {
        {"rectangle", cantilever(ColumnBuilder().segment(4, rectangle(0.3f, 0.5f)), 0, 20), 1},
        {"rectangle loaded across both planes", cantilever(ColumnBuilder().segment(4, rectangle(0.3f, 0.5f)), 2, 20),
         2},
        {"circle", cantilever(ColumnBuilder().segment(4, circle(0.45f)), 20, 0), 1},
        {"ring", cantilever(ring, 0, 20), 1},
        {"given values", cantilever(ColumnBuilder().segment(4, elasticRectangle(0.3f, 0.5f)), 0, 20), 1},
        {"rectangle as polygon", cantilever(ColumnBuilder().segment(4, rectangularPolygon(0.4f, 0.5f)), 20, 0), 1},
        {"T bent across its web's axis", cantilever(ColumnBuilder().segment(4, deepT()), 0, 20), 1},
        {"T bent along its web", cantilever(ColumnBuilder().segment(4, deepT()), 20, 0), 3},
        {"L", angleCantilever(), 2},
        {"polygon rectangle with an offset bar",
         cantilever(ColumnBuilder().segment(4, rectangleWithOffsetBar()), 20, 0), 3},
        {"rectangles set off across the plane", cantilever(steppedAcrossY, 0, 20), 2},
    };
    for (const SenseCase& sense : cases) {
        SCOPED_TRACE(sense.name);
        const SensedRun both = calculatedWith(sense.position, Senses::Both);
        const SensedRun skipped = calculatedWith(sense.position, Senses::WhereTheyCanMatter);
        ASSERT_TRUE(both.results.hasSecondOrder);
        EXPECT_EQ(both.runs, std::max(2, sense.runs));
        EXPECT_EQ(skipped.runs, sense.runs);
        expectSameResults(skipped.results, both.results);
    }
}

// Columns of every kind; among them circles loaded across both planes whose reversed sense needs more steel. Those
// that take one run keep the results of both senses. 300 columns here, as many as TESSORA_SENSE_COLUMNS gives for a
// full run (1000 take half a minute).
TEST(ImperfectionSense, SeededColumnsKeepTheirResultsWithOneRunWhereTheyAreEven) {
    const char* count = std::getenv("TESSORA_SENSE_COLUMNS");
    const int columns = count ? std::atoi(count) : 300;
    std::mt19937 random(11);
    int evenRuns = 0;
    for (int column = 0; column < columns; ++column) {
        SCOPED_TRACE(column);
        const ColumnPosition position = randomColumn(random);
        ColumnModel model = position.model;
        Polygons polygons = position.polygons;
        if (model.planeCode != PlaneCode::Both || !(model.imperfection > 0) || !Tauyzp(model, polygons) ||
            !makeMesh(model, polygons))
            continue;
        try {
            const SensedRun both = calculatedWith(position, Senses::Both);
            const SensedRun skipped = calculatedWith(position, Senses::WhereTheyCanMatter);
            evenRuns += skipped.runs < both.runs;
            expectSameResults(skipped.results, both.results);
        } catch (const SingularSegment&) {
            continue; // a column that cannot be solved has no results to compare
        }
    }
    EXPECT_GT(evenRuns, columns / 30);
}

/// A cantilever of B 35 with one section in two segments, under its own weight and `axial` kN at the head, a
/// horizontal force at the head and one against it at the joint: the moment of the plane that bends less changes its
/// sign along the height. Imperfection l/150, steel strain 5 per mille.
struct ForcesAgainstEachOther {
    PolygonRecord section;
    float upperLength;               ///< m
    float length;                    ///< m
    float axial;                     ///< kN
    std::array<float, 2> headForce;  ///< kN along y and z
    std::array<float, 2> jointForce; ///< kN along y and z
};

ColumnPosition cantileverWith(const ForcesAgainstEachOther& column) {
    ColumnPosition position = ColumnBuilder()
                                  .segment(column.upperLength, column.section)
                                  .segment(column.length - column.upperLength, column.section)
                                  .imperfection(2 * column.length / 300)
                                  .selfWeight()
                                  .vertical(column.axial)
                                  .horizontal(column.headForce[0], column.headForce[1])
                                  .horizontal(column.jointForce[0], column.jointForce[1], 2)
                                  .build();
    position.model.concreteStrength = 23;
    position.model.steelStrainLimit = -5;
    for (Section& section : position.model.sections)
        section.sectionCode = 0;
    return position;
}

/// A 9 m T, 3.3 m above 5.7 m, under 350 kN: a head force bends its lesser plane one way and a force twice as large
/// at the joint the other. The figures are those of a seeded column on which the first sense's own design falls
/// short of the other sense in the lower segment.
ColumnPosition tWithForcesAgainstEachOther() {
    return cantileverWith({.section = tShape(0.527460277f, 0.20451206f, 0.20451206f, 0.483170152f),
                           .upperLength = 3.31322026f,
                           .length = 8.98400116f,
                           .axial = 349.861908f,
                           .headForce = {-1.03771782f, 0.873321891f},
                           .jointForce = {0.666283f, -1.771203f}});
}

std::vector<double> steelOfSegments(const CaseResults& results) {
    std::vector<double> steel;
    for (const ResultPoint& point : results.points) {
        steel.resize(std::max<std::size_t>(steel.size(), point.segmentNo));
        steel[point.segmentNo - 1] = std::max<double>(steel[point.segmentNo - 1], point.secondOrder.reinf);
    }
    return steel;
}

bool carriesEachSense(const support::StableColumnCase& reference, const std::vector<double>& steel) {
    return std::ranges::all_of(reference.solveInEachSense(steel), [](const support::StableColumn::Equilibrium& sense) {
        return sense.reached() && sense.carried;
    });
}

// The sense that needs more steel in sum needs less in the lower segment than the other. The stable branch of the
// column, with the steel held fixed and the loads stepped from zero, carries both senses with the listed steel, and
// not with the steel that the first sense's own design gives below, where the other sense needs more.
TEST(ImperfectionSense, TheListedSteelCarriesEachSenseAtEveryPoint) {
    const ColumnPosition position = tWithForcesAgainstEachOther();
    const CaseResults results = calculateColumn(position.model, position.polygons).cases.at(0);
    ASSERT_TRUE(isProved(results.result));
    const std::vector<double> listed = steelOfSegments(results);
    ASSERT_EQ(listed.size(), 2u);
    const support::StableColumnCase reference(position.model, position.polygons);
    EXPECT_TRUE(carriesEachSense(reference, listed));
    const std::vector<double> ownDesignOfTheFirstSense{listed[0], 1.4553};
    EXPECT_FALSE(carriesEachSense(reference, ownDesignOfTheFirstSense));
}

/// An 8.07 m L, 3.92 m above 4.14 m, under 841 kN, a head force of 32 kN along y and one of 118 kN against it at the
/// joint; the figures of a seeded column.
ColumnPosition lWithForcesAgainstEachOther() {
    return cantileverWith({.section = lShape(0.496747345f, 0.69446826f, 0.22962141f),
                           .upperLength = 3.92168713f,
                           .length = 8.06532288f,
                           .axial = 841.149353f,
                           .headForce = {32.1154861f, -0.177495271f},
                           .jointForce = {-117.955383f, 0.603696406f}});
}

// Where even the larger steel of both senses at each point does not carry the other sense, the case is not proven and
// passes no foot moment of both senses on: the stable branch with the listed steel fails in a sense too.
TEST(ImperfectionSense, ACaseWhoseSteelCannotCarryTheOtherSenseIsNotProven) {
    const ColumnPosition position = lWithForcesAgainstEachOther();
    const CaseResults results = calculateColumn(position.model, position.polygons).cases.at(0);
    EXPECT_FALSE(isProved(results.result));
    EXPECT_FALSE(results.footEnvelope);
    const support::StableColumnCase reference(position.model, position.polygons);
    EXPECT_FALSE(carriesEachSense(reference, steelOfSegments(results)));
}

}
}

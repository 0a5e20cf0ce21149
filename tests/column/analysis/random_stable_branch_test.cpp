#include "column/analysis/calculation.h"
#include "support/stable_branch_columns.h"
#include "support/stable_column_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace support::columns {
namespace {

/// The program against the stable branch for one column.
struct Comparison {
    StableBranchKind kind;
    std::uint32_t seed;
    bool proven = false;
    CaseResult result = CaseResult::Converged;
    std::optional<double> share; ///< least steel of the stable branch over the listed (over the maximum if unproven)
    double listedMoment = 0;
    double stableMoment = 0;     ///< with the listed steel, or with the least where that is more
    double listedDeflection = 0; ///< the largest, with imperfection and creep
    double limitDeflection = 0;  ///< the furthest the stable branch with the listed steel bends, in the listed sense

    [[nodiscard]] double momentRatio() const { return listedMoment / stableMoment; }
    /// A state that bends further than the stable branch reaches at its limit lies on the branch that falls away; 2 %
    /// are left to the mesh of the listed deflections.
    [[nodiscard]] bool drifts() const { return listedDeflection > 1.02 * limitDeflection; }
    [[nodiscard]] bool agrees() const {
        return proven && !drifts() && share && std::abs(momentRatio() - 1) <= 0.08 && std::abs(*share - 1) <= 0.10;
    }
};

/// What the list gives, per segment, and its largest moment and deflection.
struct Listed {
    std::vector<double> steel; ///< percent
    std::vector<double> firstOrder;
    std::vector<std::vector<double>> firstOrderAtPoints; ///< of each segment
    std::vector<double> floor;                           ///< the minimum, or the first-order steel where that is more
    std::vector<double> maximum;
    double moment = 0;
    double deflection = 0;
};

Listed listedOf(const ColumnModel& model, const CaseResults& results) {
    const std::size_t segments = model.segments.size();
    Listed listed{std::vector<double>(segments), std::vector<double>(segments), {}, {}, {}};
    listed.firstOrderAtPoints.resize(segments);
    for (const ResultPoint& point : results.points) {
        const std::size_t s = point.segmentNo - 1;
        listed.firstOrderAtPoints[s].push_back(point.firstOrder.reinf);
        listed.steel[s] = std::max<double>(listed.steel[s], point.secondOrder.reinf);
        listed.firstOrder[s] = std::max<double>(listed.firstOrder[s], point.firstOrder.reinf);
        listed.moment = std::max<double>(listed.moment, std::hypot(point.secondOrder.my, point.secondOrder.mz));
        listed.deflection = std::max<double>(listed.deflection, std::hypot(point.secondOrder.wy, point.secondOrder.wz));
    }
    for (std::size_t s = 0; s < segments; ++s) {
        const Section& section = model.sectionOf(model.segments[s]);
        listed.floor.push_back(std::max<double>(section.limits().least, listed.firstOrder[s]));
        listed.maximum.push_back(section.limits().most);
    }
    return listed;
}

/// The stable branch is followed up to this many times the factored loads in search of its limit.
constexpr double limitSearch = 3;

Comparison compare(StableBranchKind kind, std::uint32_t seed) {
    const ColumnPosition position = stableBranchColumn(kind, seed);
    const CaseResults results = calculateColumn(position.model, position.polygons).cases.at(0);
    const Listed listed = listedOf(position.model, results);
    Comparison comparison{.kind = kind,
                          .seed = seed,
                          .proven = isProved(results.result) && results.hasSecondOrder,
                          .result = results.result,
                          .listedMoment = listed.moment,
                          .listedDeflection = listed.deflection};
    const StableColumnCase reference(position.model, position.polygons, 0, PointSteel(listed.firstOrderAtPoints));
    if (!comparison.proven) {
        comparison.share = reference.leastShare(listed.maximum, listed.floor);
        return comparison;
    }
    comparison.share = reference.leastShare(listed.steel, listed.floor);
    if (comparison.share) {
        std::vector<double> steel;
        for (std::size_t s = 0; s < listed.steel.size(); ++s)
            steel.push_back(std::min(std::max(*comparison.share, 1.0) * listed.steel[s], listed.maximum[s]));
        comparison.stableMoment = reference.solve(steel).largestMoment();
    }
    // The listed state is one sense of the imperfection: the one whose stable state has its moment, and whose branch
    // it must not pass the end of.
    const std::vector<StableColumn::Equilibrium> senses = reference.solveInEachSense(listed.steel);
    const auto listedSense = std::ranges::min_element(senses, {}, [&](const StableColumn::Equilibrium& sense) {
        return std::abs(sense.largestMoment() - listed.moment);
    });
    const StableColumn::Equilibrium limit =
        reference.solveInEachSense(listed.steel, limitSearch, 1e-6).at(listedSense - senses.begin());
    // A column whose moment turns it against its imperfection as the loads grow bends less at its limit than under
    // the listed loads.
    const double listedLoads = listedSense->reached() ? reference.largestDeflection(*listedSense) : 0;
    comparison.limitDeflection = limit.reached(limitSearch) ? std::numeric_limits<double>::infinity()
                                                            : std::max(reference.largestDeflection(limit), listedLoads);
    return comparison;
}

int columnCount() {
    const char* count = std::getenv("TESSORA_STABLE_BRANCH_COLUMNS");
    return count ? std::atoi(count) : 32;
}

/// The seed of the first column; another base draws a fresh set.
std::uint32_t firstSeed() {
    const char* base = std::getenv("TESSORA_STABLE_BRANCH_SEED");
    return base ? static_cast<std::uint32_t>(std::strtoul(base, nullptr, 10)) : 20261229u;
}

struct Tally {
    int columns = 0;
    int proven = 0;
    int agreeing = 0;
    int drifting = 0;
    int carriedUnproven = 0; ///< not proven, but the stable branch carries it within the maximum
};

void report(const std::vector<Comparison>& comparisons) {
    std::map<std::string, Tally> tallies;
    double worstShare = 0;
    double worstMoment = 1e30;
    for (const Comparison& c : comparisons) {
        for (const std::string& name : {std::string(nameOf(c.kind)), std::string("alle")}) {
            Tally& tally = tallies[name];
            ++tally.columns;
            tally.proven += c.proven;
            tally.agreeing += c.agrees();
            tally.drifting += c.proven && c.drifts();
            tally.carriedUnproven += !c.proven && c.share && *c.share <= 1;
        }
        if (c.proven && c.share)
            worstShare = std::max(worstShare, *c.share);
        if (c.proven && c.share)
            worstMoment = std::min(worstMoment, c.momentRatio());
        if (c.proven && !c.agrees())
            std::printf("seed %u %-16s Stahl x %.3f  M %.1f / %.1f kNm  w %.3f m, Grenze %.3f m%s\n", c.seed,
                        std::string(nameOf(c.kind)).c_str(), c.share.value_or(-1), c.listedMoment, c.stableMoment,
                        c.listedDeflection, c.limitDeflection,
                        !c.share     ? "  kein Stahl bis zum Hoechstwert traegt"
                        : c.drifts() ? "  jenseits des stabilen Asts"
                                     : "");
        if (!c.proven)
            std::printf("seed %u %-16s nicht nachgewiesen (Ergebnis %d), %s x %.3f des Hoechstwerts\n", c.seed,
                        std::string(nameOf(c.kind)).c_str(), static_cast<int>(c.result),
                        !c.share        ? "kein Stahl bis zum Hoechstwert traegt,"
                        : *c.share <= 1 ? "aber tragfaehig mit"
                                        : "Stahl",
                        c.share.value_or(-1));
    }
    for (const auto& [name, t] : tallies)
        std::printf("%-16s %4d Stuetzen, %4d nachgewiesen, davon %4d einig und %4d nicht stabil; %4d nicht "
                    "nachgewiesen, aber tragfaehig\n",
                    name.c_str(), t.columns, t.proven, t.agreeing, t.drifting, t.carriedUnproven);
    std::printf("groesster Stahl ueber dem gelisteten: x %.3f, kleinstes Moment gegen das stabile: x %.3f\n",
                worstShare, worstMoment);
}

// T polygons whose reversed imperfection needs more steel, while the first-order sense bends them further with less:
// the listed moment goes to the foundation and must reach the stable one with the listed steel.
TEST(RandomStableBranch, TheSenseThatBendsFurtherIsListedWithTheSteelOfBoth) {
    for (const std::uint32_t seed : {20261912u, 20262144u}) {
        const Comparison c = compare(StableBranchKind::TPolygon, seed);
        ASSERT_TRUE(c.proven && c.share) << "seed " << seed;
        EXPECT_LE(*c.share, 1.0) << "seed " << seed;
        EXPECT_NEAR(c.momentRatio(), 1, 0.08) << "seed " << seed;
        EXPECT_FALSE(c.drifts()) << "seed " << seed;
    }
}

// A cantilever whose head moment turns it against its imperfection as the loads grow: at its limit, 2.4 times its
// loads, it bends 0.033 m, less than the 0.036 m of the stable state that is listed.
TEST(RandomStableBranch, AColumnThatBendsBackOnTheWayToItsLimitIsHeldToTheStateThatItPasses) {
    const Comparison c = compare(StableBranchKind::HeadMoments, 91141u);
    ASSERT_TRUE(c.proven && c.share);
    EXPECT_TRUE(c.agrees()) << "w " << c.listedDeflection << " m, limit " << c.limitDeflection << " m";
}

// A T polygon whose imperfection, turned against its lesser plane, leaves it stable up to 1.006 times its loads only,
// bent 0.193 m there; the list shows the other sense, bent 0.204 m on a branch that goes on further.
TEST(RandomStableBranch, TheListedSenseIsHeldToTheEndOfItsOwnBranch) {
    const Comparison c = compare(StableBranchKind::TPolygon, 80068u);
    ASSERT_TRUE(c.proven && c.share);
    EXPECT_TRUE(c.agrees()) << "w " << c.listedDeflection << " m, limit " << c.limitDeflection << " m";
}

// Columns that were once listed beyond the end of their stable branch, far above its moment or with far more than its
// least steel, or refused although the stable branch carries them.
TEST(RandomStableBranch, ColumnsThatOnceMissedTheStableStateAgreeWithIt) {
    struct Case {
        StableBranchKind kind;
        std::uint32_t seed;
        const char* fault;
    };
    const Case cases[] = {
        {StableBranchKind::TPolygon, 20261912u, "1.64 times the least steel"},
        {StableBranchKind::Creep, 20262116u, "w 0.134 m against a stable limit of 0.131 m"},
        {StableBranchKind::SlenderCantilever, 20270193u, "w 0.163 m against 0.153 m, 63.8 kNm against 58.5 kNm"},
        {StableBranchKind::Creep, 20270535u, "w 0.178 m against 0.174 m"},
        {StableBranchKind::LPolygon, 20270218u, "w 0.153 m against 0.147 m"},
        {StableBranchKind::TPolygon, 20270363u, "232 kNm against 213 kNm"},
        {StableBranchKind::TPolygon, 20270995u, "w 0.225 m against 0.219 m"},
        {StableBranchKind::LPolygon, 20261911u, "w 0.114 m against 0.111 m"},
        {StableBranchKind::SlenderCantilever, 20280473u, "w 0.162 m against 0.158 m, 105.4 kNm against 99.6 kNm"},
        {StableBranchKind::TPolygon, 20270083u, "no solution: 50 passes, none of them safe"},
        {StableBranchKind::TPolygon, 20280323u, "no solution: 50 passes, none of them safe"},
        {StableBranchKind::TPolygon, 20290011u, "no solution: 50 passes, none of them safe"},
        {StableBranchKind::LPolygon, 20290098u, "still unstable after 50 passes"},
        {StableBranchKind::TPolygon, 20290195u, "no solution: 50 passes, none of them safe"},
        {StableBranchKind::TPolygon, 20290307u, "no solution: 50 passes, none of them safe"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.fault);
        const Comparison c = compare(sample.kind, sample.seed);
        ASSERT_TRUE(c.proven && c.share) << "seed " << sample.seed;
        EXPECT_NEAR(*c.share, 1, 0.10) << "seed " << sample.seed;
        EXPECT_NEAR(c.momentRatio(), 1, 0.08) << "seed " << sample.seed;
        EXPECT_FALSE(c.drifts()) << "seed " << sample.seed << ": w " << c.listedDeflection << " m, limit "
                                 << c.limitDeflection << " m";
    }
}

TEST(RandomStableBranch, ProvenColumnsAgreeWithTheStableEquilibrium) {
    std::vector<Comparison> comparisons;
    const int count = columnCount();
    const std::uint32_t first = firstSeed();
    for (int i = 0; i < count; ++i)
        comparisons.push_back(compare(static_cast<StableBranchKind>(i % stableBranchKinds), first + i));
    report(comparisons);
    int proven = 0;
    int agreeing = 0;
    for (const Comparison& c : comparisons) {
        if (!c.proven)
            continue;
        ++proven;
        agreeing += c.agrees();
        EXPECT_FALSE(c.drifts()) << "seed " << c.seed << ": listed as stable, but the listed state drifts away";
        EXPECT_TRUE(c.share && *c.share <= 1.10)
            << "seed " << c.seed << ": needs more than 1.10 times the listed steel";
        EXPECT_GE(c.listedMoment, 0.92 * c.stableMoment) << "seed " << c.seed;
    }
    EXPECT_GE(agreeing, 0.97 * proven);
}

}
}

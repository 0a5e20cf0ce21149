#include "calculation_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace beam {
namespace {

using support::BeamBuilder;
using support::PrintedList;
using support::PrintedTable;
using testing::ElementsAre;
using testing::HasSubstr;
using enum LoadCase;

using ForceTablesTest = BeamCalculationTest;

/// 8 m long and 1 m wide, with a result point every 0.25 m.
BeamBuilder closelyListedBeam() {
    BeamBuilder builder;
    builder.part(8, support::rectangle(100, 60));
    for (int point = 1; point < 32; ++point)
        builder.point(0.25f * static_cast<float>(point));
    return builder;
}

TEST_F(ForceTablesTest, ARigidBeamUnderACentralForce) {
    // p = 400 kN / (4 m x 1 m), w = p / ks, M = F l / 8.
    Model model = BeamBuilder().part(4).bedding(10000).force(2, 400).point(1).build();
    model.parts[0].shape = SectionShape::Stiffness;
    model.parts[0].section = {.elasticity = 2.0e8f, .inertia = 5, .beddedWidth = 100};
    const PrintedList list = listOf(model);
    const auto& tables = list.chapter("Schnittgrößen").tables;
    //                                       ....5...10....5...20....5...30....5...40....5...50....
    EXPECT_THAT(tables.at(0).rows, ElementsAre("  0.000       1.00      100.00        0.00        0.00",
                                               "  1.000       1.00      100.00       50.00      100.00",
                                               "  2.000       1.00      100.00      200.00      200.00",
                                               "  2.000       1.00      100.00      200.00     -200.00",
                                               "  4.000       1.00      100.00        0.00        0.00"));
    EXPECT_EQ(tables.at(1).rows.at(6), "  2.000   min Q           1.00      100.00      200.00     -200.00");
    EXPECT_THAT(list.headings(), testing::Not(testing::Contains("Querschnittswerte")));
}

/// The force and the moment about x = 0 of the pressures p at the rows x, straight between the rows; per metre of
/// width.
std::pair<double, double> trapezoidsOf(const std::vector<double>& x, const std::vector<double>& p) {
    double force = 0;
    double moment = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        force += (x[i] - x[i - 1]) * (p[i] + p[i - 1]) / 2;
        moment += (x[i] - x[i - 1]) * (p[i] * x[i] + p[i - 1] * x[i - 1]) / 2;
    }
    return {force, moment};
}

struct BalanceCase {
    const char* name;
    Model model;
    double factor;
    bool twoSets = false; ///< the list gives the means of w and p, and a reaction for each set
};

/// A force of 500 kN, a moment of -120 kNm and 30 kN/m over 4 m on springs and soil of each kind; one spring stands
/// under the force, the other holds the beam down.
std::vector<BalanceCase> balanceCases() {
    const auto loaded = [](BeamBuilder builder) {
        builder.support(SupportType::Springs, 1, 40000).support(SupportType::Springs, 8, 20000);
        return builder.force(1, 500).moment(3, -120).line(0, 4, 30, 30).build();
    };
    return {
        {"tension", loaded(closelyListedBeam().bedding(30000)), 1},
        {"uplift", loaded(closelyListedBeam().bedding(30000).uplift(UpliftMode::Iterate)), 1},
        {"layers", loaded(closelyListedBeam().layers({{2, 15000}, {6, 40000}})), 1},
        {"factored", loaded(closelyListedBeam().bedding(30000).design(DesignCode::PartialFactor)), 1.35},
        {"two sets", loaded(closelyListedBeam().bedding(30000, 60000)), 1, true},
    };
}

TEST_F(ForceTablesTest, ThePrintedPressuresAndReactionsBalanceTheLoads) {
    for (const auto& [name, model, factor, twoSets] : balanceCases()) {
        SCOPED_TRACE(name);
        const PrintedList list = listOf(model);
        const PrintedTable& results = list.chapter("Schnittgrößen").tables.at(0);
        const PrintedTable& reactions = list.chapter("Auflagerkräfte").tables.at(0);
        const std::vector<double> x = results.numbers(1, 7);
        const std::vector<double> p = twoSets ? results.numbers(18, 25) : results.numbers(23, 30);
        const auto reaction = [&](std::size_t row) {
            return twoSets ? (reactions.number(row, 36, 45) + reactions.number(row, 49, 58)) / 2
                           : reactions.number(row, 36, 45);
        };

        // The last row is the soil's resultant, which balances the loads with the supports' rows.
        const std::size_t soilRow = reactions.rows.size() - 1;
        ASSERT_THAT(reactions.rows.at(soilRow), HasSubstr("Boden, Resultierende"));
        auto [force, moment] = trapezoidsOf(x, p);
        double supports = 0;
        for (std::size_t row = 0; row < soilRow; ++row) {
            supports += reaction(row);
            moment += reaction(row) * reactions.number(row, 25, 31);
        }
        force += supports;
        // On layers the pressure peaks at the ends, the more steeply the narrower the footings there, which trapezoids
        // of 25 cm follow less closely: by 4.1 % of the moment here, while the soil's resultant balances to 0.01 kN.
        const double tolerance = model.usesSoilLayers() ? 0.05 : 0.005;
        EXPECT_NEAR(force / (factor * (500 + 120)), 1, tolerance);
        EXPECT_NEAR(moment / (factor * (500 - 120 + 240)), 1, tolerance);
        // The list rounds to 0.01 kN.
        EXPECT_NEAR(supports + reaction(soilRow), factor * (500 + 120), 0.02);
        EXPECT_NEAR(reaction(0), 40000 * (twoSets ? results.number(4, 10, 16) : results.number(4, 12, 18)) / 100, 2.5);
        EXPECT_LT(reaction(1), 0);
    }
}

TEST_F(ForceTablesTest, TheEnvelopeBoundsEveryCombination) {
    const PrintedList list = listOf(support::foundationBeam());
    const PrintedTable& envelope = list.chapter("Grenzwerte").tables.at(0);
    const auto expectBounded = [&](double x, double value, int leastColumn, int greatestColumn, int width) {
        bool bounded = false;
        for (std::size_t row = 0; row < envelope.rows.size(); ++row) {
            bounded |= envelope.number(row, 1, 7) == x &&
                       envelope.number(row, leastColumn, leastColumn + width - 1) <= value &&
                       envelope.number(row, greatestColumn, greatestColumn + width - 1) >= value;
        }
        EXPECT_TRUE(bounded) << value << " at " << x;
    };

    const PrintedTable& ranges = list.chapter("Auflagerkräfte (Druck positiv) aus").tables.at(0);
    std::vector<double> reactions;
    for (const std::string combination : {"1", "2", "3"}) {
        const PrintedTable& results =
            list.chapter("Schnittgrößen und Sohlpressungen, Kombination  " + combination).tables.at(0);
        ASSERT_GT(results.rows.size(), 8u);
        for (std::size_t row = 0; row < results.rows.size(); ++row) {
            const double x = results.number(row, 1, 7);
            expectBounded(x, results.number(row, 18, 25), 10, 19, 8);
            for (const int column : {27, 48}) {
                expectBounded(x, results.number(row, column, column + 8), 28, 38, 9);
                expectBounded(x, results.number(row, column + 10, column + 18), 48, 58, 9);
            }
        }
        const auto& table = list.chapter("Auflagerkräfte (Druck positiv), Kombination  " + combination).tables.at(0);
        reactions.insert(reactions.end(), {table.number(1, 36, 45), table.number(1, 49, 58)});
    }
    EXPECT_EQ(ranges.number(1, 36, 45), std::ranges::min(reactions));
    EXPECT_EQ(ranges.number(1, 49, 58), std::ranges::max(reactions));
}

/// A beam that is the same seen from either end, with a few of its own nodes in the middle of its parts.
Model mirroredBeam(std::mt19937& random) {
    std::uniform_real_distribution<float> share(0, 1);
    const auto pick = [&](float least, float greatest) { return least + (greatest - least) * share(random); };
    BeamBuilder builder;
    const int halfParts = 1 + static_cast<int>(random() % 2);
    std::vector<float> lengths;
    for (int part = 0; part < halfParts; ++part)
        lengths.push_back(std::round(pick(1, 4) * 4) / 4);
    float length = 0;
    for (int part = 0; part < 2 * halfParts; ++part) {
        const int mirrored = part < halfParts ? part : 2 * halfParts - 1 - part;
        builder.part(lengths[mirrored], support::rectangle(100, mirrored == 0 ? 60 : 80));
        length += lengths[mirrored];
    }
    if (random() % 3 == 0)
        builder.uplift(UpliftMode::Iterate);
    builder.bedding(pick(5000, 60000)).design(DesignCode::PartialFactor);
    if (random() % 2 == 0)
        builder.force(length / 2, pick(50, 800));
    for (int load = static_cast<int>(random() % 3); load > 0; --load) {
        const float x = std::round(pick(0, length / 2) * 8) / 8;
        const float value = pick(20, 400);
        builder.force(x, value).force(length - x, value);
    }
    if (random() % 2 == 0) {
        const float x = std::round(pick(0, length / 2) * 8) / 8;
        const float start = pick(5, 60);
        const float end = pick(5, 60);
        builder.line(0, x, start, end).line(length - x, length, end, start);
    }
    // Result points as a division into equal parts gives them.
    if (const int pieces = std::array{0, 3, 4, 5, 8, 10}[random() % 6]; pieces > 0) {
        for (int point = 1; point < pieces; ++point)
            builder.point(length * static_cast<float>(point) / static_cast<float>(pieces));
    }
    return builder.build();
}

/// Printed positions that lie as far from one end as others from the other, to the printed digits.
void expectMirrored(std::vector<double> x, double length) {
    std::ranges::sort(x);
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(x[i] + x[x.size() - 1 - i], length, 0.0015) << "row " << i;
}

TEST_F(ForceTablesTest, ASymmetricBeamIsListedAndDesignedAtSymmetricPlaces) {
    std::mt19937 random(14);
    for (int beam = 0; beam < 24; ++beam) {
        const Model model = mirroredBeam(random);
        SCOPED_TRACE(testing::Message() << "beam " << beam << ", " << model.length() << " m");
        const PrintedList list = listOf(model);
        for (const char* heading : {"Schnittgrößen", "Grenzwerte", "Maßgebende Biegebemessung"}) {
            SCOPED_TRACE(heading);
            expectMirrored(list.chapter(heading).tables.at(0).numbers(1, 7), model.length());
        }
    }
}

TEST_F(ForceTablesTest, ListsTheSpringsOfAColumnAndTheSectionValues) {
    const PrintedList list = listOf(BeamBuilder()
                                        .part(4)
                                        .haunch(2, support::rectangle(100, 60), support::rectangle(100, 120))
                                        .bedding(20000)
                                        .support(SupportType::Hinge, 2)
                                        .column(SupportType::ColumnAbove, 6, ColumnEnd::Fixed)
                                        .force(1, 100)
                                        .build());
    // 4 E I / l and E A / l of 30 x 30 cm, 3 m; b h^3 / 12.
    EXPECT_THAT(list.chapter("Federwerte").tables.at(0).rows,
                ElementsAre(" 2    6.000  eingespannt        27000.00   900000.00"));
    EXPECT_THAT(list.chapter("Querschnittswerte").tables.at(1).rows,
                ElementsAre(" 2   2.000  Rechteck     L 30000.000       0.018000",
                            "                         R 30000.000       0.144000"));
    EXPECT_THAT(list.chapter("Auflagerkräfte").tables.at(0).rows.at(0), testing::StartsWith(" 1   Gelenk   "));
}

TEST_F(ForceTablesTest, EveryTableUnderFactoredLoadsSaysSoInItsHead) {
    BeamBuilder builder = BeamBuilder().part(10).bedding(20000).support(SupportType::Springs, 5, 30000).force(3, 400);
    builder.line(0, 10, 20, 20, Live).combination({Permanent}).combination({Permanent, Live});
    const std::string combinationNote = "Alle Werte aus den Lasten mal Lastfaktor ";
    const struct {
        DesignCode code;
        std::vector<std::string> notes; ///< of the combinations, then of the envelope; none when empty
    } cases[] = {
        {DesignCode::PartialFactor,
         {combinationNote + "1.35", combinationNote + "1.50", combinationNote + "1.35 oder 1.50"}},
        {DesignCode::Din1045, {}},
    };
    for (const auto& [code, notes] : cases) {
        const PrintedList list = listOf(BeamBuilder(builder).design(code).build());
        int heads = 0;
        for (const auto& chapter : list.chapters()) {
            const bool ofCombination =
                chapter.heading.ends_with("Kombination  1") || chapter.heading.ends_with("Kombination  2");
            const bool ofForces =
                chapter.heading.starts_with("Schnittgrößen") || chapter.heading.starts_with("Auflagerkräfte") ||
                chapter.heading.starts_with("Grenzwerte") || chapter.heading.starts_with("Extremwerte aus");
            if (!ofForces)
                continue;
            for (const PrintedTable& table : chapter.tables) {
                SCOPED_TRACE(chapter.heading);
                ++heads;
                if (notes.empty()) {
                    EXPECT_THAT(table.head, testing::Not(testing::Contains(HasSubstr("Lastfaktor"))));
                    continue;
                }
                const std::string& note = ofCombination ? notes.at(chapter.heading.back() - '1') : notes.back();
                // The note stands first, as far in as the rule under the head.
                const std::string indent(table.head.back().find_first_not_of(' '), ' ');
                EXPECT_EQ(base::toUtf8(base::trimRight(table.head.at(0))), indent + note);
            }
        }
        EXPECT_EQ(heads, 2 * 3 + 3);
    }
}

TEST_F(ForceTablesTest, ABeamStandingOnItsEndListsItsDeflectionOfMetresAsANumber) {
    // A rigid beam of 6 m, 1 m wide, on soft soil that only pushes, under 500 kN 0.5 m from its right end. The
    // pressure is a triangle whose resultant lies under the force: contact c = 3 x 0.5 = 1.5 m, p0 = 2 x 500 / (1 x
    // 1.5) = 666.67 kN/m2 whatever the soil, w(end) = p0 / ks, tilt w(end) / c, w(0) = w(end) (1 - 6 / 1.5) = -3 p0 /
    // ks. In a field of seven, -2000.00 cm keeps one decimal, and -2,000,000 cm, beyond any decimal, turns to E form.
    const struct {
        float bedding;
        double deflection; ///< cm
        const char* field;
    } cases[] = {{100, -2000, R"(-[0-9]{4}\.[0-9])"}, {0.1f, -2e6, R"(-\.2E\+07)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bedding);
        Model model =
            BeamBuilder().uplift(UpliftMode::Iterate).part(6).bedding(c.bedding).force(5.5f, 500).point(4.5f).build();
        model.parts[0].shape = SectionShape::Stiffness;
        model.parts[0].section = {.elasticity = 2.0e8f, .inertia = 5, .beddedWidth = 100};
        const PrintedList list = listOf(model);
        ASSERT_FALSE(list.mentions("ACHTUNG"));
        const auto& tables = list.chapter("Schnittgrößen").tables;
        //                                                     ....5...10....5...20....5...30
        EXPECT_THAT(tables.at(0).rows.front(),
                    testing::MatchesRegex(std::string("  0.000    ") + c.field + "        0.00 .*"));
        EXPECT_NEAR(support::numberAt(tables.at(0).rows.front(), 8, 18), c.deflection, 0.005 * -c.deflection);
        EXPECT_NEAR(support::numberAt(tables.at(0).rows.back(), 20, 30), 666.67, 3);
        EXPECT_NEAR(support::numberAt(tables.at(1).rows.at(0), 21, 30), c.deflection, 0.005 * -c.deflection);
    }
}

TEST_F(ForceTablesTest, AFailedUpliftIterationIsMarkedWhateverTheScope) {
    BeamBuilder builder;
    builder.uplift(UpliftMode::Iterate).part(10).bedding(20000).force(5, 300).line(0, 10, -80, -80, Live);
    Model model = builder.combination({Permanent}).combination({Permanent, Live}).build();
    model.output.set({Output::EachCombination, Output::Envelope}, Switch::No);
    const PrintedList list = listOf(model);
    EXPECT_TRUE(list.mentions("findet keine Lösung in Kombination 2"));
    EXPECT_FALSE(list.mentions("in Kombination 1"));
    EXPECT_THAT(list.headings(), testing::Not(testing::Contains(HasSubstr("Kombination "))));
}

}
}

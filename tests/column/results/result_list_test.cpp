/*
 * Checks the printed list of the calculation together with the values passed on to other programs.
 * Each test builds a column, runs the program on it and reads numbers from fixed character columns
 * of the list, which it compares with closed formulas, with a separate solution on the stable
 * branch or with the exported reactions. Many cases are columns that fail: their list has to say
 * so, and second-order results must neither be printed as valid nor passed on.
 */
#include "calculation_fixture.h"
#include "column/analysis/calculation.h"
#include "column/model/output_flags.h"
#include "support/stable_column_case.h"

#include <cmath>

namespace {

using namespace support::columns;
using family::ReactionKind;
using support::numberAt;
using support::PrintedList;
using testing::HasSubstr;
namespace kind = project::kind;

class ResultList : public CalculationTest {
protected:
    PrintedList listFor(const ColumnPosition& position, std::uint32_t outputFlags = support::allColumnTables) {
        // Each call adds a new position under the next number, so a test may ask for several
        // lists; number then refers to the last one.
        number = addColumn("S " + std::to_string(number + 1), position, outputFlags);
        EXPECT_EQ(calculate(number).status, 0) << messageTexts();
        return listOf(number);
    }

    int number = 0;
};

/// N, My, Mz, Qy and Qz of a row of forces.
std::vector<double> forcesOf(const std::string& row) {
    std::vector<double> forces;
    // Five fields start at 16, 26, 36, 46 and 56, and each is read nine characters wide.
    for (int column = 16; column < 66; column += 10)
        forces.push_back(numberAt(row, column, column + 9));
    return forces;
}

auto near(const std::vector<double>& expected, double tolerance) {
    // Compares in pairs with an absolute tolerance; lists of different length do not match either.
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

TEST_F(ResultList, TheRealProgramPrintsTheClosedFormsOfAnElasticCantilever) {
    constexpr double length = 6, v = 600, hy = 10, hz = 25, factor = 1.75, modulus = 3e7;
    // Width times height cubed over 12: about z this gives 3e7 * 0.5 * 0.027 / 12 = 33750, about y
    // 3e7 * 0.3 * 0.125 / 12 = 93750.
    constexpr double aboutZ = modulus * 0.5 * 0.027 / 12, aboutY = modulus * 0.3 * 0.125 / 12;
    const auto secondOrder = [&](double h, double rigidity) {
        // The foot moment of a cantilever under axial load and a horizontal head force is H *
        // tan(kL) / k with k² = V / EI, both loads factored. About y, k is 0.1058 and the moment
        // about 304.6; about z, k is 0.1764 and the moment about 176.3.
        const double k = std::sqrt(factor * v / rigidity);
        return factor * h * std::tan(k * length) / k;
    };
    // A positive force along y gives a negative Mz, one along z a positive My; the expected signs
    // in the tests below follow from this.
    const double my = secondOrder(hz, aboutY), mz = -secondOrder(hy, aboutZ);
    number = addColumn(
        "S 1", ColumnBuilder().segment(length, elasticRectangle(0.3f, 0.5f)).vertical(v).horizontal(hy, hz).build());
    const support::ProcessResult run = calculateForReal(number);
    ASSERT_EQ(run.status, 0) << run.output;
    const PrintedList list = listOf(number);

    const std::vector<std::string> forces = list.rowsOf("SCHNITTGRÖSSEN I. ");
    ASSERT_EQ(forces.size(), 9u);
    // First-order forces are printed without the factor: 25 * 6 = 150 and -10 * 6 = -60.
    EXPECT_EQ(forces.back(), "  1    8 unten    -600.00    150.00    -60.00    -10.00    -25.00");
    const std::string head = list.rowsOf("VERFORMUNGEN I. ").front();
    // The head of a cantilever moves by H L³ / (3 EI), here 720 / 33750 = 0.0213 along y and 1800
    // / 93750 = 0.0192 along z.
    EXPECT_NEAR(numberAt(head, 18, 25), hy * std::pow(length, 3) / 3 / aboutZ, 1e-4);
    EXPECT_NEAR(numberAt(head, 26, 33), hz * std::pow(length, 3) / 3 / aboutY, 1e-4);

    EXPECT_THAT(forcesOf(list.rowsOf("SCHNITTGRÖSSEN II.").back()),
                near({-factor * v, my, mz, -factor * hy, -factor * hz}, 0.05));
    const std::string swayed = list.rowsOf("VERFORMUNGEN II.").front();
    // Follows from equilibrium: the foot moment is H * L + V * w, so the head deflection is (176.3
    // / 1.75 - 60) / 600, about 0.068.
    EXPECT_NEAR(numberAt(swayed, 17, 25), (-mz / factor - hy * length) / v, 1e-4);

    const std::vector<std::string> reactions = list.rowsOf("AUFLAGERKRÄFTE");
    // The rows are the first-order reactions, the moments added by second order and the whole
    // second-order moments.
    ASSERT_EQ(reactions.size(), 3u);
    EXPECT_THAT(forcesOf(reactions[0]), near({v, hz * length, -hy * length, -hy, -hz}, 0.01));
    // Moments passed on are divided by the factor again: 304.6 / 1.75 is about 174.1, and about
    // 24.1 of it is added to the 150 of first order.
    EXPECT_NEAR(numberAt(reactions[1], 26, 35), my / factor - hz * length, 0.03);
    EXPECT_NEAR(numberAt(reactions[2], 36, 45), mz / factor, 0.03);
    EXPECT_NEAR(exported(number, ReactionKind::AddedMomentZ).value(), mz / factor + hy * length, 0.03);

    const std::vector<std::string> lines =
        PrintedList(readFile(positionFile(number, kind::reactionText))).chapters().front().lines;
    // Five lines of first order and two for the added moments.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "LF 1 N  I.Ord. V      600.0 kN");
    EXPECT_EQ(lines[4], "LF 1 Mz I.Ord. MZ     -60.0 kNm");
    EXPECT_NEAR(numberAt(lines[5], 20, 27), my / factor - hz * length, 0.1);
    EXPECT_EQ(list.rowsOf("BEMESSUNG").front().substr(0, 44), "  1    1 oben    0            0            -");
}

TEST_F(ResultList, PrintsTheSteelOfACentricColumnAndFlagsMoreThanNinePercent) {
    Section section = rectangle(0.3f, 0.3f);
    // The section is captured by reference, so a later change to its reinforcement takes effect at
    // the next call.
    const auto centric = [&] { return listFor(ColumnBuilder().segment(1, section).vertical(1500).build()); };
    // The load needs 2.1 * 1500 = 3150, of which 1000 * 0.09 * 17.5 = 1575 is borne without steel.
    // The remaining 1575 / 42 gives 37.5 cm².
    const double steel = (2.1 * 1500 - 1000 * 0.09 * 17.5) / 42;
    const std::string row = centric().rowsOf("BEMESSUNG").at(8);
    EXPECT_NEAR(numberAt(row, 19, 27), steel, 0.02);
    EXPECT_NEAR(numberAt(row, 32, 40), steel, 0.02);

    *section.reinforcement() = {.least = 9, .most = 12};
    // Nine percent of 900 cm² is 81.00 and still carries no mark; the least value rules here, as
    // the load alone would need 37.5.
    EXPECT_EQ(base::columns(centric().rowsOf("BEMESSUNG").at(8), 18, 41), "1    81.00   1    81.00 ");
    section.reinforcement()->least = 10;
    const PrintedList heavy = centric();
    // Ten percent is 90.00, above the limit, and gets the mark in both columns as well as the note
    // in the list.
    EXPECT_EQ(base::columns(heavy.rowsOf("BEMESSUNG").at(8), 18, 41), "1    90.00#  1    90.00#");
    EXPECT_TRUE(heavy.mentions("ÜBER 9 %"));
}

TEST_F(ResultList, AnOverloadedColumnPassesOnItsFirstOrderOnly) {
    const PrintedList list = listFor(ColumnBuilder().segment(1, rectangle(0.3f, 0.3f)).vertical(2500).build());
    EXPECT_TRUE(list.mentions("ÜBERLASTET"));
    // The position counts as calculated but unproved, which other programs can see in the plan.
    EXPECT_TRUE(planEntry(number).isUnproved());
    // The table keeps its three rows; the list explains why the second-order values are missing,
    // and the export has no value for them instead of a zero.
    EXPECT_EQ(list.rowsOf("AUFLAGERKRÄFTE").size(), 3u);
    EXPECT_TRUE(list.mentions("II. Ordnung werden nicht weitergeleitet"));
    EXPECT_NEAR(exported(number, ReactionKind::AxialForce).value(), 2500, 0.01);
    EXPECT_EQ(exported(number, ReactionKind::SecondOrderMomentY), std::nullopt);
    // The same column under 1500 shows that the mark depends on the load and not on the shape of
    // the column.
    listFor(ColumnBuilder().segment(1, rectangle(0.3f, 0.3f)).vertical(1500).build());
    EXPECT_TRUE(planEntry(number).isCalculated() && !planEntry(number).isUnproved());
}

TEST_F(ResultList, TheAngleOfTheNeutralAxisIsWhatTheLegendSays) {
    for (const Section& section : {rectangle(0.4f, 0.6f), circle(0.6f)}) {
        const auto angleUnder = [&](float hy, float hz) {
            const PrintedList list =
                listFor(ColumnBuilder().segment(3, section).vertical(500).horizontal(hy, hz).build());
            EXPECT_TRUE(list.mentions("0 bei +Mz, 90 bei +My"));
            return numberAt(list.rowsOf("BEMESSUNG").back(), 59, 66);
        };
        // A force along z gives +My at the foot, so the angle is 90.
        EXPECT_NEAR(angleUnder(0, 30), 90, 1);
        // The force along y has to be negative to give +Mz, for which the legend states 0.
        EXPECT_NEAR(angleUnder(-30, 0), 0, 1);
    }
}

TEST_F(ResultList, AFailedCaseIsAnnouncedAndPassesNoSecondOrderOn) {
    ColumnBuilder slender = ColumnBuilder().segment(12, rectangle(0.2f, 0.2f));
    // The first case is light and holds; the second, with 400 on a column 12 m high and 0.2 m
    // thick, buckles. The results of the first must not suffer from it.
    slender.vertical(5).horizontal(0.1f, 0.1f).loadCase("zu schwer").vertical(400).horizontal(1, 1);
    // The warning has to stand at the top of the list even if no table at all was asked for.
    for (const std::uint32_t outputFlags : {support::allColumnTables, 0u}) {
        const PrintedList list = listFor(slender.build(), outputFlags);
        EXPECT_EQ(list.headings().at(1), "ACHTUNG: LASTFALL  2 IST NICHT NACHGEWIESEN");
        EXPECT_TRUE(list.mentions("INSTABIL"));
        EXPECT_NEAR(exported(number, ReactionKind::AxialForce, 1).value(), 5, 1e-3);
        EXPECT_NEAR(exported(number, ReactionKind::AxialForce, 2).value(), 400, 1e-3);
        EXPECT_EQ(exported(number, ReactionKind::SecondOrderMomentY, 2), std::nullopt);
        // Seven lines for the first case, which has its two added moments, and five for the failed
        // one.
        EXPECT_EQ(base::splitLines(readFile(positionFile(number, kind::reactionText))).size(), 7u + 5);
    }
    const PrintedList list = listFor(slender.build());
    // Without the additional flag there is no design for a failed case. Its deflections are
    // printed, but the head of the table declares them invalid.
    EXPECT_THAT(list.rowsOf("BEMESSUNG, LASTFALL 2"), testing::IsEmpty());
    EXPECT_THAT(list.chapter("VERFORMUNGEN II. ORDNUNG, LASTFALL 2").tables.at(0).head.at(0),
                testing::StartsWith(std::string("UNGÜLTIG"_cp)));
    const auto withFailedCases = support::allColumnTables | static_cast<std::uint32_t>(OutputFlag::DesignOfFailedCases);
    // The flag brings the design table back with its nine rows, for a user who wants to see where
    // the column fails.
    EXPECT_EQ(listFor(slender.build(), withFailedCases).rowsOf("BEMESSUNG, LASTFALL 2").size(), 9u);
}

// An L section under biaxial bending that the iteration may not bring to rest. The independent stable branch needs
// 54.6 cm² for it, with the weak plane's imperfection against its slight bending; a list that proves less is wrong.
TEST_F(ResultList, ACaseWithoutConvergenceIsNoProof) {
    const PrintedList list = listFor(angleCantilever());
    // Either outcome is accepted. If the iteration settles, the steel has to be at least 0.97 *
    // 54.6, about 53 cm²; otherwise the checks below apply.
    if (!std::ranges::count(list.headings(), "ACHTUNG: LASTFALL  1 IST NICHT NACHGEWIESEN")) {
        EXPECT_GT(numberAt(list.rowsOf("BEMESSUNG").back(), 32, 40), 0.97 * 54.6);
        return;
    }
    // A case that did not come to rest says nothing about stability, so the list must not use the
    // word.
    EXPECT_FALSE(list.mentions("stabil"));
    EXPECT_TRUE(planEntry(number).isUnproved());
    EXPECT_THAT(list.rowsOf("BEMESSUNG"), testing::IsEmpty());
    EXPECT_TRUE(list.mentions("kein Nachweis"));
    EXPECT_TRUE(list.mentions("II. Ordnung werden nicht weitergeleitet"));
    // First-order values do not depend on the iteration and are still passed on: 397 + 25 * 0.2 *
    // 9.1 = 442.5.
    EXPECT_NEAR(exported(number, ReactionKind::AxialForce).value(), 397 + 25 * 0.2 * 9.1, 0.05);
    EXPECT_EQ(exported(number, ReactionKind::SecondOrderMomentY), std::nullopt);
    EXPECT_EQ(exported(number, ReactionKind::AddedMomentZ), std::nullopt);
    // Just the five first-order lines, none for added moments.
    EXPECT_EQ(base::splitLines(readFile(positionFile(number, kind::reactionText))).size(), 5u);
}

// Returns the planes and shapes that the list names, each shape cut to 14 characters, so that one
// comparison also shows an unexpected extra statement.
TEST_F(ResultList, SaysWhichShapeTheImperfectionTakesInEachPlane) {
    const auto shapes = [&](PlaneCode planes, float vertical, float forceZ) {
        ColumnBuilder column = ColumnBuilder().segment(4, rectangle(0.5f, 0.25f)).imperfection(0.027f).planes(planes);
        // For a zero the load is left out entirely, so that there is a column without any vertical
        // load.
        if (vertical > 0)
            column.vertical(vertical);
        const PrintedList list = listFor(column.horizontal(10, forceZ).build());
        std::string found;
        for (const std::string_view plane : {"wy", "wz"}) {
            for (const std::string_view shape :
                 {"affin zur Biegelinie I. Ordnung", "affin zur ersten Knickfigur", "wie unter gleichm"}) {
                if (list.mentions(base::concat("Vorverformung ", plane, " ", shape)))
                    found += base::concat(plane, ":", shape.substr(0, 14), " ");
            }
        }
        return found;
    };
    // The force of 10 along y bends the column in one plane. In the other there is no deflection
    // to follow, so the imperfection takes the first buckling shape, until a force along z gives
    // that plane a deflection of its own.
    EXPECT_EQ(shapes(PlaneCode::Both, 700, 0), "wy:affin zur Bieg wz:affin zur erst ");
    EXPECT_EQ(shapes(PlaneCode::Both, 700, 5), "wy:affin zur Bieg wz:affin zur Bieg ");
    // With the calculation restricted to one plane nothing may be said about the other, although
    // the force along y is still there.
    EXPECT_EQ(shapes(PlaneCode::ZX, 700, 0), "wz:affin zur erst ");
    // Without a vertical load there is no buckling shape to take, so a third rule applies to the
    // plane that is not bent.
    EXPECT_EQ(shapes(PlaneCode::Both, 0, 0), "wy:affin zur Bieg wz:wie unter glei ");
    // An L bent in its strong plane needs more steel with the weak plane's imperfection against its slight bending.
    const PrintedList angle = listFor(angleCantilever());
    EXPECT_TRUE(angle.mentions("Vorverformung wy affin zur Biegelinie I. Ordnung"));
    EXPECT_TRUE(angle.mentions("Vorverformung wz entgegen der Biegelinie I. Ordnung"));
}

/// A cantilever of a section or a polygon, bent about both axes, designed as the stable-branch reference takes it.
template <class Shape>
ColumnPosition bentAboutBothAxes(const Shape& section, float length, float vertical, float alongY, float alongZ) {
    // The imperfection grows with the length: 2 * 8.84 / 300 is about 0.059 and 2 * 9.88 / 300
    // about 0.066.
    ColumnPosition position = ColumnBuilder()
                                  .segment(length, section)
                                  .imperfection(2 * length / 300)
                                  .selfWeight()
                                  .vertical(vertical)
                                  .horizontal(alongY, alongZ)
                                  .build();
    position.model.concreteStrength = 30;
    position.model.steelStrainLimit = -5;
    position.model.sections.front().sectionCode = 0;
    return position;
}

/// The foot moments of second order, each of larger magnitude over both senses of the imperfection, on the stable
/// branch with the listed steel of the single segment: kNm under the factored loads.
std::pair<double, double> largerFootMomentsOnTheStableBranch(const ColumnPosition& position) {
    const CaseResults results = column::calculateColumn(position.model, position.polygons).cases.at(0);
    double steel = 0;
    double firstOrderSteel = 0;
    // The list gives one amount of steel for the single segment, so the largest over all its
    // points is what the column is built with.
    for (const ResultPoint& point : results.points) {
        steel = std::max<double>(steel, point.secondOrder.reinf);
        firstOrderSteel = std::max<double>(firstOrderSteel, point.firstOrder.reinf);
    }
    // The reference takes the first-order steel when it is set up and the second-order steel for
    // the solution, which is carried out for either sense of the imperfection.
    const support::StableColumnCase reference(position.model, position.polygons, 0, {firstOrderSteel});
    const std::vector<support::StableColumn::Equilibrium> senses = reference.solveInEachSense({steel});
    EXPECT_EQ(senses.size(), 2u);
    double my = 0;
    double mz = 0;
    for (const support::StableColumn::Equilibrium& sense : senses) {
        // An equilibrium that was not reached or not carried would give moments without meaning,
        // so both senses must succeed before they are compared.
        EXPECT_TRUE(sense.reached() && sense.carried);
        // The lower end of the last element is the foot. My and Mz may come from different senses,
        // and the signs are dropped here; the caller puts them back.
        my = std::max(my, std::abs(sense.ends.back()[1].my));
        mz = std::max(mz, std::abs(sense.ends.back()[1].mz));
    }
    return {my, mz};
}

// What the foot passes on is the column as its listed steel builds it, in either sense. The L's weak plane has its
// imperfection against its slight bending, which needs the more steel; along that bending the foot takes more than
// three times that plane's moment. The ring's other sense needs less steel of its own and would bend further with
// it, but with the listed steel it gives the foot less.
TEST_F(ResultList, TheFootPassesOnTheLargerMomentOfBothSensesOfTheImperfectionInEachPlane) {
    const struct {
        const char* name;
        ColumnPosition position;
        // Tells whether the larger moment comes from the sense that did not determine the steel.
        // The list has a note about it in that case and must not have it otherwise.
        bool otherSenseGoverns;
    } cases[] = {
        {"L", bentAboutBothAxes(lShape(0.76f, 0.564f, 0.217f), 8.84f, 900, 18.3f, -18.5f), true},
        {"ring", bentAboutBothAxes(circle(0.542f, 0.271f), 9.88f, 757, 22.09f, 21.98f), false},
    };
    for (const auto& [name, position, otherSenseGoverns] : cases) {
        SCOPED_TRACE(name);
        const auto [largerMy, largerMz] = largerFootMomentsOnTheStableBranch(position);
        const PrintedList list = listFor(position);
        // The comparison needs second-order values, and an unproved column passes none on.
        ASSERT_TRUE(planEntry(number).isCalculated() && !planEntry(number).isUnproved());
        EXPECT_EQ(list.mentions("Die Momente II. Ordnung sind je der größere Betrag aus beiden"), otherSenseGoverns);

        // The larger moment acts in the sense of the first-order one, which the imperfection along the deflection
        // adds to.
        constexpr double factor = 1.75;
        const std::vector<double> firstOrder = forcesOf(list.lineWith("Theorie  I.ORD."));
        // The reference works under factored loads and gives magnitudes, so the value is divided
        // by 1.75 and takes the sign of the first-order moment.
        const double expectedMy = std::copysign(largerMy / factor, firstOrder[1]);
        const double expectedMz = std::copysign(largerMz / factor, firstOrder[2]);
        const double my = exported(number, ReactionKind::SecondOrderMomentY).value();
        const double mz = exported(number, ReactionKind::SecondOrderMomentZ).value();
        // Three percent are allowed because the two solutions are found by separate calculations.
        EXPECT_NEAR(my, expectedMy, 0.03 * std::abs(expectedMy));
        EXPECT_NEAR(mz, expectedMz, 0.03 * std::abs(expectedMz));
        const std::string listedFoot = list.rowsOf("SCHNITTGRÖSSEN II.").back();
        if (otherSenseGoverns) {
            // The table of internal forces shows the sense that determined the steel, so for the L
            // its foot row is less than a third of what is passed on.
            EXPECT_GT(std::abs(mz), 3 * std::abs(numberAt(listedFoot, 36, 45)) / factor);
        } else {
            // For the ring both come from the same sense, and the exported moment is the listed
            // one divided by the factor.
            EXPECT_NEAR(mz, numberAt(listedFoot, 36, 45) / factor, 0.005);
        }

        // The list, the reaction lines and the file for load transfer pass on the same values.
        const std::string total = list.lineWith("Momente II.ORD.");
        EXPECT_NEAR(numberAt(total, 26, 35), my, 0.005);
        EXPECT_NEAR(numberAt(total, 36, 45), mz, 0.005);
        EXPECT_NEAR(exported(number, ReactionKind::AddedMomentZ).value(), mz - firstOrder[2], 0.01);
        const std::string reactionText = readFile(positionFile(number, kind::reactionText));
        const std::vector<std::string_view> lines = base::splitLines(reactionText);
        ASSERT_EQ(lines.size(), 7u);
        // The text gives one decimal, so rounding alone may account for 0.05 of the difference.
        EXPECT_NEAR(numberAt(lines[5], 20, 27), my - firstOrder[1], 0.06);
        EXPECT_NEAR(numberAt(lines[6], 20, 27), mz - firstOrder[2], 0.06);
    }
}

TEST_F(ResultList, ABucklingUnderCreepIsNotBlamedOnTheUncrackedSection) {
    ColumnBuilder column = ColumnBuilder().segment(6, rectangle(0.3f, 0.3f)).creep(2.5f).imperfection(0.02f);
    const PrintedList list = listFor(column.factors(1, 1.3f).vertical(800).build());
    EXPECT_THAT(list.headings(), testing::Contains("ACHTUNG: LASTFALL  1 IST NICHT NACHGEWIESEN"));
    // The whole line is compared, as the cause and the planes both belong to the verdict.
    EXPECT_EQ(list.lineWith("INSTABIL"), "Unter Kriechen INSTABIL in der Y-X-Ebene oder in beiden Ebenen.");
    // The column fails through creep; the other wording would put the blame on the section before
    // cracking.
    EXPECT_FALSE(list.mentions("Schon ungerissen"));
}

TEST_F(ResultList, TheDiagramsOfAFailedCaseCarryTheWarningThemselves) {
    // With one plane and no tables, each load case has a single diagram: file 101 for the first
    // and 102 for the second.
    ColumnBuilder slender = ColumnBuilder().segment(12, rectangle(0.2f, 0.2f)).planes(PlaneCode::YX);
    slender.vertical(5).horizontal(0.1f, 0).loadCase("").vertical(400).horizontal(1, 0);
    listFor(slender.build(), static_cast<std::uint32_t>(OutputFlag::ResultDiagrams));
    // A diagram may be looked at without the list, so the failed case carries the warning in its
    // own file, while the sound one must stay free of it.
    EXPECT_THAT(readFile(positionFile(number, 101)), testing::Not(HasSubstr("NICHT NACHGEWIESEN")));
    EXPECT_THAT(readFile(positionFile(number, 102)), HasSubstr("NICHT NACHGEWIESEN"));
}

TEST_F(ResultList, TheStatedSignsAreThoseOfTheCalculation) {
    // A cantilever's head moves towards the edge that is pressed, and away from the warmer one.
    struct Case {
        LoadType type;
        int place;
        float value1, value2;
        // Expected signs of the head's deflection along y and z, with 0 for a plane in which it
        // must not move.
        int wy, wz;
    };
    // Moments and imposed deformations act in one plane at a time, so a mix-up of the two values
    // or planes shows as a zero in the wrong place. The temperature case acts in both.
    for (const Case& one : {Case{LoadType::Moment, 1, 10, 0, 0, -1},
                            {LoadType::Moment, 1, 0, 10, 1, 0},
                            {LoadType::ImposedY, 2, 0, 0.001f, 0, -1},
                            {LoadType::ImposedZ, 2, 0, 0.001f, 1, 0},
                            {LoadType::Temperature, 1, 10, 10, -1, -1}}) {
        ColumnBuilder builder = ColumnBuilder().segment(4, elasticRectangle(0.3f, 0.3f));
        const PrintedList list = listFor(builder.load(one.type, one.place, one.place, one.value1, one.value2).build());
        const std::string head = list.rowsOf("VERFORMUNGEN I. ").front();
        // Gives 1, 0 or -1; a deflection printed as zero counts as none.
        const auto sign = [](double value) { return (value > 0) - (value < 0); };
        EXPECT_EQ(sign(numberAt(head, 18, 25)), one.wy) << Ltyp(one.type);
        EXPECT_EQ(sign(numberAt(head, 26, 33)), one.wz) << Ltyp(one.type);
    }
}

TEST_F(ResultList, AMechanismAndAnUnreadablePolygonHaveNoReactions) {
    ColumnPosition lostPolygon = ColumnBuilder().segment(3, lShape(0.6f, 0.5f, 0.2f)).vertical(100).build();
    // The position has a polygon for its section, but none with the number 5, so the section
    // cannot be read.
    lostPolygon.model.sections[0].as<PolygonShape>()->polygonNo = 5;
    // A foot that is free to turn under a free head offers nothing against the horizontal forces.
    const ColumnPosition mechanism = ColumnBuilder().segment(3, circle(0.4f)).foot(pinned).horizontal(1, 1).build();
    for (const auto& [position, verdict] : {std::pair{mechanism, "INSTABIL"}, {lostPolygon, "NICHT BERECHNET"}}) {
        number = addColumn(verdict, position, support::allColumnTables | support::allColumnPictures);
        // The reaction lines of an earlier run.
        writeFile(positionFile(number, kind::reactionText), "LF 1 N  I.Ord. V      100.0 kN\n");
        // Neither case is a failure of the program: it ends with status 0 and a list that gives
        // the verdict.
        ASSERT_EQ(calculate(number).status, 0) << messageTexts();
        // The old line has to go, but the file itself stays and is empty. Otherwise a reader could
        // take the 100 kN for the current reaction.
        EXPECT_EQ(readFile(positionFile(number, kind::reactionText)), "");
        const PrintedList list = listOf(number);
        EXPECT_TRUE(list.mentions(verdict));
        EXPECT_THAT(list.headings(), testing::Each(testing::Not(HasSubstr("II. ORDNUNG"))));
        EXPECT_THAT(list.rowsOf("AUFLAGERKRÄFTE"), testing::IsEmpty());
        EXPECT_TRUE(list.mentions("keine Last weitergeleitet"));
        EXPECT_EQ(exported(number, ReactionKind::AxialForce), std::nullopt);
    }
}

TEST_F(ResultList, LoadsWithoutACommonFactorGiveNoSecondOrderReactions) {
    // The first pair has two different factors. In the second they are equal but zero, and nothing
    // can be divided by zero, so the list gives the same answer.
    for (const auto& [first, second] : {std::pair{1.75f, 1.5f}, {0.0f, 0.0f}}) {
        ColumnBuilder builder = ColumnBuilder().segment(3, rectangle(0.4f, 0.4f));
        const PrintedList list =
            listFor(builder.factors(first, 0).vertical(300).factors(second, 0).horizontal(5, 5).build());
        EXPECT_EQ(list.lineWith("Momente II.ORD."),
                  "Momente II.ORD.     Keine Ermittlung, da Traglastfaktor ungleich !");
        EXPECT_EQ(base::splitLines(readFile(positionFile(number, kind::reactionText))).size(), 5u);
        // Read as numbers of two bytes, low byte first, this is 5 and 3; the 5 agrees with the
        // number of lines just counted.
        EXPECT_EQ(planEntry(number).text3.view().substr(0, 4), std::string({5, 0, 3, 0}));
    }
}

TEST_F(ResultList, OneReinforcementForAllCasesNamesTheEarlierCase) {
    ColumnBuilder builder = ColumnBuilder().segment(4, rectangle(0.3f, 0.4f));
    ColumnPosition position =
        builder.vertical(500).horizontal(0, 30).loadCase("").vertical(100).horizontal(0, 1).build();
    // With this flag each segment gets the steel that the most demanding load case needs, instead
    // of its own for each case.
    position.model.envelopeFlag = 1;
    const PrintedList list = listFor(position);
    const std::string heavy = list.rowsOf("BEMESSUNG, LASTFALL 1").back();
    const std::string light = list.rowsOf("BEMESSUNG, LASTFALL 2").back();
    EXPECT_TRUE(list.mentions("Eine Bewehrung für alle Lastfälle"));
    // The two characters name the load case whose steel was taken over. The first case has a dash,
    // as the steel is its own; the second refers to case 1.
    EXPECT_EQ(base::columns(heavy, 43, 44) + base::columns(light, 43, 44), " - 1");
    EXPECT_NEAR(numberAt(light, 32, 40), numberAt(heavy, 32, 40), 0.01);
    // The other steel column still shows what the light case would need, so the reader can see
    // that the larger amount was not its own.
    EXPECT_LT(numberAt(light, 19, 27), numberAt(heavy, 19, 27));
}

TEST_F(ResultList, RefersToEveryPictureOnceAndLeavesNoneOfAnEarlierRun) {
    // The first list gets position number 1, so this file lies among its pictures and would be
    // matched by the pattern below if the run left it there.
    writeFile(positionFile(1, 140), "a picture of an earlier run");
    const PrintedList list = listFor(hallColumn(), support::allColumnTables | support::allColumnPictures);
    const std::string pictureFiles = std::string(projectDirectory) + "dat0001.1??";
    std::vector<std::string> references;
    for (const std::string& line : list.controlLines()) {
        // These control lines call for a picture, and its file name starts at character 13.
        if (line.starts_with("\\  25"))
            references.push_back(line.substr(13));
    }
    // Two, nine and six pictures make 17.
    EXPECT_EQ(references.size(), 2u + 3 * 3 + 3 * 2);
    // Comparing the whole lists shows a missing file, a picture that is never referred to, a
    // double reference and the old file 140 alike.
    EXPECT_EQ(references, platform::findFiles(pictureFiles));
    EXPECT_EQ(planEntry(number).control(project::Control::PictureCount), std::ssize(references));
}

}

/*
 * Turns calculated results into rows of fixed columns for the list. Oschnu and Oaufkr write the
 * tables of one combination, Oextre those of the envelope over all combinations, and they share
 * the helpers for rows and heads. Values are read from a course at each side of a node; its
 * columns are bedding sets for a combination, but the least and the greatest for the envelope.
 * Nothing is kept between calls, so the order of the calls is simply the order in the list.
 */
#include "beam/results/force_tables.h"

#include "base/format.h"
#include "beam/listing/chapters.h"
#include "forms/texts/text_table.h"
#include "forms/windows/messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace beam {
namespace {

// The two sides of a node get a row each when they differ by more than this.
constexpr float listedPressureJump = 0.01f; ///< kN/m2
constexpr float listedForceJump = 0.5f;     ///< kN or kNm; in the envelope also kN/m2

bool jumps(float left, float right, float tolerance = listedForceJump) {
    return std::abs(left - right) > tolerance;
}

/// A combination's results at one side of a node. Deflection and pressure are the means of the bedding sets.
struct ResultRow {
    float x;
    float deflection; ///< cm
    float pressure;
    // The first and the last column of the course. With a single set these are the same column,
    // and the means above are then that set's own values.
    Values firstSet;
    Values lastSet;

    ResultRow(const Course& course, NodeSide at)
        : x(course.nodes[at.node].x), firstSet(course.values[at][0]),
          lastSet(course.values[at][course.columnCount - 1]) {
        deflection = centimetres((firstSet.deflection + lastSet.deflection) / 2);
        pressure = (firstSet.pressure + lastSet.pressure) / 2;
    }

    // Deflection takes no part, so two sides that differ in it alone count as equal. Moment and
    // shear are tested in both sets because a row for two sets prints both.
    bool differsFrom(const ResultRow& other) const {
        return jumps(pressure, other.pressure, listedPressureJump) || jumps(firstSet.moment, other.firstSet.moment) ||
               jumps(firstSet.shear, other.firstSet.shear) || jumps(lastSet.moment, other.lastSet.moment) ||
               jumps(lastSet.shear, other.lastSet.shear);
    }

    // With one set lastSet repeats firstSet and is left out. writeResults picks the head by the
    // same count, so the columns here and those heads have to change together.
    std::string line(int setCount) const {
        const std::string listedDeflection = fittedFixed(deflection, 7, 2);
        const std::string listedPressure = fittedFixed(pressure, 8, 2);
        if (setCount == 1)
            return base::format("(F7.3,4X,A,4X,A,3X,F9.2,3X,F9.2)", x, listedDeflection, listedPressure,
                                firstSet.moment, firstSet.shear);
        return base::format("(F7.3,2X,A,1X,A,1X,F9.2,1X,F9.2,2X,F9.2,1X,F9.2)", x, listedDeflection, listedPressure,
                            firstSet.moment, firstSet.shear, lastSet.moment, lastSet.shear);
    }
};

// Gives one row for a node, or two where its sides differ. Each new row is compared with the last
// one stored, so the sides of a node have to follow one another. Without soil layers, pressures of
// 50.00 and 50.02 give two rows, 50.000 and 50.005 only the one of the later side.
std::vector<ResultRow> resultRows(const Model& model, const Course& course) {
    std::vector<ResultRow> rows;
    for (const NodeSide at : resultSides(course.nodes)) {
        if (!course.nodes[at.node].isDesignSection())
            continue;
        ResultRow row(course, at);
        // Both sides copy x from the same node, so an exact comparison of floats is enough.
        if (!rows.empty() && rows.back().x == row.x) {
            ResultRow& left = rows.back();
            // On soil layers the bedding steps from segment to segment only because it is calculated that way.
            if (model.usesSoilLayers()) {
                // The mean goes into both rows. Pressure then no longer separates them, and if a
                // jump in moment or shear keeps both, they show the same deflection and pressure.
                left.deflection = row.deflection = (left.deflection + row.deflection) / 2;
                left.pressure = row.pressure = (left.pressure + row.pressure) / 2;
            }
            // Dropping the stored row leaves the later side to stand for the node. `left` refers
            // to the dropped row and must not be used after this.
            if (!row.differsFrom(left))
                rows.pop_back();
        }
        rows.push_back(row);
    }
    return rows;
}

/// The load factors of all combinations, each once, in ascending order.
std::vector<float> loadFactorsOf(const Results& results) {
    std::vector<float> factors;
    for (const CombinationResults& combination : results.combinations)
        factors.push_back(combination.loadFactor);
    // Sorting comes first because unique drops only neighbours that are equal: 1.4, 1, 1.4 becomes
    // 1, 1.4, 1.4 and then 1, 1.4.
    std::ranges::sort(factors);
    factors.erase(std::ranges::unique(factors).begin(), factors.end());
    return factors;
}

/// A table head that says by which factors the loads of its values were multiplied, where any factor is not 1, in a
/// first line indented as the head is.
std::vector<std::string> headWith(forms::TextRange head, std::span<const float> loadFactors) {
    std::vector<std::string> lines = forms::Extqel(head);
    // This also holds for an empty list of factors, which therefore gets the plain head.
    if (std::ranges::all_of(loadFactors, [](float factor) { return factor == 1; }))
        return lines;
    // Once a note is needed it names every factor, those of 1 included. For 1 and 1.4 it reads:
    // first text, 1.00, last text, 1.40.
    std::string note = forms::Extqel(text::factoredLoads.first);
    for (std::size_t i = 0; i < loadFactors.size(); ++i) {
        const std::string joint = i == 0 ? "" : base::concat(" ", forms::Extqel(text::factoredLoads.last));
        note = base::concat(note, joint, base::format("(1X,F4.2)", loadFactors[i]));
    }
    // Looks for the smallest indent of the lines that are not blank, starting from the note's own
    // length as the upper limit. Lines indented by 3 and 5 give a longer note 3 blanks.
    std::size_t indent = note.size();
    for (const std::string& line : lines) {
        if (!base::isBlank(line))
            indent = std::min(indent, line.find_first_not_of(' '));
    }
    lines.insert(lines.begin(), base::concat(base::blanks(static_cast<int>(indent)), note));
    return lines;
}

// The number of sets chooses both the head and the form of the rows; the kind of bedding only
// chooses between the two heads for several sets.
void writeResults(Report& report, const CombinationResults& combination) {
    const forms::TextRange twoSetsHead = report.model.usesSoilLayers() ? text::layerSetsHead : text::beddingSetsHead;
    report.file.Drtbue(
        headWith(combination.setCount() == 1 ? text::resultsHead : twoSetsHead, std::array{combination.loadFactor}));
    for (const ResultRow& row : resultRows(report.model, combination.course))
        report.file.Drzeil(row.line(combination.setCount()));
    report.file.Drleer();
}

/// The row of one extreme.
void Drextr(PrintFile& file, forms::TextNumber label, const Extreme& extreme) {
    // An extreme carries all the values found at its place, so the row shows what acts together
    // with the extreme quantity and not four separate extremes.
    const Values& values = extreme.values;
    Line row = rowAt(extreme.x).put(11, label).put(24, fittedFixed(centimetres(values.deflection), 7, 2));
    file.Drzeil(
        row.put(35, fittedFixed(values.pressure, 8, 2)).put(46, values.moment, 9, 2).put(58, values.shear, 9, 2));
}

// Serves a single bedding set as well as the envelope. The caller writes the title and passes the
// factors of all combinations that the extremes were taken from.
void writeExtremes(PrintFile& file, const Extremes& extremes, std::span<const float> loadFactors) {
    const auto writePair = [&](Quantity quantity, forms::TextNumber least, forms::TextNumber greatest) {
        Drextr(file, least, extremes[quantity].least);
        Drextr(file, greatest, extremes[quantity].greatest);
    };
    file.Drtbue(headWith(text::extremesHead, loadFactors));
    writePair(&Values::deflection, text::leastDeflection, text::greatestDeflection);
    writePair(&Values::pressure, text::leastPressure, text::greatestPressure);
    writePair(&Values::moment, text::leastMoment, text::greatestMoment);
    writePair(&Values::shear, text::leastShear, text::greatestShear);
    file.Drleer();
}

void writeExtremesOfSets(Report& report, const CombinationResults& combination) {
    const forms::TextRange titles = report.model.usesSoilLayers() ? text::layerSetExtremes : text::beddingSetExtremes;
    for (int set = 0; set < combination.setCount(); ++set) {
        // Sets count from 0 in the course but from 1 in the titles. A single set needs no title to
        // tell it apart.
        if (combination.setCount() > 1)
            report.file.Drueb2(titles.entry(set + 1), keptWithTable);
        writeExtremes(report.file, extremesOf(combination.course, set), std::array{combination.loadFactor});
    }
    report.file.Drleer();
}

// Support numbers count from 1, hence the index one lower. `second` is ignored unless two columns
// are wanted, so callers may pass it in either case.
Line reactionRow(const Model& model, int supportNumber, float first, float second, bool twoColumns) {
    const Support& support = model.supports[supportNumber - 1];
    Line row(base::formatInteger(supportNumber, 2));
    row.put(6, nameOf(support.type, text::supportTypes)).put(25, support.x, 7, 3).put(36, first, 10, 2);
    return twoColumns ? row.put(49, second, 10, 2) : row;
}

/// The least and the greatest p, M and Q at one side of a node.
std::array<float, 6> envelopeColumns(const Course& course, NodeSide at) {
    // Takes the two columns of the course as least and greatest. This fits the envelope's course
    // alone; in a combination's course the same places hold bedding sets.
    const auto& [least, greatest] = course.values[at];
    return {least.pressure, greatest.pressure, least.moment, greatest.moment, least.shear, greatest.shear};
}

void writeEnvelope(PrintFile& file, const Course& course, std::span<const float> loadFactors) {
    file.Druebe(text::envelopeTitle, keptWithTable);
    file.Drtbue(headWith(text::envelopeHead, loadFactors));
    for (const NodeSide at : resultSides(course.nodes)) {
        const Node& node = course.nodes[at.node];
        const auto columns = envelopeColumns(course, at);
        // A right side is dropped when all six columns lie within the tolerance of the left, so
        // here the left row stays, whereas resultRows keeps the later one. Moments of -12.3 and
        // -12.1 count as equal. Testing the node number first avoids asking for a left side of the
        // first node.
        const bool repeatsLeft = at.side == Side::Right && at.node > 0 &&
                                 std::ranges::equal(columns, envelopeColumns(course, {at.node, Side::Left}),
                                                    [](float right, float left) { return !jumps(left, right); });
        if (node.isDesignSection() && !repeatsLeft)
            file.Drzeil(base::format("(F7.3,2X,A,1X,A,4(1X,F9.2))", node.x, fittedFixed(columns[0], 8, 2),
                                     fittedFixed(columns[1], 8, 2), columns[2], columns[3], columns[4], columns[5]));
    }
    file.Drleer();
}

void writeReactionRanges(Report& report, const std::vector<ReactionRange>& ranges) {
    constexpr float listedSpread = 0.01f;
    if (ranges.empty())
        return;
    // One support whose range is wider than 0.01 gives the whole table two columns: 120.00 to
    // 120.02 is enough. Otherwise the least value stands for both.
    const bool twoColumns = std::ranges::any_of(
        ranges, [](const ReactionRange& range) { return jumps(range.least, range.greatest, listedSpread); });
    report.file.Druebe(text::reactionRangesTitle, keptWithTable);
    report.file.Drtbue(
        headWith(twoColumns ? text::reactionRangesHead : text::reactionsHead, loadFactorsOf(report.results)));
    for (const ReactionRange& range : ranges)
        report.file.Drzeil(reactionRow(report.model, range.supportNumber, range.least, range.greatest, twoColumns));
    report.file.Drleer();
}

}

void Oschnu(Report& report, const CombinationResults& combination) {
    if (combination.upliftFailed) {
        // The note stands before the combination's heading, or without one, so it has to name its combination.
        report.file.Drzeil(forms::withNumber(forms::Extqel(text::upliftFailed.first), combination.number));
        report.file.Drzeil(text::upliftFailed.last);
        report.file.Drleer();
    }
    // Both wishes are asked before anything is written, since the table and the extremes share one
    // heading, which must not appear without either of them.
    const bool wantsTable = report.wants(combination, CombinationOutput::Table);
    const bool wantsExtremes = report.wants(combination, CombinationOutput::Extremes);
    if (wantsTable || wantsExtremes)
        report.Drueb3(text::resultsTitle, 20, combination.number);
    if (wantsTable)
        writeResults(report, combination);
    if (wantsExtremes)
        writeExtremesOfSets(report, combination);
}

void Oaufkr(Report& report, const CombinationResults& combination) {
    // Without supports the list is still worth writing if the soil carries load in any set. Only
    // when there are no reactions and every soil force is zero is it left out.
    const bool soilCarries = std::ranges::any_of(combination.soilForce, [](float force) { return force != 0; });
    if (!report.wants(combination, CombinationOutput::Reactions) || (combination.reactions.empty() && !soilCarries))
        return;
    const bool twoSets = combination.setCount() > 1;
    report.Drueb3(text::reactionsTitle, 15, combination.number);
    report.file.Drtbue(
        headWith(twoSets ? text::reactionsOfSetsHead : text::reactionsHead, std::array{combination.loadFactor}));
    for (const auto& [supportNumber, force] : combination.reactions)
        report.file.Drzeil(reactionRow(report.model, supportNumber, force[0], force[1], twoSets));
    // The soil's resultant lets the reader check that the list balances its loads, which the pressures of the listed
    // rows alone cannot show where the pressure peaks between them.
    const auto& [first, last] = combination.soilForce;
    // Uses the columns of reactionRow, 6 for the name and 36 and 49 for the forces, so that the
    // resultant stands beneath the reactions it is added to.
    Line soil = Line().put(6, text::soilResultant).put(36, first, 10, 2);
    report.file.Drzeil(twoSets ? soil.put(49, last, 10, 2) : soil);
    report.file.Drleer();
}

void Oextre(Report& report) {
    if (!report.model.output.isOn(Output::Envelope))
        return;
    const Envelope& envelope = report.results.envelope;
    // An extreme may stem from any combination, so the heads of the envelope name the factors of
    // all of them.
    const std::vector<float> loadFactors = loadFactorsOf(report.results);
    writeEnvelope(report.file, envelope.course, loadFactors);
    report.file.Druebe(text::overallExtremesTitle, keptWithTable);
    writeExtremes(report.file, envelope.extremes, loadFactors);
    writeReactionRanges(report, envelope.reactions);
}

}

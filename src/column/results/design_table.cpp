/*
 * Prints the design part of a load case: the verdict first, then a legend and a table with the
 * steel at each point. A case that is not proved ends after the verdict unless the output flags
 * ask for its table. Legend and rows take their class numbers from the same function, so the
 * legend explains the classes that occur in the table. The limit on reinforcement likewise governs
 * both the verdict and the mark in the rows.
 */
#include "column/results/design_table.h"

#include "base/format.h"
#include "column/results/verdict.h"

#include <algorithm>
#include <set>

namespace column {
namespace {

using base::format;

/// Percent of the gross section. More is flagged, whatever limit the section was given.
constexpr float permittedReinf = 9;
constexpr int highestClass = 5;

/// The results of all points, of both orders where there are two.
std::vector<OrderResult> allResults(const CaseResults& results) {
    // Second-order results are left out where there was no second order; otherwise their unused
    // fields would add classes to the legend and count in the verdict.
    std::vector<OrderResult> all;
    for (const ResultPoint& point : results.points) {
        all.push_back(point.firstOrder);
        if (results.hasSecondOrder)
            all.push_back(point.secondOrder);
    }
    return all;
}

bool exceedsPermitted(const OrderResult& result) {
    return result.reinf > permittedReinf;
}

int designClass(const OrderResult& result, CaseResult outcome) {
    // The comparison relies on the order of the `CaseResult` values, so reordering that
    // enumeration changes which cases show class 0. Otherwise the class is the status number plus
    // one.
    if (result.reinf < 0 && outcome < CaseResult::UncrackedUnstableZX)
        return 0;
    return static_cast<int>(result.status) + 1;
}

void printEnvelopeNote(ListingTexts& texts, const ColumnModel& model) {
    const TextBlock note = texts.Ardtxt(Block::EnvelopeNote);
    keepTogether(note.count() + 1);
    emptyLines();
    if (model.envelopeFlag == 1)
        note.print(note.first() + note.count(), note.first() + 2 * note.count() - 1);
}

void printVerdict(ListingTexts& texts, const ListedCase& listed) {
    constexpr int introduction = 4;
    constexpr int tooMuchSteel = 5;
    const TextBlock verdicts = texts.Ardtxt(Block::Verdicts);
    keepTogether(7);
    emptyLines();
    Kapueb(CaseChapter::Design, listed.model, listed.loadCaseNo);
    emptyLines();
    verdicts.print(introduction);
    emptyLines();
    const CaseResults& results = listed.results;
    // The limit is looked at for converged cases alone; for other outcomes the reason for the
    // failure is printed instead. One point above it, in either order, is enough.
    if (results.result == CaseResult::Converged && std::ranges::any_of(allResults(results), exceedsPermitted))
        verdicts.print(tooMuchSteel, tooMuchSteel + 1);
    else
        verdicts.print(verdictLine(results.result));
}

void printLegend(ListingTexts& texts, const CaseResults& results) {
    // A set prints each class once and in ascending order, however many points share it.
    std::set<int> classes;
    for (const OrderResult& result : allResults(results))
        classes.insert(designClass(result, results.result));
    // Numbers above the highest class have no line in the legend and would print whatever follows
    // it.
    std::erase_if(classes, [](int number) { return number > highestClass; });

    const TextBlock legend = texts.Ardtxt(Block::DesignLegend);
    // Splits the block: the lines before it are the general part, and class n stands n lines after
    // it. Classes 0 and 2 thus print this line and the second one after it.
    const int lineOfClassZero = legend.values[1];
    keepTogether(static_cast<int>(classes.size()) + 9);
    legend.print(legend.first(), lineOfClassZero - 1);
    for (const int number : classes)
        legend.print(lineOfClassZero + number);
    emptyLines();
}

/// Eleven columns: the class, the steel in cm2 and the flag.
std::string designText(const OrderResult& result, CaseResult outcome, float sectionArea) {
    const int number = designClass(result, outcome);
    if (result.reinf < 0)
        return format("(I1,9X,' ')", number);
    // The area is in m2 and the reinforcement in percent, so the product times 100 is cm2: 0.16 m2
    // with 2 percent gives 32. Exactly 9 percent is not marked.
    return format("(I1,F9.2,A)", number, sectionArea * result.reinf * 100, exceedsPermitted(result) ? '#' : ' ');
}

std::string designRow(const ListedCase& listed, const TextBlock& labels, const ResultPoint& point) {
    constexpr int firstOrderColumn = 18;
    constexpr int secondOrderColumn = 31;
    constexpr int governingCaseColumn = 43;
    const ColumnModel& model = listed.model;
    const float area = model.sectionOf(model.segment(point.segmentNo)).sectionArea;
    // The first case has no earlier one to follow, and without an envelope the cases stand alone;
    // both show a dash.
    const bool followsEarlierCases = listed.loadCaseNo > 1 && model.envelopeFlag != 0;

    std::string row = pointLabel(labels, point);
    // The text is eleven columns wide, so it ends at 28 and the second-order one at 41, clear of
    // the next column.
    base::putAt(row, firstOrderColumn, designText(point.firstOrder, listed.results.result, area));
    if (listed.results.hasSecondOrder)
        base::putAt(row, secondOrderColumn, designText(point.secondOrder, listed.results.result, area));
    // Both alternatives are two characters wide, so the strains appended below start in the same
    // column.
    base::putAt(row, governingCaseColumn, followsEarlierCases ? format("(I2)", point.envelopeBefore.loadCaseNo) : " -");
    return row + format("(2X,2F6.2,F8.2)", point.strains.steel, point.strains.concrete, point.strains.axisAngle);
}

}

void printDesign(ListingTexts& texts, const ListedCase& listed) {
    // The note concerns the cases as a whole, so it appears once, ahead of the first verdict, and
    // not when there is a single case.
    if (listed.loadCaseNo == 1 && listed.model.loadCaseCount() > 1)
        printEnvelopeNote(texts, listed.model);
    printVerdict(texts, listed);
    if (!isProved(listed.results.result) && !listed.wants(OutputFlag::DesignOfFailedCases))
        return;

    printLegend(texts, listed.results);
    const TextBlock labels = texts.Ardtxt(Block::PointLabels);
    TextBlock head = texts.Ardtxt(Block::DesignHead);
    warnInHead(head, texts, listed.results.result);
    head.printTableHead();
    for (const ResultPoint& point : listed.results.points)
        head.printRow(designRow(listed, labels, point));
    endTable();
}

}

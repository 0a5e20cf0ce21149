/*
 * Takes the foot reactions from the last point of a load case, decides how much of them may leave
 * the column, and words that decision in the list. A case that isProved turns down loses its
 * second-order moments, and the closing print picks its text from what is left. The same test
 * governs the printed warning and the line added to table heads, so the list and the forces passed
 * on agree.
 */
#include "column/results/verdict.h"

#include "base/format.h"
#include "column/listing/layout.h"
#include "files/list_control.h"

namespace column {
namespace {

// The values are positions in the warnings block, so their order follows the text.
enum WarningLine { NotProved = 1, DoNotUse, NoReactions, NoSecondOrderReactions, BothSenses, BothSensesEnd };

}

FootForces calculatedFootForces(const CaseResults& results) {
    if (!results.hasSecondOrder)
        return {};
    const OrderResult& first = results.points.back().firstOrder;
    const OrderResult& second = results.points.back().secondOrder;
    const FootMoments moments = results.footEnvelope.value_or(FootMoments{.my = second.my, .mz = second.mz});
    // Of the first-order forces n alone changes sign. The second order holds moments and no n or
    // shear.
    return {.firstOrder = {{.n = -first.n, .qy = first.qy, .qz = first.qz, .my = first.my, .mz = first.mz}},
            .secondOrder = {{.my = moments.my, .mz = moments.mz}}};
}

FootForces validFootForces(const CaseResults& results) {
    FootForces forces = calculatedFootForces(results);
    if (!isProved(results.result))
        forces.secondOrder.reset();
    return forces;
}

int verdictLine(CaseResult result) {
    constexpr int lineOfConverged = 7;
    return lineOfConverged + static_cast<int>(result);
}

void printWarning(ListingTexts& texts, CaseResult result, int loadCaseNo) {
    if (isProved(result))
        return;
    TextBlock warnings = texts.Ardtxt(Block::Warnings);
    // The number goes in first, since the heading is read from the filled line.
    warnings.fill(NotProved, base::format("(I2)", loadCaseNo));
    keepTogether(4);
    Zeilzn(files::ListCode::Heading, 0, base::trimRight(warnings.line(NotProved)));
    texts.Ardtxt(Block::Verdicts).print(verdictLine(result));
    warnings.print(DoNotUse);
    emptyLines();
}

void warnInHead(TextBlock& head, ListingTexts& texts, CaseResult result) {
    if (!isProved(result))
        head.prependToBody(texts.Ardtxt(Block::Warnings).line(DoNotUse));
}

void printWithheldReactions(ListingTexts& texts, const CaseResults& results) {
    const FootForces valid = validFootForces(results);
    if (!valid.secondOrder)
        texts.Ardtxt(Block::Warnings).print(valid.firstOrder ? NoSecondOrderReactions : NoReactions);
    else if (results.footEnvelope)
        texts.Ardtxt(Block::Warnings).print(BothSenses, BothSensesEnd);
}

}

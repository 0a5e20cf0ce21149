/*
 * Supplies what the chapters of a list share: headings, page header, case names, page control and
 * number formats. Heading texts come from a mask file whose own parameters state their lengths.
 * Headings and control codes go out through `Zeilzn`, while empty lines are written straight to
 * the print list. Of the number formats, `significantNumber` starts from `fittedNumber` and turns
 * to powers of ten only when the fixed form loses too much.
 */
#include "column/listing/layout.h"

#include "base/format.h"
#include "files/list_control.h"
#include "mask/tables/mask_file.h"
#include "mask/tables/mask_reader.h"
#include "project/chain/position_list.h"
#include "project/installation/program_pairs.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <cmath>
#include <cstdlib>

namespace column {
namespace {

using files::ListCode;

enum class HeadingMask { Chapters = 1, LoadCases = 2 };

/// The parameters of a heading mask: P4 + n is the length of heading line n.
struct HeadingLengths {
    static constexpr int parametersBeforeLengths = 4;
    base::Array1<int, mask::maskParameterCount - parametersBeforeLengths> ofLine{};

    static HeadingLengths ofCurrentMask() {
        constexpr int longestHeading = 58;
        HeadingLengths lengths;
        // A stated length below 0 counts as 0 and one above 58 as 58, so the padding width stays
        // in range whatever the mask says.
        for (int lineNo = 1; lineNo <= lengths.ofLine.size(); ++lineNo)
            lengths.ofLine[lineNo] = std::clamp(mask::mskpar(parametersBeforeLengths + lineNo), 0, longestHeading);
        return lengths;
    }
};

/// Makes the mask current and gives one of its headings, in the length that the mask states for it.
std::string headingText(HeadingMask headings, int lineNo) {
    // Has to come first: the text and the lengths below are both taken from whichever mask is
    // current.
    mask::rdmsk("ralk.msk", static_cast<int>(headings));
    return base::padded(mask::msktxt(lineNo), HeadingLengths::ofCurrentMask().ofLine[lineNo]);
}

}

void Kapueb(Chapter chapter) {
    Zeilzn(ListCode::Heading, 0, headingText(HeadingMask::Chapters, static_cast<int>(chapter)));
}

void Kapueb(CaseChapter chapter, const ColumnModel& model, int loadCaseNo) {
    constexpr int linesBeforeNumbers = 9;
    constexpr int numberWidth = 3;
    constexpr int impactLine = 20;
    constexpr int impactWidth = 11;
    std::string heading = headingText(HeadingMask::LoadCases, static_cast<int>(chapter));
    heading += base::padded(mask::msktxt(linesBeforeNumbers + loadCaseNo), numberWidth);
    if (model.loadCases.at(loadCaseNo - 1).isImpact())
        heading += base::padded(mask::msktxt(impactLine), impactWidth);
    Zeilzn(ListCode::Heading, 0, heading);
}

void writePageHeader(const project::CurrentPosition& position, std::string_view program) {
    Zeilzn(ListCode::PositionName, 0, position.name);
    Zeilzn(ListCode::FirstText, 0, position.text1);
    Zeilzn(ListCode::Title, 0, base::FixedText<50>(project::columnPair.title));
    Zeilzn(ListCode::Program, 0, program);
    Zeilzn(ListCode::SecondText, 0, position.text2);
    Zeilzn(ListCode::HeaderComplete, 1);
}

void writeDescription(const project::Session& session, ListingTexts& texts) {
    const TextBlock block = texts.Ardtxt(Block::Title);
    const std::string line = block.line(block.first());
    // The description starts right after the marker, so its position in the title line decides
    // where the text goes. Without a marker the text is empty.
    const std::size_t marker = line.find(valueMarker);
    project::Potxa(session, marker == std::string::npos ? "" : line.substr(marker + 1));
}

void writeCaseName(ListingTexts& texts, const LoadCase& loadCase) {
    if (loadCase.name.isBlank())
        return;
    TextBlock block = texts.Ardtxt(Block::CaseName);
    block.fill(1, loadCase.name);
    block.print(1);
    emptyLines();
}

std::string fittedNumber(float value, int width, int decimals) {
    // Asterisks at the start mean that the number does not fit. 123456.78 in width 8 fails with
    // two decimals and becomes 123456.8 with one. If it does not fit without decimals either, the
    // asterisks are returned.
    std::string text = base::formatFixed(value, width, decimals);
    while (text.starts_with('*') && decimals > 0)
        text = base::formatFixed(value, width, --decimals);
    return text;
}

std::string significantNumber(float value, int width, int decimals) {
    // Three figures round by at most half a unit of the third.
    constexpr double threeFigures = 0.005;
    const std::string fixed = fittedNumber(value, width, decimals);
    // Reads the text back to compare what the reader will see with the value. Asterisks read as 0,
    // so a number too large for the width goes on to the power form as well.
    const double shown = std::strtod(fixed.c_str(), nullptr);
    // For 5.7E-5 with four decimals, 0.0001 is off by 4.3E-5 where about 2.9E-7 is allowed, so it
    // is not returned here. Zero and non-finite values must leave at this point, since they have
    // no usable logarithm below.
    if (value == 0 || !std::isfinite(value) || std::abs(shown - value) <= threeFigures * std::abs(value))
        return fixed;
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    for (;;) {
        // "5.70E-5": a mantissa of one digit before the point, then E and the exponent.
        const std::string power = "E" + std::to_string(exponent);
        const int mantissaWidth = width - static_cast<int>(power.size());
        // The digit and the point take two places, a minus sign one more. In width 7, "E-5" leaves
        // four places and so two decimals.
        const int mantissaDecimals = mantissaWidth - (value < 0 ? 3 : 2);
        // Not even a digit and a point would fit beside the exponent, so the fixed form stands,
        // however coarse.
        if (mantissaDecimals < 0)
            return fixed;
        const std::string mantissa =
            base::formatFixed(value / std::pow(10.0, exponent), mantissaWidth, mantissaDecimals);
        // Rounding may carry the mantissa up to 10.
        if (std::abs(std::strtod(mantissa.c_str(), nullptr)) >= 10) {
            ++exponent;
            continue;
        }
        return mantissa + power;
    }
}

void emptyLines(int count) {
    for (; count > 0; --count)
        files::printList().writeLine("");
}

void keepTogether(int lineCount) {
    Zeilzn(ListCode::KeepTogether, lineCount);
}

// Opens with 0 what `endUnit` closes with 1 under the same code, so the calls have to come in
// pairs.
void beginUnit() {
    Zeilzn(ListCode::Block, 0);
}

void endUnit() {
    Zeilzn(ListCode::Block, 1);
}

void endTable() {
    Zeilzn(ListCode::TableEnd);
}

}

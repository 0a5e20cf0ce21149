/*
 * Reads a numbered mask from a file, draws its elements in order and keeps the outcome as the
 * current mask in the screen record. `rdmsk` drives this: each element becomes current until one
 * settles the matter, and is then shown. The parameter and line accessors work on what is left
 * there, and `rdpull` turns a collected pull-down into a selection list. Positions and sizes from
 * the file are clamped before they are used.
 */
#include "mask/tables/mask_file.h"

#include "base/format.h"
#include "base/text.h"
#include "family/services/messages.h"
#include "mask/fields/field_setup.h"
#include "mask/plot/sketch_viewer.h"
#include "mask/screen/configuration.h"
#include "mask/screen/drawing.h"
#include "mask/screen/images.h"
#include "mask/screen/text.h"
#include "mask/screen/tokens.h"
#include "mask/screen/waiting.h"
#include "mask/screen_record.h"
#include "mask/tables/mask_reader.h"
#include "mask/tables/table_layout.h"
#include "platform/drives.h"

#include <algorithm>
#include <cstdlib>

namespace mask {
namespace {

constexpr int maxPullDowns = 10;
constexpr int messageWidth = 56;

CurrentMask& currentMask() {
    return screenRecord().currentMask;
}

/// Keeps the numbers of a damaged file where pixel arithmetic cannot overflow.
int bounded(int number) {
    constexpr int limit = 2000;
    return std::clamp(number, -limit, limit);
}

int parameter(const MaskElement& element, int n) {
    return bounded(element.parameters[n]);
}

Cell placeOf(const MaskElement& element) {
    return {.row = parameter(element, 2), .column = parameter(element, 3)};
}

// Taken from the raw parameter, because this range is narrower than that of `bounded`: -5 gives 0,
// and 200 gives 80.
int widthOf(const MaskElement& element) {
    return std::clamp(element.parameters[5], 0, screenColumns);
}

std::string firstLine(const MaskElement& element) {
    return element.lines.empty() ? "" : std::string(base::trimRight(base::padded(element.lines[0], widthOf(element))));
}

void showText(const MaskElement& element) {
    Cell cell = placeOf(element);
    for (const std::string& line : element.lines) {
        Fnw(cell, base::padded(line, widthOf(element)), BoxCharacters::Strokes);
        ++cell.row;
    }
}

void showBox(const MaskElement& element) {
    const auto setting = [&](int n, Setting standard) {
        // Zero means that the file names no colour, so the standard one of a box stays.
        return parameter(element, n) != 0 ? Setting{parameter(element, n)} : standard;
    };
    const Ink ink{setting(6, boxInk.text), setting(7, boxInk.background)};
    drawTextBox(placeOf(element), widthOf(element), element.lines, ink);
}

void showSketch(const MaskElement& element) {
    // Parameters 7 to 9 are raised by 1, while 10 is used as it is: 4 in parameter 8 and 30 in
    // parameter 10 give columns 5 to 30. The area is stored first, as `drawmeta` is handed only
    // the name.
    saveSketchArea(SketchArea{.leftColumn = parameter(element, 8) + 1,
                              .bottomRow = parameter(element, 9) + 1,
                              .rightColumn = parameter(element, 10),
                              .topRow = parameter(element, 7) + 1});
    drawmeta(firstLine(element));
}

void showFrame(std::string_view line) {
    const auto number = [&](int n) { return bounded(Idp13(line, n)); };
    // Numbers 1 to 4 are the cells of the two corners, 5 to 8 their offsets. Missing numbers read
    // as 0, so a line that stops after the cells gives a filled shape without offsets.
    const CellPoint from{{number(1), number(2)}, {dostoqw(number(5)), dostoqy(number(6))}};
    const CellPoint to{{number(3), number(4)}, {dostoqw(number(7)), dostoqy(number(8))}};
    const int mode = number(10);
    Lmumra(from, to, Setting{number(9)}, mode <= 0 ? Shape::Filled : mode == 1 ? Shape::Line : Shape::Outline);
}

void showFrames(const MaskElement& element) {
    // Parameter 2 counts leading lines that are no frames: 2 starts with the third line. A
    // negative count skips nothing, and one beyond the last line draws nothing.
    const int skipped = std::max(parameter(element, 2), 0);
    for (int line = skipped; line < std::ssize(element.lines); ++line)
        showFrame(element.lines[line]);
}

void show(const MaskElement& element, bool asMessage) {
    switch (element.kind) {
    case ElementKind::Text: return showText(element);
    case ElementKind::Box:
        if (!asMessage)
            return showBox(element);
        // Only the first line of the box goes into the message.
        platform::host().showMessage({platform::MessageKind::Error, "Fehler", firstLine(element)});
        return;
    case ElementKind::Sketch: return showSketch(element);
    case ElementKind::Frames: return showFrames(element);
    // Collected instead of drawn, in the order of the file, so `rdpull(1)` finds the first one.
    case ElementKind::PullDown: return currentMask().pullDowns.push_back(element);
    // The layout comes from the current mask and not from `element`, so `makeCurrent` has to run
    // before `show`.
    case ElementKind::Table: return Tabrahm(TableLayout::ofCurrentMask());
    }
}

/// Lines beyond the element's own keep what earlier elements had there.
void makeCurrent(const MaskElement& element) {
    currentMask().parameters = element.parameters;
    // `settxt` ignores numbers above `maskLineCount`, so a longer element cannot write past the
    // array.
    for (int line = 1; line <= std::ssize(element.lines); ++line)
        settxt(line, element.lines[line - 1]);
}

/// In a message box of its own: a box on the mask that waited for a key took the key that the user typed next, and
/// with it the first letter of a name.
void reportFault(std::string_view message) {
    family::Error_Message(base::padded(message, messageWidth));
}

ListEntry pullDownEntry(const std::string& line, int width, Emphasis emphasis) {
    ListEntry entry{.display = base::padded(line, maxEntryWidth), .emphasis = emphasis};
    // Without a marked part the entry has its display text and no field text or value of its own.
    if (emphasis.length <= 0)
        return entry;
    const std::string marked = base::columns(line, emphasis.start, emphasis.start + emphasis.length - 1);
    const std::string behind = base::columns(line, width + 1, screenColumns);
    // Text behind the list's width takes precedence as field text. With width 20 and columns 1 to
    // 3 marked, whatever stands from column 21 on is used, and the marked columns only when that
    // is blank.
    entry.fieldText = base::trimRight(base::isBlank(behind) ? marked : behind);
    // The value comes from the marked part even when the field text does not; if it is no integer,
    // the entry keeps its default.
    if (int number = 0; base::scan("(I5)", marked, number))
        entry.value = static_cast<float>(number);
    return entry;
}

SelectionList pullDownList(const MaskElement& element) {
    SelectionList list{.cell = placeOf(element), .width = std::min(widthOf(element), maxEntryWidth)};
    list.setKind(parameter(element, 6));
    const Emphasis emphasis = Emphasis::fromCode(std::clamp(element.parameters[7], 0, 9999));
    for (const std::string& line : element.lines)
        list.entries.push_back(pullDownEntry(line, list.width, emphasis));
    // A count can only shorten the list: entries beyond the definition's lines would be blank and give 0.
    if (const int count = parameter(element, 8); count > 0 && count < std::ssize(list.entries))
        list.entries.resize(count);
    return list;
}

}

void rdmsk(std::string_view fileName, int number) {
    // Done before the file is read, so a failed read leaves no pull-downs, while the parameters
    // and lines of the previous mask remain.
    currentMask().pullDowns.clear();
    const std::string name = base::padded(fileName, 12);
    std::error_code error;
    const std::optional<std::string> content = platform::readFile(fileName, &error);
    if (!content)
        return reportFault(base::format("('  Fehler beim Öffnen von ',A,'   - ERROR= ',I5)"_cp, name, error.value()));

    // The sign only selects how boxes appear: -12 reads mask 12 and shows its boxes as messages.
    const MaskDefinition mask = readMask(base::splitLines(*content), std::abs(number));
    // Becomes true after the first element with `staysCurrent` has itself been made current. If
    // the second of three elements has it, the third is still shown but leaves parameters and
    // lines alone.
    bool settled = false;
    for (const MaskElement& element : mask.elements) {
        if (!settled)
            makeCurrent(element);
        settled = settled || element.staysCurrent;
        show(element, number < 0);
    }

    // Faults are reported after the loop, so the elements that could be read are shown first.
    if (mask.status == MaskDefinition::Status::NotFound)
        reportFault(base::format("('    Maskennummer',I4,' in ',A,' nicht gefunden!')", std::abs(number), name));
    if (mask.status == MaskDefinition::Status::Unreadable)
        reportFault(base::format("(' Lesefehler in ',A,' Nr.:',I4,'/',I3,' - ERROR= ',I5)", name, std::abs(number),
                                 mask.linesRead, std::errc::illegal_byte_sequence));
}

int mskpar(int n) {
    // A number out of range reads as 0, and `setpar` ignores it.
    return n >= 1 && n <= maskParameterCount ? currentMask().parameters[n] : 0;
}

std::string msktxt(int n) {
    // A line number out of range gives a blank line of full width.
    return base::padded(n >= 1 && n <= maskLineCount ? currentMask().lines[n] : "", screenColumns);
}

void setpar(int n, int value) {
    if (n >= 1 && n <= maskParameterCount)
        currentMask().parameters[n] = value;
}

void settxt(int n, std::string_view text) {
    if (n >= 1 && n <= maskLineCount)
        currentMask().lines[n] = text;
}

FieldSetup rdpull(int n) {
    const std::vector<MaskElement>& pullDowns = currentMask().pullDowns;
    // Tested before the range check, so this number needs no collected pull-down behind it.
    if (n == yesNoPullDown)
        return {.yesNo = true};
    // With three pull-downs collected, 2 gives the second, 5 silently gives an empty setup, and 11
    // gives an empty setup after a message.
    if (n < 0 || n > maxPullDowns) {
        constexpr std::string_view message = "PullDownNummer > 10 ist unzuläßig"_cp;
        // Centres the message: its 33 characters in a width of 56 get 11 blanks in front.
        family::Error_Message(base::concat(base::blanks((messageWidth - base::length(message)) / 2), message));
    } else if (n >= 1 && n <= std::ssize(pullDowns)) {
        return {.list = pullDownList(pullDowns[n - 1])};
    }
    return {};
}

}

/*
 * Lets the user edit a position's description row by row. describePosition reads the description,
 * hands it to Dat0ed and writes it back only when it was accepted. Dat0ed draws the hints and then
 * the table, and takes one row after another through editLine until an exit ends the loop. Until
 * then the changes live only in the caller's Description.
 */
#include "project/menu/description_editor.h"

#include "mask/fields/text_field.h"
#include "mask/screen/buttons.h"
#include "mask/screen/status_line.h"
#include "mask/screen/tokens.h"
#include "mask/tables/mask_file.h"
#include "mask/tables/table.h"
#include "mask/tables/table_layout.h"
#include "project/installation/program_pairs.h"
#include "project/menu/masks.h"

#include <algorithm>

namespace project {
namespace {

using mask::FieldExit;

constexpr int frameAndBarWidth = 5;
/// The entry that the help files of both programs give the description.
constexpr int descriptionHelp = 201;

void showHints(const ProgramState& program) {
    showMask(program, MenuMask::DescriptionHints);
    for (int line = 1; line < DescriptionHintsMask::ofCurrentMask().lineCount; line += 2) {
        const std::string place = mask::msktxt(line);
        mask::Lmtief({mask::Idp13(place, 1), mask::Idp13(place, 2)}, mask::Idp13(place, 3), mask::msktxt(line + 1));
    }
}

FieldExit editLine(Description& description, int row, mask::Cell cell, mask::FieldMode mode) {
    std::string text(description[row].view());
    // Row 3 takes over from row 2; row 1 has no line above it and is given its own. Text left with
    // any exit but Enter is dropped.
    const mask::TextField field{.cell = cell,
                                .width = descriptionWidth,
                                .takeOver = description[std::max(row - 1, 1)],
                                .setup = {.helpNumber = -descriptionHelp}};
    const FieldExit exit = mask::Alfein(field, mode, text);
    if (exit == FieldExit::Enter)
        description[row] = text;
    return exit;
}

}

FieldExit Dat0ed(const ProgramState& program, const PlanEntry& position, Description& description) {
    mask::Eas();
    showPositionName(position.name);
    showHints(program);
    showMask(program, MenuMask::DescriptionTable);
    // The table's width is parameter 4, which a mask file cannot give above 24.
    mask::setpar(4, descriptionWidth + frameAndBarWidth);
    const int column = mask::TableLayout::ofCurrentMask().column + 2;

    mask::Tabelle table(Description::size());
    FieldExit exit = FieldExit::Forward;
    do {
        const mask::TableStep step = table.position();
        exit = editLine(description, step.at.row, {step.at.screenRow, column}, step.mode);
        // Page up in a lower row is left to the table; in row 1 it ends the editing and reaches
        // the caller as it is.
        if (exit == FieldExit::Escape || (exit == FieldExit::PageUp && step.at.row == 1))
            break;
        exit = table.move(exit);
    } while (exit == FieldExit::Back || exit == FieldExit::Forward || exit == FieldExit::PageUp);
    return exit;
}

FieldExit describePosition(const ProgramState& program, const PlanEntry& position) {
    // A series position skips the editor and counts as accepted.
    if (isSeriesCode(position.code)) {
        showPositionName(position.name);
        return FieldExit::Enter;
    }
    Description description = Dat0rd();
    const FieldExit exit = Dat0ed(program, position, description);
    if (exit == FieldExit::Escape || exit == FieldExit::PageUp)
        return exit;
    Dat0wa(description);
    return FieldExit::Enter;
}

}

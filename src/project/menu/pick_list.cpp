/*
 * Offers the stored positions that match a pattern and returns the name picked. Posspk has Posss
 * write the matches to a scratch file as numbered records; Possdl builds the selection list from
 * them, lets choose ask the user, and reads the name back by its number. That number links record,
 * list entry and choice, so the file must stay open and unchanged until the pick is made.
 */
#include "project/menu/pick_list.h"

#include "base/format.h"
#include "files/opener.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/drawing.h"
#include "mask/screen/mask_system.h"
#include "project/menu/field_loop.h"
#include "project/menu/masks.h"
#include "project/plan/names.h"
#include "project/startup/program_state.h"

namespace project {
namespace {

constexpr mask::CellArea listArea{.row = 6, .column = 57, .rows = 19, .columns = 22};
constexpr int visibleNames = 15;
// The items written by Posswr take 16 + 5 + 5 + 2 = 28 characters; the rest is padding.
constexpr int recordLength = 36;

/// Writes one entry: name, slot, program code, and a mark that is never set.
void Posswr(files::DirectFile& scratch, int number, const ListedPosition& position) {
    const std::string record =
        base::format("(A16,I5,A5,I2)", position.entry.name, position.number, position.entry.code, 0);
    scratch.writeRecord(number, base::padded(record, recordLength));
}

/// The name in one entry; blank when there is no such entry.
PositionName Possrd(const files::DirectFile& scratch, int number) {
    // The whole record is turned into a name, so the name must remain its first item.
    return scratch.readRecord(number).value_or("");
}

mask::SelectionList selectionListOf(const files::DirectFile& scratch, int count) {
    // 15 names fit and stand at column 59 without scrolling; with 16 the list scrolls and starts
    // at column 58.
    const bool scrolls = count > visibleNames;
    mask::SelectionList list{.cell = {8, scrolls ? 58 : 59},
                             .width = 18,
                             .kind = mask::ListKind::OneKey,
                             .permanent = true,
                             .visibleRows = scrolls ? visibleNames : 0};
    for (int number = 1; number <= count; ++number)
        list.entries.push_back(
            {.display = base::concat(' ', Possrd(scratch, number)), .value = static_cast<float>(number)});
    return list;
}

/// The number of the chosen entry; none when the dialogue is left.
std::optional<int> choose(const mask::SelectionList& list) {
    // The choice is kept from round to round, so a list that is asked again stands on the entry
    // chosen last.
    for (int choice = 1;;) {
        const mask::FieldExit exit =
            mask::Numein({.cell = list.cell, .format = mask::NumberFormat::I(4), .setup = {.list = list}},
                         mask::FieldMode::Edit, choice);
        if (exit == mask::FieldExit::Escape || exit == mask::FieldExit::PageUp)
            return std::nullopt;
        // Nothing comes before the list, so going back asks it again.
        if (exit == mask::FieldExit::Back)
            continue;
        // Going forward or clicking elsewhere leads to the end-of-mask stop, where the choice must
        // still be confirmed. Other exits, such as Enter, accept it at once.
        Move move = exit == mask::FieldExit::Forward || mask::focusMoving() ? Move::Again : Move::Accept;
        while (move == Move::Again)
            move = askEndOfMask();
        if (move == Move::Leave)
            return std::nullopt;
        // Any other move from the stop, such as going back, returns to the list.
        if (move == Move::Accept)
            return choice;
    }
}

/// Writes the matching positions to the scratch file, and tells how many there are.
int Posss(const ProgramState& program, files::DirectFile& scratch, std::string_view pattern, Wanted wanted) {
    int count = 0;
    for (const ListedPosition& position : plannh().positions()) {
        const PlanEntry& entry = position.entry;
        // For Any, a data file is enough, and not even that is asked of a program that keeps its
        // own. Otherwise the data file must exist and the position must not be interrupted.
        const bool usable = wanted == Wanted::Any ? entry.hasFile(kind::data) || program.keepsOwnDataFile
                                                  : entry.hasFile(kind::data) && !entry.isInterrupted();
        // The count rises only for matches, so the records are numbered from 1 without gaps, as
        // selectionListOf reads them.
        if (usable && entry.code == program.code.view() && wildcard(entry.name, pattern))
            Posswr(scratch, ++count, position);
    }
    return count;
}

/// Shows the first `count` entries of the scratch file, and gives the name that the user picks.
std::optional<PositionName> Possdl(const ProgramState& program, const files::DirectFile& scratch, int count) {
    showMask(program, MenuMask::PickList);
    const std::optional<int> choice = choose(selectionListOf(scratch, count));
    // Clears rows 6 to 24 and columns 57 to 78, whether a name was picked or not.
    mask::Lmfill(listArea);
    return choice ? std::optional(Possrd(scratch, *choice)) : std::nullopt;
}

}

std::optional<PositionName> Posspk(const ProgramState& program, std::string_view pattern, Wanted wanted) {
    files::DirectFile scratch(files::Openan(files::Directory::Work, "pos_dum", files::Open::OrCreate), recordLength);
    // The file may be left from an earlier pick, and its old records must not mix with the new
    // ones.
    scratch.edit().clear();
    const int count = Posss(program, scratch, pattern, wanted);
    // Without a match no list is shown and the pattern itself comes back: "AB*" stays "AB*". None
    // therefore means only that the user left the list. A single match is still offered for
    // picking.
    const std::optional<PositionName> picked = count == 0 ? PositionName(pattern) : Possdl(program, scratch, count);
    scratch.close();
    return picked;
}

}

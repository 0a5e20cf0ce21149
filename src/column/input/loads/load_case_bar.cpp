/*
 * Draws the buttons above a load table and turns a press into an answer for the table editor. The
 * bar itself changes only the name and the impact flag of the current load case. Switching,
 * creating, deleting and copying are left as a request, which `LoadChapter` reads after the editor
 * has returned and then carries out.
 */
#include "column/input/loads/load_case_bar.h"

#include "base/format.h"
#include "base/text.h"
#include "mask/fields/text_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/text.h"
#include "mask/screen/waiting.h"

#include <array>

namespace column::input {
namespace {

using Kind = CaseRequest::Kind;

constexpr Cell firstCaseCell{4, 40};
constexpr mask::TextField nameField{{6, 40}, 20};
constexpr mask::Button impactButton{{2, 31}, 16, " LF= Anpralllast", 6};
constexpr mask::Button deleteButton{{6, 61}, 9, " LF ENTF ", 5};
constexpr mask::Button copyButton{{6, 70}, 10, " LF KOPIE ", 5};

constexpr std::array<std::string_view, maxLoadCases> caseNumbers{"1 ", "2 ", "3 ", "4 ", "5 ",
                                                                 "6 ", "7 ", "8 ", "9 ", " 10"};

/// The last character of the caption chooses the button.
mask::Button caseButton(Cell first, int number, std::string_view caption) {
    // The hotkey is a position in the caption: 1 for "1 ", 3 for " 10", and 0 for the placeholder
    // "? ". The buttons start four columns apart, so number 3 lies eight columns to the right of
    // the first.
    const int hotkey = caption == "? " ? 0 : base::trimmedLength(caption);
    return {first.right(4 * (number - 1)), base::length(caption), caption, hotkey};
}

/// Asks whether the load case is to be deleted.
bool Lfentf(int current) {
    const WindowScope scope;
    const mask::CellArea window = Winauf(Mask::DeleteCaseWindow);
    mask::drawTextBox(window.origin().below(1).right(window.columns - 4), base::formatInteger(current, 2));
    const Cell left = window.origin().below(3);
    const mask::Button answers[] = {{left.right(6), 8, "   JA   ", 4}, {left.right(18), 8, "  NEIN  ", 3}};
    // Only the first button, index 0, confirms; any other result keeps the load case.
    return awaitButton(answers) == 0;
}

/// Asks for the load case to copy from.
std::optional<int> Lfkopi(Mask chooser, int count, int current) {
    const WindowScope scope;
    const Cell first = Winauf(chooser).origin().below(3).right(2);
    std::vector<mask::Button> others;
    for (int number = 1; number <= count; ++number) {
        const mask::Button button = caseButton(first, number, caseNumbers.at(number - 1));
        if (number == current)
            mask::drawGreyedButton(button.cell, button.width, button.text);
        else
            others.push_back(button);
    }
    const std::optional<int> index = awaitButton(others);
    if (!index)
        return std::nullopt;
    // The index counts only the buttons on offer, which leave out the current load case. With case
    // 3 current, the offer is 1, 2, 4, 5: index 1 gives 2, and index 2 gives 4.
    return *index + 1 < current ? *index + 1 : *index + 2;
}

}

// The old request is dropped first, so that it cannot be carried out a second time. `resume` means
// that the press has been dealt with here, `leave` ends the table for a request, and an empty
// answer means that no button of the bar was pressed.
ButtonAnswer LoadCaseBar::Ausga2(FieldMode mode) {
    request_ = {};
    if (mode == FieldMode::Display) {
        draw();
        return {};
    }
    if (managesCases_ && pressed(impactButton, mode)) {
        currentCase().impactCase = currentCase().isImpact() ? 0 : 1;
        return {.resume = true};
    }
    for (int number = 1; number <= buttonCount(); ++number) {
        if (pressed(caseButton(firstCaseCell, number, captionOf(number)), mode))
            return chooseCase(number);
    }
    if (managesCases_ && pressed({nameField.cell, nameField.width}, mode))
        return rename();
    // Deleting is offered only with more than one load case, so one is left to be opened
    // afterwards. `LoadChapter::deleteCurrent` relies on this.
    if (count() > 1 && managesCases_ && pressed(deleteButton, mode))
        return Lfentf(current_) ? leaveWith({Kind::Delete}) : ButtonAnswer{.resume = true};
    if (count() > 1 && pressed(copyButton, mode)) {
        const Mask chooser = managesCases_ ? Mask::CopyLoadsWindow : Mask::CopyDeformationsWindow;
        const std::optional<int> source = Lfkopi(chooser, count(), current_);
        return source ? leaveWith({Kind::CopyFrom, *source}) : ButtonAnswer{.resume = true};
    }
    return {};
}

void LoadCaseBar::editName() {
    // The field edits a string of its own, which is then assigned to the stored name.
    std::string name(currentCase().name.view());
    mask::Alfein({.cell = nameField.cell,
                  .width = nameField.width,
                  .takeOver = currentCase().name,
                  .setup = {.helpNumber = helpNumber(Help::Loads)}},
                 FieldMode::Edit, name);
    currentCase().name = name;
}

void LoadCaseBar::draw() {
    for (int number = 1; number <= buttonCount(); ++number)
        mask::Lmknop(caseButton(firstCaseCell, number, captionOf(number)), mask::pressedIf(number == current_));
    mask::Lmprin(nameField.cell, currentCase().name, managesCases_ ? mask::displayedInk : mask::plainInk);
    if (managesCases_)
        mask::Lmknop(impactButton, mask::pressedIf(currentCase().isImpact()));
    if (count() > 1 && managesCases_)
        mask::Lmknop(deleteButton);
    if (count() > 1)
        mask::Lmknop(copyButton);
}

// With three load cases, buttons 1 to 3 show their numbers, 4 shows "n " for a new one, and the
// rest show "? ". Once all `maxLoadCases` are in use no button is left for "n ", which keeps the
// number of load cases within the limit.
std::string_view LoadCaseBar::captionOf(int number) const {
    if (number <= count())
        return caseNumbers.at(number - 1);
    return number == count() + 1 ? "n " : "? ";
}

ButtonAnswer LoadCaseBar::chooseCase(int number) {
    // The button of the open load case does not reload it, but leads to its name, or does nothing
    // in the second table.
    if (number == current_)
        return managesCases_ ? rename() : ButtonAnswer{.resume = true};
    if (number <= count())
        return leaveWith({Kind::Switch, number});
    if (number == count() + 1)
        return leaveWith({Kind::Create});
    mask::Belmsk();
    return {.resume = true};
}

/// A click that ends the name field walks on, and falls back to where the user was before.
ButtonAnswer LoadCaseBar::rename() {
    // Editing the name can set a new target cell, so the former one is saved before and restored
    // after.
    const Cell before = mask::Lmgpma().targetCell;
    editName();
    mask::Lmgpma().targetCell = before;
    return {.resume = !mask::focusMoving()};
}

/// An earlier load case is reached like an earlier chapter: without a check.
ButtonAnswer LoadCaseBar::leaveWith(CaseRequest request) {
    request_ = request;
    // From case 3, switching to 1 leaves with `PageUp` and switching to 5 with `Forward`.
    const bool goesBack = request.kind == Kind::Switch && request.loadCase < current_;
    return {.leave = goesBack ? FieldExit::PageUp : FieldExit::Forward};
}

}

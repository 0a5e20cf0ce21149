/*
 * Runs one field of a mask in edit mode. `Strinp` first decides whether a focus walk goes past the
 * field, whether a click merely flips a yes/no field, or whether a `FieldEditor` takes over. The
 * editor's loop draws the field, waits in `Reakbd` and hands the input to the `react` overload of
 * its type; an empty reaction keeps the loop going, an exit ends it. The set-up in hand must be
 * filled before `Strinp` is called, because the list, help and take-over state are read from it.
 * The last exit, its cell and the list outcome are left in `mskcom()`.
 */
#include "mask/fields/field_editor.h"

#include "base/numbers.h"
#include "base/text.h"
#include "family/services/file_services.h"
#include "mask/fields/edit_text.h"
#include "mask/fields/field_state.h"
#include "mask/fields/field_view.h"
#include "mask/fields/open_list.h"
#include "mask/help/help.h"
#include "mask/screen/screen_state.h"
#include "mask/screen/waiting.h"
#include "mask/services.h"
#include "mask/window/window.h"

#include <algorithm>
#include <limits>

namespace mask {
namespace {

/// What an input does to the field: it is left with this exit, or editing goes on.
using Reaction = std::optional<FieldExit>;
constexpr Reaction stay = std::nullopt;

Reaction refuse() {
    Belmsk();
    return stay;
}

/// The character that a typed one stands for in a numeric field; nothing when it has no place there.
std::optional<char> Chknum(char typed, const NumberFormat& format, bool yesNo) {
    // The field holds the digit 1 or 0 whichever way it was typed; `FieldView` turns it into J or
    // N on the screen.
    if (yesNo) {
        const char letter = base::toUpper(typed);
        if (letter == '1' || letter == 'J')
            return '1';
        return letter == '0' || letter == 'N' ? std::optional('0') : std::nullopt;
    }
    if (typed == '.')
        return format.kind == NumberFormat::Kind::Integer ? std::nullopt : std::optional('.');
    // Each character is judged alone, without its position, so whether the whole text is a number
    // is left to the caller.
    constexpr std::string_view partsOfNumber = "0123456789+-eE";
    return partsOfNumber.find(typed) != std::string_view::npos ? std::optional(typed) : std::nullopt;
}

/// The first line of the clipboard as a number in the field's format.
std::optional<std::string> pastedNumber(std::string text, const NumberFormat& format) {
    std::ranges::replace(text, family::punkt_line(), '.');
    const std::optional<double> value = base::parseReal(text.substr(0, text.find_first_of("\r\n")));
    // Tested before the cast, since converting a double beyond the range of float is undefined.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return format.write(static_cast<float>(*value));
}

/// A walk leaves the stop at the end of the mask backward, to the first field, and every other field forward.
FieldExit walkingExit(Cell cell) {
    return cell == onwardButton.origin() ? FieldExit::PageUp : FieldExit::Forward;
}

/// Offers the menu's commands for a field as long as it lives.
class FieldCommands {
public:
    FieldCommands(bool help, bool clipboard) { enable(help, clipboard); }
    // A copy's destructor would switch the commands off while the field is still being edited.
    FieldCommands(const FieldCommands&) = delete;
    ~FieldCommands() { enable(false, false); }

private:
    static void enable(bool help, bool clipboard) {
        menuenab(Command::FieldHelp, help);
        menuenab(Command::Copy, clipboard);
        menuenab(Command::Paste, clipboard);
    }
};

class FieldEditor {
public:
    // `edit_` has to be declared before `view_`, which takes its width from it. The request is
    // held by reference and must outlive the editor.
    explicit FieldEditor(const EditRequest& request)
        : request_(request), setup_(fieldInHand()), edit_(freshText(request.text)),
          view_(span(request.cell, edit_.width()), FieldMode::Edit) {}

    EditResult run();

private:
    EditText freshText(std::string text) const {
        return {std::move(text), request_.format ? EditText::Entry::FromRight : EditText::Entry::FromLeft};
    }
    // False without a list, so callers need no check of their own.
    bool listIs(ListKind kind) const { return list_ && list_->is(kind); }
    bool hasHelp() const { return setup_.helpNumber != 0 || setup_.sketchNumber != 0; }

    Reaction react(EditKey key);
    Reaction react(TypedCharacter typed);
    Reaction react(Hotkey hotkey);
    Reaction react(const MouseInput& mouse);
    Reaction react(const PastedText& pasted);
    Reaction react(NewBinding binding);
    Reaction react(ProjectChange) { return FieldExit::Escape; }

    Reaction Lmchkz(EditKey key);
    Reaction change(EditText::Change change);
    Reaction moveSideways(EditText::Direction direction, FieldExit atEdge);
    Reaction moveInList(int direction, FieldExit atEdge);
    Reaction clickStatusLine(Cell cell);
    Reaction enter();
    Reaction choose(int index);
    Reaction takeOverKey();
    Reaction take();
    bool offersDigit(char digit) const;
    void store(char character);
    void markMatchingEntry();
    void showPointedEntry();
    void openList(SelectionList list, EntryIndex current);
    void closeList();

    const EditRequest& request_;
    FieldSetup& setup_;
    EditText edit_;
    FieldView view_;
    // Stays filled after `closeList`, so `listIs` still answers once the list is closed;
    // `openList` replaces it.
    std::optional<OpenList> list_;
    bool untouched_ = true; ///< the next typed character replaces the whole content
    EditResult result_;
};

EditResult FieldEditor::run() {
    // Copy and paste are off where the list stands in for the field and on the status line. The
    // object lasts until `run` returns, which switches the commands off again.
    const FieldCommands commands(hasHelp(), !view_.replacedByList() && request_.cell.row != statusRow);
    if (setup_.list)
        openList(*setup_.list, request_.currentEntry);

    Reaction reaction;
    while (!reaction) {
        // Cursor 0 draws none, as such a list refuses typed characters.
        view_.showActive(edit_.text(), listIs(ListKind::NoTyping) ? 0 : edit_.cursor());
        Easlin();
        FieldInput input = Reakbd(edit_.text());
        reaction = std::visit([this](const auto& event) { return react(event); }, input);
    }

    // The marks are collected before the list is closed. Escape counts as Enter in a check list,
    // so `restoreScreen` below runs for exits such as an arrow key or a click elsewhere.
    if (listIs(ListKind::CheckList))
        mskcom().listOutcome.checked = list_->Lmpged();
    closeList();
    if (listIs(ListKind::CheckList) && *reaction != FieldExit::Enter)
        list_->restoreScreen();
    view_.Lmeumr(Setting::Background);
    result_.exit = *reaction;
    // The text goes back with every exit, Escape included; only the exit tells whether the entry
    // was taken.
    result_.text = edit_.text();
    return result_;
}

// Takes the list by value, so the one in the set-up stays as it is while `OpenList` works on its
// own.
void FieldEditor::openList(SelectionList list, EntryIndex current) {
    closeList();
    list_.emplace(std::move(list), current);
    list_->Lmpula(OpenList::Visibility::Open);
}

void FieldEditor::closeList() {
    if (list_)
        list_->Lmpula(OpenList::Visibility::Closed);
}

Reaction FieldEditor::react(EditKey key) {
    // After a key such as Home or Delete the user is correcting the content, so the next character
    // no longer replaces it all. This comes before `Lmchkz`, because moving in the list may set
    // the flag again.
    if (key != EditKey::Help && key != EditKey::Enter)
        untouched_ = false;
    return Lmchkz(key);
}

/// Maps a key onto an editing action or an exit.
Reaction FieldEditor::Lmchkz(EditKey key) {
    const bool upAndDown = maske().arrows == ArrowExits::UpAndDown;
    switch (key) {
    case EditKey::Enter: return enter();
    // Leaving a check list with Escape keeps the marks made so far.
    case EditKey::Escape: return listIs(ListKind::CheckList) ? FieldExit::Enter : FieldExit::Escape;
    case EditKey::Tab: return takeOverKey();
    case EditKey::PageUp: return FieldExit::PageUp;
    case EditKey::PageDown: return FieldExit::PageDown;
    case EditKey::Up: return moveInList(-1, upAndDown ? FieldExit::Up : FieldExit::Back);
    case EditKey::Down: return moveInList(1, upAndDown ? FieldExit::Down : FieldExit::Forward);
    case EditKey::Left: return moveSideways(EditText::Direction::Left, FieldExit::Back);
    case EditKey::Right: return moveSideways(EditText::Direction::Right, FieldExit::Forward);
    case EditKey::Insert: return change(EditText::Change::InsertBlank);
    case EditKey::Delete: return change(EditText::Change::DeleteAtCursor);
    case EditKey::Backspace: return change(EditText::Change::DeleteLeft);
    case EditKey::Home: edit_.toStart(); break;
    case EditKey::End: edit_.toEnd(); break;
    case EditKey::TextEnd:
        if (request_.format)
            return refuse();
        edit_.toTextEnd();
        break;
    case EditKey::Help:
        if (hasHelp())
            Lmhelp(HelpKind::Help);
        break;
    case EditKey::Unknown: return refuse();
    }
    return stay;
}

Reaction FieldEditor::change(EditText::Change change) {
    if (!edit_.Lmzelb(change))
        return refuse();
    markMatchingEntry();
    return stay;
}

Reaction FieldEditor::moveSideways(EditText::Direction direction, FieldExit atEdge) {
    // In a check list Left and Right leave the field at once. Elsewhere they move the cursor and
    // leave only at the edge: Left at position 1 gives `Back`.
    return !listIs(ListKind::CheckList) && edit_.Lmmocu(direction) ? stay : atEdge;
}

Reaction FieldEditor::moveInList(int direction, FieldExit atEdge) {
    // Without a list the arrow key leaves the field, just as when the list lets it go.
    switch (list_ ? list_->step(direction) : OpenList::Step::Left) {
    case OpenList::Step::Moved: showPointedEntry(); return stay;
    case OpenList::Step::Blocked: return refuse();
    case OpenList::Step::Left: break;
    }
    return atEdge;
}

Reaction FieldEditor::react(TypedCharacter typed) {
    char character = typed.character;
    // Comes before the `NoTyping` test, so "+" works even where typing is refused.
    if (request_.format && character == '+')
        return takeOverKey();
    if (listIs(ListKind::NoTyping))
        return refuse();
    // A blank is not stored in a number but cuts it off at the cursor: "1234" with the cursor at 3
    // becomes "  12".
    if (request_.format && character == ' ') {
        edit_.Actbla();
        markMatchingEntry();
        return stay;
    }

    const bool takesCommands = setup_.takeOver.enabled;
    if (request_.format) {
        // A comma is taken as the decimal point. While take-over commands are enabled `Chknum` is
        // skipped, because a command may contain letters.
        character = character == ',' ? '.' : character;
        const std::optional<char> accepted =
            takesCommands ? character : Chknum(character, *request_.format, setup_.yesNo);
        if (!accepted)
            return refuse();
        character = *accepted;
        // A digit that the list does not offer is dropped without a beep.
        if (listIs(ListKind::OneKey) && !offersDigit(character))
            return stay;
    }
    store(character);
    // An L completes a command and a key completes a `OneKey` choice, so both go to `take` without
    // waiting for Enter.
    const bool command = takesCommands && base::toUpper(character) == 'L';
    return command || listIs(ListKind::OneKey) ? take() : stay;
}

// Needs an open list. The digit 3 is offered when a selectable visible entry has a value that
// `nint` turns into 3.
bool FieldEditor::offersDigit(char digit) const {
    return base::isDigit(digit) && std::ranges::any_of(list_->visibleEntries(), [&](const ListEntry& entry) {
               return entry.selectable && base::nint(entry.value) == digit - '0';
           });
}

void FieldEditor::store(char character) {
    if (untouched_ || listIs(ListKind::OneKey))
        edit_.clear();
    untouched_ = false;
    // `Actcha` also answers false when a text field has just taken its last character. In a text
    // field of one character that is every time, so width 1 gets no beep.
    if (!edit_.Actcha(character) && edit_.width() > 1 && !list_)
        Belmsk();
    markMatchingEntry();
}

void FieldEditor::markMatchingEntry() {
    // Both functions have the same signature, so the format picks one: by value for numbers, by
    // spelling for texts. With no match an empty index is passed on.
    if (list_)
        list_->markTyped((request_.format ? Lmpuln : Lmpuls)(list_->visibleEntries(), edit_.text()));
}

/// What the field shows is what Enter takes: the entry to which the arrow keys have moved.
void FieldEditor::showPointedEntry() {
    const EntryIndex pointed = list_->pointedEntry();
    if (!pointed || listIs(ListKind::CheckList))
        return;
    const ListEntry& entry = list_->entry(*pointed);
    edit_ =
        freshText(request_.format ? request_.format->show(entry.value) : base::padded(entry.fieldText, edit_.width()));
    // The entry's text counts as fresh content, so typing replaces it instead of changing single
    // characters.
    untouched_ = true;
}

Reaction FieldEditor::react(Hotkey hotkey) {
    // The field does not look for the target itself. It notes the letter and leaves; the fields
    // that follow are passed in `Strinp` until `endsWalk` says stop. From the status line the
    // search goes on at the first field.
    maske().walk = {.cause = FocusWalk::Cause::Hotkey, .hotkey = hotkey.letter};
    Lmgpma().editState = EditState::FocusMoving;
    return request_.cell.row == statusRow ? FieldExit::PageUp : FieldExit::Forward;
}

Reaction FieldEditor::react(const MouseInput& mouse) {
    const Cell cell = mouse.cell();
    if (list_ && mouse.gesture == Gesture::Move)
        list_->Lmpulb(cell);
    if (!mouse.isClick())
        return stay;

    // Noted before the click is interpreted, because `endsWalk` compares this cell with the fields
    // that follow.
    Lmgpma().mouseCell = cell;
    // A press that scrolls the list is used up here and neither chooses an entry nor leaves the
    // field.
    if (list_ && mouse.gesture == Gesture::Press && list_->scroll(mouse))
        return stay;
    if (cell.row == statusRow)
        return clickStatusLine(cell);
    const EntryIndex entry = list_ ? list_->Lmpulc(cell) : std::nullopt;
    // In a check list only a press toggles; a right click on an entry falls through to the next
    // test.
    if (entry && (mouse.gesture == Gesture::Press || !listIs(ListKind::CheckList)))
        return choose(*entry);
    // A right click acts like Enter, but in a check list it goes straight to `take`, since `enter`
    // would toggle the pointed entry first.
    if (mouse.gesture == Gesture::RightClick)
        return listIs(ListKind::CheckList) ? take() : enter();
    Lmgpma().editState = EditState::FocusMoving;
    return walkingExit(request_.cell);
}

Reaction FieldEditor::clickStatusLine(Cell cell) {
    if (clockButton.contains(cell))
        setClockMode(maske().statusLine.clockMode == ClockMode::Time ? ClockMode::Date : ClockMode::Time);
    if (backButton.contains(cell))
        return FieldExit::PageUp;
    if (!onwardButton.contains(cell))
        return stay;
    // The walk state lets `Endc` recognise the click on its button when the mask gets there, and
    // answer `Enter`.
    Lmgpma().editState = EditState::FocusMoving;
    return FieldExit::PageDown;
}

Reaction FieldEditor::react(const PastedText& pasted) {
    std::string text(base::beforeNul(pasted.text));
    // A clipboard text that is no number leaves the field's content as it was; the field is still
    // left with `Enter`.
    if (request_.format)
        text = pastedNumber(text, *request_.format).value_or(edit_.text());
    std::ranges::replace_if(
        text, [](unsigned char character) { return character < ' '; }, ' ');
    edit_ = freshText(base::padded(text, edit_.width()));
    return FieldExit::Enter;
}

Reaction FieldEditor::react(NewBinding binding) {
    result_.binding = binding;
    return FieldExit::Enter;
}

Reaction FieldEditor::takeOverKey() {
    result_.takeOver = true;
    return FieldExit::Enter;
}

Reaction FieldEditor::enter() {
    // An entry pointed at in the list wins over the typed text.
    const EntryIndex pointed = list_ ? list_->pointedEntry() : std::nullopt;
    if (!pointed)
        return take();
    const Reaction reaction = choose(*pointed);
    // Comes after the choice, and also when the entry could not be selected, so repeated Enter
    // goes on through the list.
    if (listIs(ListKind::CheckList))
        list_->advance();
    return reaction;
}

Reaction FieldEditor::choose(int index) {
    if (!list_->entry(index).selectable)
        return stay;
    list_->choose(index);
    if (listIs(ListKind::CheckList))
        return list_->definition().endsAfterToggle ? Reaction(FieldExit::Enter) : stay;

    // Copied, because `take` may open the next list of a command and so destroy the one this entry
    // belongs to. In that case the editor stays and the result gets no chosen entry.
    const ListEntry entry = list_->entry(index);
    const Reaction reaction = take();
    if (reaction) {
        result_.chosenIndex = index;
        result_.chosen = entry;
    }
    return reaction;
}

/// Ends the field with `Enter`, unless that completes a take-over command, which opens its next list instead.
Reaction FieldEditor::take() {
    using Stage = TakeOverState::Stage;
    TakeOverState& state = setup_.takeOver;
    if (!state.enabled || !services().offersTakeOver())
        return FieldExit::Enter;
    // A choice from a list of values ends that command, so the service is asked with the stage
    // back at `None`.
    if (state.stage == Stage::Values)
        state.stage = Stage::None;

    // Read before the call, which is handed the state.
    const bool listed = state.stage == Stage::Positions;
    TakeOverRequest request{.text = edit_.text(), .cell = request_.cell};
    if (list_ && list_->cursor())
        request.cursorValue = list_->entry(*list_->cursor()).value;
    TakeOverAnswer answer = services().takeOverCommand(request, state);

    switch (answer.result) {
    case TakeOverAnswer::Result::NoCommand: return FieldExit::Enter;
    case TakeOverAnswer::Result::Listed:
        openList(std::move(answer.list), std::nullopt);
        // The field is emptied for the choice from the new list.
        edit_.clear();
        return stay;
    case TakeOverAnswer::Result::Failed: break;
    }
    // Without a list of positions the command is over, and the field must take numbers again.
    if (!listed) {
        state.stage = Stage::None;
        edit_ = freshText(request_.text);
        untouched_ = true;
    }
    return refuse();
}

/// Whether the walk that is going on ends at these cells.
bool endsWalk(CellArea area) {
    // `Strinp` sets `targetCell` to the field it edits, so a walk that meets nothing else can end
    // where it began. `mouseCell` still holds the last click, at which a hotkey walk must not
    // stop.
    const bool seeksButton = maske().walk.cause == FocusWalk::Cause::Hotkey;
    return maske().walk.isLost() || area.contains(Lmgpma().targetCell) ||
           (!seeksButton && area.contains(Lmgpma().mouseCell));
}

}

EditResult Strinp(const EditRequest& request) {
    // The area comes from the length of the text, so the text must be as wide as the field.
    const CellArea area = span(request.cell, base::length(request.text));
    if (focusMoving() && !endsWalk(area))
        return {.exit = walkingExit(request.cell), .text = request.text, .passed = true};

    // Asked before the state of the walk is cleared below.
    const bool toggled = fieldInHand().yesNo && clickedIn(area);
    endFocusMove();
    maske().walk = {};
    Lmgpma().targetCell = request.cell;
    fieldInHand().takeOver.stage = TakeOverState::Stage::None;
    fieldInHand().takeOver.chosenPosition = 0;
    mskcom().listOutcome = {};

    // One click on a yes/no field flips it and takes it as with Enter, without opening the editor.
    // A passed field does not get this far, so `lastExit` and `lastCell` keep describing the last
    // edited one.
    const EditResult result = toggled ? EditResult{.exit = FieldExit::Enter, .text = request.text == "1" ? "0" : "1"}
                                      : FieldEditor(request).run();
    mskcom().lastExit = result.exit;
    mskcom().lastCell = request.cell;
    return result;
}

}

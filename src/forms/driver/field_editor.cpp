/*
 * Turns the fields of a mask into looks for the screen and edits one field at a time. `looks`
 * collects the pieces for a line; `VARAUS` passes the field in hand to the editor for its kind,
 * which stores the input through the functions of the `FieldSpec` and reports in an `Edit` how the
 * field was left and what became of its value. Limits, checks and actions are not run here.
 * Between calls the editor remembers the numbers last taken in a table and the check box column
 * selected last.
 */
#include "forms/driver/field_editor.h"

#include "base/format.h"
#include "base/numbers.h"
#include "forms/texts/text_table.h"
#include "forms/windows/choice_list.h"
#include "forms/windows/messages.h"
#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/fields/text_field.h"
#include "mask/screen/mask_system.h"

#include <algorithm>
#include <utility>

namespace forms {
namespace {

using Kind = FieldSpec::Kind;
using mask::FieldExit;
using mask::FieldMode;
using mask::NumberFormat;

/// A choice is its number, and from this column on its text or its list.
constexpr int choiceTextOffset = 3;
constexpr int rowsOfLongList = 12;

int codeOf(const FieldSpec& field) {
    return base::truncated(field.value.get());
}

Edit store(const FieldSpec& field, FieldExit exit, double value) {
    if (exit != FieldExit::Enter)
        return {exit};
    // Has to be compared before `set`, after which both would be equal. The same value entered
    // again is still stored and counts as taken, but not as changed.
    const bool changed = value != field.value.get();
    field.value.set(value);
    return {exit, true, changed};
}

/// Edits `input` with the help of `field`.
FieldExit enter(const FieldSpec& field, mask::NumericField input, float& value) {
    input.setup.helpNumber = field.help;
    return mask::Numein(input, FieldMode::Edit, value);
}

// Numbers

/// A format without decimals is edited as an integer.
NumberFormat editFormat(const FieldSpec& field) {
    const NumberFormat format = NumberFormat::parse(field.format);
    return format.decimals == 0 ? NumberFormat::I(format.width) : format;
}

Look::NumberField numberOf(const FieldInHand& field, project::FieldBindings& bindings) {
    Look::NumberField number{editFormat(field.spec()), field.spec().shownValue()};
    // The binding number is looked up afresh on every call, so `editNumber` can tell from two
    // calls whether the user has bound or released the field in between.
    if (field.line.binding && field.spec().bindingUnit != family::FieldKind::NotBindable) {
        number.bindingUnit = field.spec().bindingUnit;
        number.binding = *field.line.binding;
        number.bindingNumber = bindings.bindingOf(number.binding);
    }
    return number;
}

/// The edit starts again when the user has the binding of the row above copied.
FieldExit enterBindable(const FieldSpec& field, const mask::NumericField& input, Look::NumberField& number,
                        project::FieldBindings& bindings) {
    const family::FieldIndex above{number.binding.group, number.binding.row - 1, number.binding.slot};
    while (true) {
        FieldExit exit = FieldExit::Escape;
        // The menu runs the edit itself, so the exit comes out through the captured variable. If
        // it returns without having run it, the field counts as left with Escape. A further round
        // starts from the number that the last one left.
        const auto edit = [&] { exit = enter(field, input, number.value); };
        if (!bindings.withLoadMenu(number.bindingUnit, number.binding, above, edit))
            return exit;
    }
}

void warnOfMissingReaction(family::FieldIndex binding, project::FieldBindings& bindings) {
    showMessage({base::concat("Position ", bindings.sourceOf(binding), " liefert keine Auflagerkraft."),
                 "Der bisherige Wert bleibt stehen."});
}

// Choices

/// A choice that has never been made shows its first entry, and so the model must hold it.
int chosenEntry(const FieldSpec& field) {
    // This writes to the model even when the mask is merely being drawn. Read-only fields and
    // empty lists are left as they are.
    if (codeOf(field) == 0 && !field.readOnly && !field.entries.empty())
        field.value.set(1);
    return codeOf(field);
}

Look::NumberField choiceNumberOf(const FieldSpec& field) {
    // On the screen yes is 1 and no is 0, in the model they are 1 and 2. A code that was never
    // set, 0, shows as no. `editChoice` translates back.
    if (isYesNo(field.entries))
        return {NumberFormat::I(1), codeOf(field) == yesCode ? 1.0f : 0.0f, field.hasList};
    const int digits = field.entries.size() > mask::maxVisibleEntries ? 3 : 2;
    return {NumberFormat::I(digits), static_cast<float>(chosenEntry(field))};
}

std::string entryText(const FieldSpec& field) {
    return std::string(base::trimRight(Extqel(field.entries.entry(chosenEntry(field)))));
}

/// The shape of the number that the chosen entry asks for, if it does.
std::optional<NumberFormat> ownValueFormat(const FieldSpec& field) {
    const std::string pattern = entryText(field);
    if (!field.ownValue || !pattern.starts_with('#'))
        return std::nullopt;
    // "###.##" has its point at index 3 and two characters after it, which gives F6.2; "####" has
    // no point and gives I4.
    const std::size_t point = pattern.find('.');
    const int decimals = point == std::string::npos ? 0 : base::length(pattern.substr(point + 1));
    return decimals > 0 ? NumberFormat::F(base::length(pattern), decimals) : NumberFormat::I(base::length(pattern));
}

std::string chosenText(const FieldSpec& field) {
    const std::optional<NumberFormat> own = ownValueFormat(field);
    return own ? own->show(static_cast<float>(*field.ownValue)) : entryText(field);
}

/// Beside the field where there is room, else below it; above it when the screen ends too soon.
mask::Cell listCell(mask::Cell field, int width, int rows) {
    // On a screen of 80 columns, a list 30 wide fits up to column 48, as 48 + 30 + 2 = 80. If it
    // fits neither beside nor below the field, it starts at 80 - 30 - 3 = 47.
    const auto fits = [width](int column) { return column + width + 2 <= mask::screenColumns; };
    mask::Cell cell = field.right(choiceTextOffset);
    if (!fits(cell.column))
        cell = {field.row + 2, fits(field.column) ? field.column : mask::screenColumns - width - 3};
    // For a field in row 20, a list of 8 rows placed below would start in row 22. Moved up by 11
    // it takes rows 11 to 18 and leaves the field visible.
    if (cell.row + rows > mask::screenRows)
        cell.row -= rows + 3;
    // A list too tall for the space above starts in row 2, even if it then covers the field.
    if (cell.row < 1)
        cell.row = 2;
    return cell;
}

mask::SelectionList listOf(const FieldSpec& field, mask::Cell cell) {
    const int count = field.entries.size();
    if (count <= mask::maxVisibleEntries) {
        // Bit k - 1 stands for entry k, so 5 (binary 101) opens entries 1 and 3, and 0 opens them
        // all. Just the short list looks at these bits; the long one below offers every entry.
        const auto isOpen = [&field](int entry) {
            return field.offered == 0 || (field.offered >> (entry - 1) & 1) != 0;
        };
        mask::SelectionList list = Mentxt(field.entries, {.isOpen = isOpen});
        list.cell = listCell(cell, list.width, count);
        return list;
    }
    constexpr int scrollBarWidth = 2;
    mask::SelectionList list = Mentxt(field.entries);
    list.cell = listCell(cell, list.width + scrollBarWidth, rowsOfLongList);
    list.visibleRows = rowsOfLongList;
    // From entry 11 on, the list is scrolled so that the chosen entry is the sixth visible one,
    // but no further than the last full page. Of 40 entries, 20 starts the list at 15, while 38
    // starts it at 29, which shows 29 to 40.
    if (codeOf(field) >= rowsOfLongList - 1)
        list.firstVisible = std::min(codeOf(field) - 5, count - rowsOfLongList + 1);
    return list;
}

Edit editChoice(const FieldInHand& inHand) {
    const FieldSpec& field = inHand.spec();
    Look::NumberField number = choiceNumberOf(field);
    const mask::NumericField input{.cell = inHand.cell(), .format = number.format, .takeOver = number.value};
    if (isYesNo(field.entries)) {
        mask::NumericField yesNo = input;
        yesNo.setup.yesNo = number.yesNo;
        const FieldExit exit = enter(field, yesNo, number.value);
        // The 1 or 0 on the screen becomes a code again first, because `store` compares it with
        // the model's.
        return store(field, exit, number.value == 1 ? yesCode : noCode);
    }

    mask::NumericField listed = input;
    listed.setup.list = listOf(field, input.cell);
    const FieldExit exit = enter(field, listed, number.value);
    // The choice must be in the model before the next step, since `ownValueFormat` reads the
    // chosen entry from there.
    Edit edit = store(field, exit, number.value);
    if (const auto format = edit.taken ? ownValueFormat(field) : std::nullopt) {
        auto own = static_cast<float>(*field.ownValue);
        // The number is edited where the entry's text stands. Its exit replaces that of the list;
        // leaving it with Escape keeps the new choice and the old number.
        edit.exit = enter(field, {input.cell.right(choiceTextOffset), *format}, own);
        if (edit.exit == FieldExit::Enter)
            *field.ownValue = own;
    }
    return edit;
}

// Texts

Edit editText(const FieldInHand& inHand, ShownLooks& screen) {
    const FieldSpec& field = inHand.spec();
    std::string text = field.text;
    const FieldExit exit = mask::Alfein(
        {.cell = inHand.cell(), .width = field.width, .takeOver = field.text, .setup = {.helpNumber = field.help}},
        FieldMode::Edit, text);
    if (exit != FieldExit::Enter)
        return {exit};
    // An unchanged text is not written, so whatever the model holds behind the end mark survives.
    if (text != field.text)
        field.storeText(base::trimRight(text));
    // The typed text is passed on, as `field.text` still holds the one from before the edit.
    screen.adopt({inHand.cell(), Look::TextField{text}});
    return {exit, true, text != field.text};
}

// Check boxes

/// With several rows a letter cannot name one box: it selects the column, and a digit then names the line.
bool isOneOfColumn(const FieldInHand& field) {
    return field.spec().place.inTableRow() && field.line.rowCount > 1;
}

char letterOf(int index) {
    constexpr int letters = 26;
    // Indexes 0 to 25 give A to Z, and 26 to 34 give 1 to 9.
    return static_cast<char>(index < letters ? 'A' + index : '1' + index - letters);
}

Look::Plain answerOf(const FieldSpec& field) {
    return {codeOf(field) == yesCode ? " J " : " N "};
}

}

mask::Cell FieldInHand::cell() const {
    const Place place = spec().place;
    // Row 0 marks a field that the table repeats; it takes the screen row of the line in hand. The
    // others have a fixed row.
    return {place.inTableRow() ? line.screenRow : place.screenRow(), place.column};
}

std::vector<Look> FieldEditor::looks(const Fields& fields, const TableLine& line) const {
    std::vector<Look> all;
    // Each look is made with the whole list at hand, since the letter of a check box and the room
    // for a choice's text depend on the other fields.
    for (int index = 0; index < std::ssize(fields); ++index) {
        if (line.has(fields[index].spec()))
            std::ranges::move(looksOf({fields, index, line}), std::back_inserter(all));
    }
    return all;
}

std::vector<Look> FieldEditor::looksOf(const FieldInHand& field) const {
    const FieldSpec& spec = field.spec();
    const mask::Cell cell = field.cell();
    switch (spec.kind) {
    case Kind::Number:
        // A number that is only shown is divided and formatted in double precision, while an
        // editable one passes through `shownValue` as a float.
        if (spec.readOnly)
            return {{cell, Look::Plain{base::format('(' + spec.format + ')', spec.value.get() / spec.scale)}}};
        return {{cell, numberOf(field, bindings_)}};
    case Kind::Text:
        return {spec.readOnly ? Look{cell, Look::Plain{spec.text}} : Look{cell, Look::TextField{spec.text}}};
    case Kind::CheckBox: return {spec.readOnly ? Look{cell, answerOf(spec)} : Look{cell, buttonOf(field)}};
    case Kind::Choice: break;
    }
    return choiceLooks(field);
}

std::vector<Look> FieldEditor::choiceLooks(const FieldInHand& field) const {
    const FieldSpec& spec = field.spec();
    const mask::Cell cell = field.cell();
    if (isYesNo(spec.entries))
        return {spec.readOnly ? Look{cell, answerOf(spec)} : Look{cell, choiceNumberOf(spec)}};
    if (spec.readOnly)
        return {{cell, Look::Plain{entryText(spec)}}};

    // The text is cut before it reaches its neighbour; the number of the entry stands three
    // columns to the left of it. A choice without a list shows the text alone.
    const Look text{cell.right(choiceTextOffset), Look::Chosen{chosenText(spec).substr(0, roomOf(field))}};
    if (!spec.hasList)
        return {text};
    return {{cell, choiceNumberOf(spec)}, text};
}

/// The columns that the text of a choice may take before it meets a neighbour, the sketch or the table's frame.
int FieldEditor::roomOf(const FieldInHand& field) const {
    const mask::Cell cell = field.cell();
    int end = field.spec().place.inTableRow() ? field.line.lastColumn - 1 : mask::screenColumns;
    const auto stopAt = [&](mask::Cell neighbour) {
        // The field itself and whatever stands to its left do not count.
        if (neighbour.row == cell.row && neighbour.column > cell.column)
            end = std::min(end, neighbour.column);
    };
    // Fields that are switched off count too, so the text does not change its length when a
    // neighbour comes or goes.
    for (int index = 0; index < std::ssize(field.fields); ++index)
        stopAt(FieldInHand{field.fields, index, field.line}.cell());
    // Stops one column earlier than at a field, which keeps a blank before the heading.
    for (const Heading& heading : layout_.headings)
        stopAt({heading.place.screenRow(), heading.place.column - 1});
    if (layout_.sketch && cell.row <= layout_.sketch->place.lastRow())
        stopAt({cell.row, layout_.sketch->place.column});
    // A choice in column 10 with a neighbour in column 30 has 30 - 10 - 3 = 17 columns. The lower
    // limit matters: a negative number would turn into a huge length in `substr`, and nothing
    // would be cut.
    return std::max(end - cell.column - choiceTextOffset, 1);
}

Look::Button FieldEditor::buttonOf(const FieldInHand& field) const {
    const auto isCheckBox = [](const Field& other) { return other.spec().kind == Kind::CheckBox; };
    char letter = letterOf(field.index);
    if (std::ranges::count_if(field.fields, isCheckBox) == 1)
        letter = 'J';
    else if (isOneOfColumn(field) && selectedColumn_ == field.index)
        letter = static_cast<char>('0' + field.line.line % 10);

    const FieldSpec& spec = field.spec();
    const bool pressed = codeOf(spec) == yesCode;
    // The second number is the position of the letter, counted from 1. In " A " that is 2; with
    // the caption "Ok" the text is " Ok A " and the position 2 + 3 = 5. Where the column repeats,
    // the caption is left out.
    if (spec.text.empty() || isOneOfColumn(field))
        return {{' ', letter, ' '}, 2, pressed};
    return {base::concat(' ', spec.text, ' ', letter, ' '), base::length(spec.text) + 3, pressed};
}

Edit FieldEditor::VARAUS(const FieldInHand& field, ShownLooks& screen) {
    switch (field.spec().kind) {
    case Kind::Number: return editNumber(field, screen);
    case Kind::Text: return editText(field, screen);
    case Kind::CheckBox: return pressCheckBox(field);
    case Kind::Choice: break;
    }
    // A choice without a list cannot be edited, unless it is between yes and no.
    return field.spec().hasList || isYesNo(field.spec().entries) ? editChoice(field) : Edit{};
}

Edit FieldEditor::editNumber(const FieldInHand& field, ShownLooks& screen) {
    const FieldSpec& spec = field.spec();
    // Kept for three comparisons and as the fallback: value and binding number show what the edit
    // changed, and a bound field without a reaction gets this value back.
    const Look::NumberField before = numberOf(field, bindings_);
    Look::NumberField number = before;
    const mask::NumericField input{.cell = field.cell(), .format = number.format, .takeOver = takeOver_[field.index]};
    const FieldExit exit = enterBindable(spec, input, number, bindings_);

    // Read again, as the user may have changed the binding during the edit.
    const int bindingNumber = numberOf(field, bindings_).bindingNumber;
    if (bindingNumber != 0) {
        // In a bound field the reaction replaces whatever was typed. If there is none the old
        // value returns, and the warning is shown only on Enter, not when the field is merely
        // left.
        const std::optional<float> bound = bindings_.valueOf(number.value, number.binding);
        if (!bound && exit == FieldExit::Enter)
            warnOfMissingReaction(number.binding, bindings_);
        number.value = bound.value_or(before.value);
    }

    // An unchanged value is not stored, or scaling to and fro would alter its last digit.
    const bool changed = number.value != before.value;
    // With a scale of 1000, a typed 2.5 is stored as 2500.
    if (changed)
        spec.value.set(static_cast<double>(number.value) * spec.scale);
    const bool taken = exit == FieldExit::Enter;
    // Offered for take-over the next time this field is edited, such as in the following row.
    if (taken && field.line.inTable())
        takeOver_[field.index] = number.value;
    // `number` still carries the binding number from before the edit, so its look is right only if
    // that has not changed.
    if (taken && bindingNumber == before.bindingNumber)
        screen.adopt({input.cell, number});
    // A new value counts as taken even without Enter, since a binding can change it when the field
    // is left another way.
    return {exit, taken || changed, changed, bindingNumber != before.bindingNumber};
}

Edit FieldEditor::pressCheckBox(const FieldInHand& field) {
    const Look::Button button = buttonOf(field);
    if (!mask::Lmtein({field.cell(), base::length(button.text), button.text, button.hotkey}, FieldMode::Edit))
        return {};
    returnFocus();
    // Remembers this column and tells whether it was selected already. In a table of several rows
    // the first press only selects the column, whose boxes then show digits; a further press
    // switches the box.
    const bool wasSelected = std::exchange(selectedColumn_, field.index) == field.index;
    if (isOneOfColumn(field) && !wasSelected)
        return {.restyled = true};
    // The new state follows from the look before the press. A code that is neither yes nor no
    // counts as not pressed and so becomes yes.
    field.spec().value.set(button.pressed ? noCode : yesCode);
    return {.taken = true, .changed = true};
}

void returnFocus() {
    mask::Lmgpma().mouseCell = mask::Lmgpma().targetCell;
}

}

/*
 * Plays one scripted user step on a dialog held in memory, and renders a dialog as text. `perform`
 * finds its target by label or cell text, stores the change and then tells the dialog's `onChange`
 * handler. A target that is not found throws before that step's change is stored, with the
 * dialog's visible text in the message.
 */
#include "platform/scripted_dialog.h"

#include "base/text.h"

#include <algorithm>

namespace platform {

namespace {

using Kind = step::DialogAction::Kind;
using Part = DialogChange::Part;

// The first match wins when several fit. `wanted` serves only the message; the test itself is in
// `matches`.
template <typename Items, typename Predicate>
int indexWhere(const Items& items, const Dialog& dialog, std::string_view wanted, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    if (found == items.end())
        throw ScriptError(
            base::concat("Skript: \"", wanted, "\" gibt es in diesem Dialog nicht:\n", visibleText(dialog)));
    return static_cast<int>(found - items.begin());
}

// Call this last: the handler gets the dialog itself and may replace its fields, as the one in
// `binddlg` does, so references into it may no longer hold.
void report(Dialog& dialog, DialogChange change) {
    if (dialog.onChange)
        dialog.onChange(dialog, change);
}

void changeField(Dialog& dialog, FieldKind kind, const step::DialogAction& action) {
    const int index = indexWhere(dialog.fields, dialog, action.target, [&](const DialogField& field) {
        return field.label == action.target && field.kind == kind && field.enabled;
    });
    DialogField& field = dialog.fields[index];
    if (kind == FieldKind::Edit) {
        // A maximum length of 0 sets no limit; with 3, "12345" is stored as "123".
        field.text = field.maximumLength > 0 ? action.value.substr(0, field.maximumLength) : action.value;
    } else {
        // Only the item is trimmed, so an action value with outer blanks matches nothing.
        field.selected = indexWhere(field.items, dialog, action.value,
                                    [&](std::string_view item) { return base::trim(item) == action.value; });
    }
    report(dialog, {Part::Field, index});
}

void selectRow(Dialog& dialog, std::string_view wanted) {
    // Without a table the search runs over an empty one and throws, so the dereference below is
    // reached only when a table exists.
    const int row = indexWhere(dialog.table.value_or(DialogTable{}).rows, dialog, wanted, [&](const auto& cells) {
        return std::ranges::any_of(cells, [&](std::string_view cell) { return base::trim(cell) == wanted; });
    });
    dialog.table->selected = row;
    report(dialog, {Part::Table, row});
}

std::optional<int> press(Dialog& dialog, const std::string& label) {
    const int index = indexWhere(dialog.buttons, dialog, label,
                                 [&](const DialogButton& button) { return button.label == label && button.enabled; });
    // A closing button is not reported to the handler; its index goes back to the caller instead.
    if (dialog.buttons[index].closes)
        return index;
    report(dialog, {Part::Button, index});
    return std::nullopt;
}

// The separator also follows the last text: "a" and "b" with a blank give "a b ".
std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string all;
    for (const std::string& text : texts)
        all += base::concat(text, separator);
    return all;
}

std::string shownValue(const DialogField& field) {
    if (field.kind != FieldKind::Choice)
        return field.text;
    return field.selected >= 0 && field.selected < std::ssize(field.items) ? field.items[field.selected] : "";
}

}

std::optional<int> perform(const step::DialogAction& action, Dialog& dialog) {
    switch (action.kind) {
    case Kind::Set: changeField(dialog, FieldKind::Edit, action); break;
    case Kind::Choose: changeField(dialog, FieldKind::Choice, action); break;
    case Kind::Row: selectRow(dialog, action.target); break;
    case Kind::DoubleClick:
        selectRow(dialog, action.target);
        // The default button is read after the row's handler has run, and is looked up by label so
        // that a greyed one is refused.
        return press(dialog, dialog.buttons.at(dialog.defaultButton).label);
    case Kind::Press: return press(dialog, action.target);
    case Kind::Cancel: break;
    }
    return std::nullopt;
}

std::string visibleText(const Dialog& dialog) {
    std::string text = base::concat(dialog.title, '\n', dialog.text, '\n', joined(dialog.lines, "\n"));
    if (dialog.picture) {
        for (const PictureText& label : dialog.picture->texts)
            text += label.text + '\n';
    }
    for (const DialogField& field : dialog.fields)
        text += base::concat(field.label, ": ", shownValue(field), '\n');
    if (dialog.table) {
        text += joined(dialog.table->headings, " ") + '\n';
        for (const auto& row : dialog.table->rows)
            text += joined(row, " ") + '\n';
    }
    for (const DialogButton& button : dialog.buttons)
        text += base::concat('[', button.label, "] ");
    return text;
}

}

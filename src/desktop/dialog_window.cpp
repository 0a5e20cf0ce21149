/*
 * Builds the Qt widgets for a `platform::Dialog` and keeps the two in step. The constructor
 * creates the widgets once and fills them through `showDescription`. After that, what the user
 * enters is written into `dialog_` first, then `report` calls the change handler and shows the
 * whole description again, so whatever the handler altered appears at once. Widgets and
 * description are matched by index, so the handler may change texts, states and table rows but
 * must not remove fields, buttons or the table. `run` ends with a closing button's index, with
 * nothing after `reject`, or by throwing what a handler threw.
 */
#include "desktop/dialog_window.h"

#include "desktop/conversion.h"
#include "desktop/sheet.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace desktop {

namespace {

using platform::FieldKind;
using Part = platform::DialogChange::Part;

constexpr int fieldWidth = 300;
constexpr QSize tableSize(760, 380);
constexpr int columnGap = 16;
constexpr int groupGap = 16;

// By default a QLabel guesses whether its text is markup; as plain text, `<b>` in a description
// shows as those three characters.
QLabel* plainLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    return label;
}

QStringList toQtList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << toQt(text);
    return list;
}

// The index is set last, since `clear` and `addItems` both change it. A `selected` of -1 leaves
// the box with no choice shown.
void showChoice(QComboBox& box, const platform::DialogField& field) {
    box.clear();
    box.addItems(toQtList(field.items));
    box.setCurrentIndex(field.selected);
}

// The widget must be one of the three sorts that `makeField` creates. A line edit whose text
// already matches is left alone, because `setText` would send the cursor to the end while the user
// types in the middle.
void showField(QWidget* widget, const platform::DialogField& field) {
    widget->setEnabled(field.enabled);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        showChoice(*box, field);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(toQt(field.text));
    else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit->text() != toQt(field.text))
        edit->setText(toQt(field.text));
}

}

// The order matters: the widgets must exist before `showDescription` fills them, and the columns
// must be filled before `fitTable` can measure them. `table_` stays null for a dialog without a
// table, which the other methods test. The table gets the keyboard unless there is a field to type
// in.
DialogWindow::DialogWindow(platform::Dialog& dialog, platform::Size cell, QWidget* parent)
    : QDialog(parent), dialog_(dialog), text_(plainLabel()), sheet_(new Sheet(dialog, cell)) {
    text_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(sheet_);
    layout->addLayout(makeFields());
    auto* besideTable = new QVBoxLayout;
    auto* tableRow = new QHBoxLayout;
    if (dialog.table)
        tableRow->addWidget(makeTable());
    tableRow->addLayout(besideTable);
    layout->addLayout(tableRow);
    layout->addLayout(makeButtons(*besideTable));
    showDescription();
    if (table_)
        fitTable();
    const auto isEdit = [](const platform::DialogField& field) { return field.kind == FieldKind::Edit; };
    if (table_ && std::ranges::none_of(dialog.fields, isEdit))
        table_->setFocus();
}

/// The table starts wide enough for its columns where the screen allows it.
void DialogWindow::fitTable() {
    // With columns 900 wide on a screen of 1920, the table asks for 924. On a screen of 900 the
    // limit is 700, so the usual 760 wins.
    constexpr int scrollBarAndFrame = 24;
    constexpr int roomBesideTable = 200;
    const int widest = screen()->availableGeometry().width() - roomBesideTable;
    table_->setMinimumWidth(
        std::max(tableSize.width(), std::min(table_->header()->length() + scrollBarAndFrame, widest)));
}

QLayout* DialogWindow::makeFields() {
    auto* form = new QFormLayout;
    // Both lists grow together, so position `index` in each belongs to `dialog_.fields[index]`.
    for (int index = 0; index < std::ssize(dialog_.fields); ++index) {
        fieldLabels_.push_back(plainLabel());
        fields_.push_back(makeField(index));
        fields_.back()->setMinimumWidth(fieldWidth);
        form->addRow(fieldLabels_.back(), fields_.back());
    }
    return form;
}

QWidget* DialogWindow::makeField(int index) {
    // Both signals come from the user alone, never from `showDescription`.
    const platform::DialogField& field = dialog_.fields[index];
    // The handlers capture the index and look the field up again, since a reference would dangle
    // if the change handler replaced the vector's contents.
    if (field.kind == FieldKind::Choice) {
        auto* box = new QComboBox;
        connect(box, &QComboBox::activated, this, [this, index](int item) {
            dialog_.fields.at(index).selected = item;
            report({Part::Field, index});
        });
        return box;
    }
    if (field.kind == FieldKind::Edit) {
        auto* edit = new QLineEdit;
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        // Zero leaves Qt's own limit in place.
        if (field.maximumLength > 0)
            edit->setMaxLength(field.maximumLength);
        connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
            dialog_.fields.at(index).text = fromQt(text);
            report({Part::Field, index});
        });
        return edit;
    }
    return plainLabel();
}

QWidget* DialogWindow::makeTable() {
    table_ = new QTreeWidget;
    table_->setRootIsDecorated(false);
    table_->setAlternatingRowColors(true);
    table_->setAllColumnsShowFocus(true);
    table_->setMinimumSize(tableSize);
    table_->setStyleSheet("QTreeView::item { padding: 3px; }");
    // Without a selected row `value(0)` gives null, for which `indexOfTopLevelItem` returns -1. So
    // -1 stands for no selection, here and in `showTable`.
    connect(table_, &QTreeWidget::itemSelectionChanged, this, [this] {
        dialog_.table->selected = table_->indexOfTopLevelItem(table_->selectedItems().value(0));
        report({Part::Table, dialog_.table->selected});
    });
    // Queued, because the button may replace the rows while the table is still handling the click.
    connect(
        table_, &QTreeWidget::doubleClicked, this, [this] { press(dialog_.defaultButton); }, Qt::QueuedConnection);
    return table_;
}

QLayout* DialogWindow::makeButtons(QBoxLayout& besideTable) {
    auto* row = new QHBoxLayout;
    // This stretch pushes the buttons to the right. A lone button gets a second one after it and
    // so stands in the middle.
    row->addStretch();
    for (int index = 0; index < std::ssize(dialog_.buttons); ++index) {
        buttons_.push_back(new QPushButton);
        connect(buttons_.back(), &QPushButton::clicked, this, [this, index] { press(index); });
        const platform::DialogButton& button = dialog_.buttons[index];
        QBoxLayout& place = button.place == platform::DialogButton::Place::BesideTable ? besideTable : *row;
        if (button.beginsGroup)
            place.addSpacing(groupGap);
        place.addWidget(buttons_.back());
    }
    if (besideTable.count() > 0)
        besideTable.addStretch();
    if (buttons_.size() == 1)
        row->addStretch();
    return row;
}

// A double click comes here with `defaultButton` whatever its state, hence the checks. A closing
// button ends the dialog without a call to the change handler.
void DialogWindow::press(int button) {
    if (button < 0 || button >= std::ssize(dialog_.buttons) || !dialog_.buttons[button].enabled)
        return;
    if (dialog_.buttons[button].closes) {
        closingButton_ = button;
        accept();
        return;
    }
    report({Part::Button, button});
    // Enter is to confirm what the button has brought about, not to press it again.
    activateWindow();
    if (table_)
        table_->setFocus();
    else
        buttons_.at(dialog_.defaultButton)->setFocus();
}

// Escape and the window's close box both arrive here. Returning without the base call keeps the
// dialog open; if the question itself throws, the dialog closes and `run` passes the exception on.
void DialogWindow::reject() {
    try {
        if (dialog_.confirmsClosing && !dialog_.confirmsClosing())
            return;
    } catch (...) {
        thrown_ = std::current_exception();
    }
    QDialog::reject();
}

void DialogWindow::report(platform::DialogChange change) {
    try {
        if (dialog_.onChange)
            dialog_.onChange(dialog_, change);
        showDescription();
    } catch (...) {
        // The base class's `reject` is called directly, so that a failed dialog closes without
        // asking `confirmsClosing`.
        thrown_ = std::current_exception();
        QDialog::reject();
    }
}

void DialogWindow::showDescription() {
    setWindowTitle(toQt(dialog_.title));
    text_->setText(toQt(dialog_.text));
    text_->setHidden(dialog_.text.empty());
    sheet_->refresh();
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        const platform::DialogField& field = dialog_.fields.at(index);
        fieldLabels_[index]->setText(toQt(field.label));
        fieldLabels_[index]->setEnabled(field.enabled);
        showField(fields_[index], field);
    }
    if (table_)
        showTable();
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        buttons_[index]->setText(toQt(dialog_.buttons.at(index).label));
        buttons_[index]->setEnabled(dialog_.buttons.at(index).enabled);
    }
    if (!buttons_.empty())
        buttons_.at(dialog_.defaultButton)->setDefault(true);
}

void DialogWindow::showTable() {
    const platform::DialogTable& table = dialog_.table.value();
    // Filling and selecting would otherwise raise `itemSelectionChanged`, whose handler overwrites
    // `selected` and calls `report`, which leads back here.
    const QSignalBlocker notByTheUser(table_);
    table_->setHeaderLabels(toQtList(table.headings));
    // Unchanged rows stay, and with them the column widths the user has set. An empty table goes
    // through regardless: `shownRows_` starts out empty, so the two would compare equal and the
    // headings would not be measured.
    if (shownRows_ != table.rows || table.rows.empty()) {
        shownRows_ = table.rows;
        table_->clear();
        for (const std::vector<std::string>& row : table.rows)
            table_->addTopLevelItem(new QTreeWidgetItem(toQtList(row)));
        // The last column is left out, since a tree's header stretches it over the remaining
        // width.
        for (int column = 0; column + 1 < table_->columnCount(); ++column) {
            table_->resizeColumnToContents(column);
            table_->setColumnWidth(column, table_->columnWidth(column) + columnGap);
        }
    }
    table_->setCurrentItem(table_->topLevelItem(table.selected));
}

// The left and top edges are fitted last, so a dialog larger than the screen keeps its top left
// corner visible. On a screen 1920 wide, a frame 800 wide placed at 1500 moves to 1120.
void DialogWindow::placeContentsAt(QPoint corner) {
    const QMargins margins = layout()->contentsMargins();
    QRect frame(corner - QPoint(margins.left(), margins.top()), sizeHint());
    const QRect desktop = screen()->availableGeometry();
    frame.moveRight(std::min(frame.right(), desktop.right()));
    frame.moveBottom(std::min(frame.bottom(), desktop.bottom()));
    frame.moveTopLeft({std::max(frame.left(), desktop.left()), std::max(frame.top(), desktop.top())});
    setGeometry(frame);
}

void DialogWindow::keepFrame(QRect frame) {
    // The width that `fitTable` asked for is given up, since `setGeometry` cannot make a window
    // narrower than its minimum.
    if (table_)
        table_->setMinimumWidth(tableSize.width());
    setGeometry(frame);
}

std::optional<int> DialogWindow::run() {
    setModal(true);
    show();
    activateWindow();
    exec();
    // The exception goes first, because the dialog it closed has no button to return.
    if (thrown_)
        std::rethrow_exception(thrown_);
    return closingButton_;
}

}

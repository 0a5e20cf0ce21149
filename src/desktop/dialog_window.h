#pragma once

#include "platform/dialog.h"

#include <QBoxLayout>
#include <QDialog>

#include <exception>

class QLabel;
class QLayout;
class QPushButton;
class QTreeWidget;

namespace desktop {

class Sheet;

/// The widgets of a dialog's description, kept in step with it both ways.
class DialogWindow final : public QDialog {
public:
    DialogWindow(platform::Dialog& dialog, platform::Size cell, QWidget* parent);

    /// Puts the contents' top left corner at this point of the screen, as far as the dialog stays on it.
    void placeContentsAt(QPoint corner);
    /// Shows the dialog in `frame`, where it stood before, whatever room its rows would now ask for.
    void keepFrame(QRect frame);
    /// The index of the button that closed the dialog.
    std::optional<int> run();

private:
    QLayout* makeFields();
    QWidget* makeField(int index);
    QWidget* makeTable();
    void fitTable();
    QLayout* makeButtons(QBoxLayout& besideTable);

    void press(int button);
    void reject() override;
    void report(platform::DialogChange change);
    void showDescription();
    void showTable();

    platform::Dialog& dialog_;
    QLabel* text_;
    Sheet* sheet_;
    std::vector<QLabel*> fieldLabels_;
    std::vector<QWidget*> fields_;
    QTreeWidget* table_ = nullptr;
    std::vector<std::vector<std::string>> shownRows_;
    std::vector<QPushButton*> buttons_;
    std::optional<int> closingButton_;
    /// What the change handler threw. It cannot pass through Qt's loop, so `run` throws it again.
    std::exception_ptr thrown_;
};

}

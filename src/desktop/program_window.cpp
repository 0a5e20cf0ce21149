/*
 * Puts a menu bar above the canvas and turns menu choices and the close box into events in
 * `input_`, where the program finds them among keys and mouse. Nothing is carried out here. The
 * queue is held by reference and must outlive the window.
 */
#include "desktop/program_window.h"

#include "desktop/conversion.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QVBoxLayout>

namespace desktop {

namespace {

/// Alt belongs to the masks' buttons: pressed alone it must not move the keyboard into the menu bar.
class MenuBarStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_MenuBar_AltKeyNavigation ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

}

ProgramWindow::ProgramWindow(const platform::WindowDescription& description, InputQueue& input)
    : input_(input), canvas_(new Canvas(description.layout, input)) {
    setWindowTitle(toQt(description.title));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(makeMenuBar(description.menus));
    layout->addWidget(canvas_);

    const QRect desktop = screen()->availableGeometry();
    // Centres the window: 800 x 600 on 1920 x 1040 leaves margins of 560 and 220. For a window
    // larger than the desktop they become 0, which keeps its top left corner in view.
    const QSize margin = ((desktop.size() - sizeHint()) / 2).expandedTo({0, 0});
    move(desktop.left() + margin.width(), desktop.top() + margin.height());
}

QWidget* ProgramWindow::makeMenuBar(const std::vector<platform::Menu>& menus) {
    auto* bar = new QMenuBar;
    auto* style = new MenuBarStyle;
    // `setStyle` does not take ownership, so the bar is made the parent that deletes the style.
    style->setParent(bar);
    bar->setStyle(style);
    for (const platform::Menu& description : menus) {
        QMenu* menu = bar->addMenu(toQt(description.title));
        for (const platform::MenuItem& item : description.items) {
            if (item.label.empty()) {
                menu->addSeparator();
                continue;
            }
            const platform::MenuChoice choice{item.command};
            // Qt shows the text after the tab in the shortcut column but does not listen for that
            // key.
            actions_[item.command] =
                menu->addAction(toQt(item.label + '\t' + item.shortcut), this, [this, choice] { input_.add(choice); });
        }
    }
    return bar;
}

void ProgramWindow::enableCommand(int command, bool enabled) {
    // Unknown commands are ignored; `operator[]` would insert a null action for them.
    if (const auto action = actions_.find(command); action != actions_.end())
        action->second->setEnabled(enabled);
}

void ProgramWindow::present() {
    show();
    activateWindow();
    canvas_->setFocus();
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open until the program acts on the request.
    event->ignore();
    input_.add(platform::CloseRequest{});
}

}

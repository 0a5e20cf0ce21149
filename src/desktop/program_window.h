#pragma once

#include "desktop/canvas.h"

#include <QWidget>

#include <map>

class QAction;

namespace desktop {

/// A program's window: the menu bar above the canvas. Its close box is an event and closes nothing.
class ProgramWindow final : public QWidget {
public:
    ProgramWindow(const platform::WindowDescription& description, InputQueue& input);

    [[nodiscard]] Canvas& canvas() { return *canvas_; }
    void enableCommand(int command, bool enabled);
    /// Shows the window if it is hidden, and gives it the keyboard.
    void present();

private:
    QWidget* makeMenuBar(const std::vector<platform::Menu>& menus);
    void closeEvent(QCloseEvent* event) override;

    InputQueue& input_;
    Canvas* canvas_;
    std::map<int, QAction*> actions_;
};

}

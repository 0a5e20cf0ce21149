#pragma once

#include "platform/event.h"

#include <deque>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QString;

namespace desktop {

/// Turns Qt's input into the platform's events and keeps them, in order, until the program asks.
class InputQueue {
public:
    void add(platform::Event event);
    void addKey(const QKeyEvent& event);
    void noteRelease(const QKeyEvent& event);
    /// Typed text, also what a dead key or an input method has composed.
    void addText(const QString& text, platform::KeyPress like = {});
    void addMouse(const QMouseEvent& event);

    [[nodiscard]] std::optional<platform::Event> take();
    void clear() { events_.clear(); }
    /// Where the last mouse event was.
    [[nodiscard]] platform::Point mousePosition() const { return mousePosition_; }

private:
    struct Keystroke {
        unsigned code = 0;
        unsigned long long pressTime = 0;
        unsigned long long releaseTime = 0;
    };

    bool isHeld(const QKeyEvent& event);

    std::deque<platform::Event> events_;
    platform::Point mousePosition_;
    Keystroke lastKey_;
};

}

#pragma once

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/event.h"
#include "platform/graphics.h"
#include "platform/page.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An item without a label is a separator.
struct MenuItem {
    int command = 0;
    std::string label;
    /// Only shown: the key itself arrives as a `KeyPress`.
    std::string shortcut;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

struct WindowLayout {
    /// The drawing area.
    Size area;
    /// The 80 x 25 cells, centred in `area`.
    Size grid;

    [[nodiscard]] Size cell() const { return {grid.width / screenColumns, grid.height / screenRows}; }
    [[nodiscard]] Point gridOrigin() const { return {(area.width - grid.width) / 2, (area.height - grid.height) / 2}; }
};

struct WindowDescription {
    std::string title;
    WindowLayout layout;
    std::vector<Menu> menus;
    /// A hidden window can be drawn on, and appears as soon as the program waits for input.
    bool hidden = false;
};

/// A rectangle of the screen as one host saved it.
struct Image {
    virtual ~Image() = default;
};
using SavedImage = std::shared_ptr<const Image>;

/// What the programs need of a window system. All texts are code page 437; drawing is clipped to the window.
class Host {
public:
    virtual ~Host() = default;

    [[nodiscard]] virtual Size screenSize() const = 0;
    virtual void openWindow(const WindowDescription& window) = 0;
    virtual void closeWindow() = 0;
    virtual void enableCommand(int command, bool enabled) = 0;

    /// The corners may be given in any order.
    virtual void fill(Rect rectangle, Colour colour) = 0;
    /// Both ends belong to the line.
    virtual void line(Point from, Point to, Colour colour, DashMask dashes = solidLine) = 0;
    /// Writes one character per cell width, without a background. `at` is the top left corner of a capital letter,
    /// which is 1.2 cell widths high.
    virtual void text(Point at, std::string_view text, Colour colour) = 0;
    [[nodiscard]] virtual SavedImage saveImage(Rect rectangle) = 0;
    /// Puts the image's top left corner at `at`. An empty pointer changes nothing.
    virtual void restoreImage(const SavedImage& image, Point at) = 0;

    /// Shows what has been drawn and sleeps until the next event. Events come whole and in order.
    [[nodiscard]] virtual Event waitEvent() = 0;
    /// The mouse as it is now. A loop may ask until a button is released; no event is lost by it.
    [[nodiscard]] virtual Pointer pointer() = 0;
    /// Shows what has been drawn and sleeps. Input made meanwhile is kept.
    virtual void pause(int milliseconds) = 0;
    /// Shows what has been drawn, in the middle of a calculation. Input made so far is discarded.
    virtual void showProgress() = 0;
    /// False where nobody looks at what is drawn, neither a user nor a script, so that a counter may skip steps.
    [[nodiscard]] virtual bool isWatched() const { return true; }

    /// True for yes to a question; false for everything else.
    virtual bool showMessage(const Message& message) = 0;
    /// Shows a text without waiting for the user. It stays until the window is closed.
    virtual void showNotice(const Message& notice) = 0;
    /// The index of the button that closed the dialog; none after Escape or the close box.
    virtual std::optional<int> runDialog(Dialog& dialog) = 0;

    /// Shows the pages, and `note` below them, until the user closes them. They can be printed from there.
    virtual void preview(const Document& document, std::string_view note) = 0;
    /// Prints on the default printer; without one the user is asked. False when the printer fails.
    [[nodiscard]] virtual bool print(const Document& document) = 0;

    [[nodiscard]] virtual std::optional<std::string> clipboardText() = 0;
    virtual void setClipboardText(std::string_view text) = 0;
    virtual void beep() = 0;
    [[nodiscard]] virtual DateTime now() const = 0;
};

/// The process's host. While no `HostScope` is alive it is a headless one without a script.
Host& host();

/// Paces a display of progress that changes at every step of a calculation, which may count thousands of steps in a
/// second: where the process's host is watched it is painted at every step, elsewhere the first time and then at most
/// every 50 ms.
class ProgressPacing {
public:
    [[nodiscard]] bool isDue();

private:
    std::chrono::steady_clock::time_point nextPaint_{};
};

/// Makes a host the process's own for as long as the scope lives.
class HostScope {
public:
    explicit HostScope(Host& host);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    Host* previous_;
};

}

/*
 * Runs the program's window, dialogs, input and clock on one QApplication, behind the interface
 * `Host`. The program keeps control and asks for events: waitEvent() lets Qt fill the input queue
 * and takes from it, while message boxes and dialogs run loops of their own before they return.
 * Drawing goes to the window's canvas and is dropped when there is no window. Pauses, progress and
 * notices also let Qt handle its events, since no loop runs between the program's calls.
 */
#include "desktop/desktop_host.h"

#include "desktop/conversion.h"
#include "desktop/dialog_window.h"
#include "desktop/printing.h"
#include "desktop/program_window.h"
#include "platform/process.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <array>
#include <clocale>
#include <map>
#include <utility>

namespace desktop {

namespace {

using namespace platform;

/// The cell of a dialog in a program that has no window.
constexpr Size standardCell{10, 24};

/// How long a program that asks for a held mouse button sleeps before it gets its answer.
constexpr int pollMilliseconds = 10;

/// Qt aborts the process when none of its platforms works. This one always does, and shows nothing.
constexpr const char* lastResortPlatform = "offscreen";

// Qt tries the names in order: with DISPLAY set and no QT_QPA_PLATFORM they are "xcb;offscreen".
// The list is passed as `-platform`, which overrides that variable, so its value must be taken
// over here.
std::string platformsToTry() {
    const char* const usual = environmentValue("DISPLAY") ? "xcb" : "wayland";
    return environmentValue("QT_QPA_PLATFORM").value_or(usual) + ';' + lastResortPlatform;
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Error: break;
    }
    return QMessageBox::Critical;
}

std::unique_ptr<QMessageBox> messageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(iconOf(message.kind), toQt(message.title), toQt(message.text),
                                             QMessageBox::NoButton, parent);
    // Otherwise Qt would guess the format and could take text with tags for HTML.
    box->setTextFormat(Qt::PlainText);
    return box;
}

class DesktopHost final : public Host {
public:
    DesktopHost() {
        // Qt adopts the user's locale, but the files and lists have decimal points.
        std::setlocale(LC_NUMERIC, "C");
        // Windows come and go while the program runs on; by default Qt would quit when the last
        // one closes.
        QApplication::setQuitOnLastWindowClosed(false);
        clock_.callOnTimeout([this] { tickDue_ = true; });
        clock_.start(tickMilliseconds);
    }

    [[nodiscard]] Size screenSize() const override {
        const QSize size = QApplication::primaryScreen()->size();
        return {size.width(), size.height()};
    }

    void openWindow(const WindowDescription& description) override {
        window_ = std::make_unique<ProgramWindow>(description, input_);
        if (!description.hidden)
            window_->present();
    }

    void closeWindow() override {
        // The notice has no parent and would outlive the window. Input still queued must not reach
        // the next window.
        notice_.reset();
        window_.reset();
        input_.clear();
    }

    void enableCommand(int command, bool enabled) override {
        if (window_)
            window_->enableCommand(command, enabled);
    }

    void fill(Rect rectangle, Colour colour) override {
        if (window_)
            window_->canvas().fill(rectangle, colour);
    }

    void line(Point from, Point to, Colour colour, DashMask dashes) override {
        if (window_)
            window_->canvas().line(from, to, colour, dashes);
    }

    void text(Point at, std::string_view text, Colour colour) override {
        if (window_)
            window_->canvas().text(at, text, colour);
    }

    [[nodiscard]] SavedImage saveImage(Rect rectangle) override {
        // Without a window the image is null, which restoreImage() accepts.
        return window_ ? window_->canvas().saveImage(rectangle) : nullptr;
    }

    void restoreImage(const SavedImage& image, Point at) override {
        if (window_ && image)
            window_->canvas().restoreImage(*image, at);
    }

    [[nodiscard]] Event waitEvent() override {
        if (!window_)
            throw std::logic_error("Das Programm wartet auf eine Eingabe, hat aber kein Fenster.");
        if (window_->isHidden())
            window_->present();
        // Runs even when input is queued already, so that a full queue does not hold up repaints.
        QApplication::processEvents();
        while (true) {
            // Input goes before ticks: a tick is delivered only once the queue is empty, and all
            // timeouts since the last one count as one.
            if (const std::optional<Event> event = input_.take())
                return *event;
            if (std::exchange(tickDue_, false))
                return Tick{};
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    [[nodiscard]] Pointer pointer() override {
        // Qt updates the button state only while it handles events. A program that loops until the
        // button is released depends on this pause, and the state is read again after it.
        if (QApplication::mouseButtons() != Qt::NoButton)
            pause(pollMilliseconds);
        const Qt::MouseButtons buttons = QApplication::mouseButtons();
        return {input_.mousePosition(), buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton)};
    }

    void pause(int milliseconds) override {
        // A loop instead of a sleep: painting and the clock go on, and input is queued for later.
        QEventLoop loop;
        QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
        loop.exec();
    }

    void showProgress() override {
        QApplication::processEvents();
        // Drops what was typed or clicked during the work, so that it does not act on whatever
        // comes next.
        input_.clear();
    }

    bool showMessage(const Message& message) override {
        const std::unique_ptr<QMessageBox> box = messageBox(message, dialogParent());
        const bool question = message.kind == MessageKind::Question;
        QPushButton* confirm = box->addButton(question ? "&Ja" : "OK", QMessageBox::YesRole);
        box->setDefaultButton(confirm);
        // Escape leaves an input, and a second one must not decline to save it. Qt gives that key to a `NoRole`.
        if (question)
            box->addButton("&Nein", QMessageBox::YesRole);
        box->show();
        box->activateWindow();
        box->exec();
        returnKeyboard();
        // Both buttons have the same role, so the button itself is compared. Messages that ask
        // nothing return false.
        return question && box->clickedButton() == confirm;
    }

    /// A notice that stands already takes the new text, so that a progress does not flicker.
    void showNotice(const Message& notice) override {
        if (notice_ && notice_->isVisible() && notice_->windowTitle() == toQt(notice.title)) {
            notice_->setText(toQt(notice.text));
        } else {
            notice_ = messageBox(notice, nullptr);
            // A QMessageBox starts out modal; left so, the notice would block the window, and
            // dialogParent() would take it for a dialog.
            notice_->setModal(false);
            notice_->show();
        }
        QApplication::processEvents();
    }

    /// A notice stands until the next dialog.
    std::optional<int> runDialog(Dialog& dialog) override {
        notice_.reset();
        DialogWindow shown(dialog, window_ ? window_->canvas().cell() : standardCell, dialogParent());
        const auto kept = dialog.table ? keptFrames_.find(dialog.title) : keptFrames_.end();
        // A place that the dialog gives, in the canvas's coordinates, goes before the kept frame.
        // Without a window it is ignored.
        if (dialog.place && window_)
            shown.placeContentsAt(window_->canvas().mapToGlobal(QPoint(dialog.place->x, dialog.place->y)));
        else if (kept != keptFrames_.end())
            shown.keepFrame(kept->second);
        const std::optional<int> button = shown.run();
        // Kept whichever way the dialog was left, under its title, so tables with the same title
        // share a frame.
        if (dialog.table)
            keptFrames_.insert_or_assign(dialog.title, shown.geometry());
        returnKeyboard();
        return button;
    }

    void preview(const Document& document, std::string_view note) override { previewDocument(document, note); }
    [[nodiscard]] bool print(const Document& document) override { return printDocument(document); }

    [[nodiscard]] std::optional<std::string> clipboardText() override {
        const QString text = QApplication::clipboard()->text();
        return text.isEmpty() ? std::nullopt : std::optional(fromQt(text));
    }

    void setClipboardText(std::string_view text) override { QApplication::clipboard()->setText(toQt(text)); }
    void beep() override { QApplication::beep(); }
    [[nodiscard]] DateTime now() const override { return toLocalTime(currentTimestamp()); }

private:
    /// The innermost dialog, else the window when it can be seen.
    [[nodiscard]] QWidget* dialogParent() const {
        if (QWidget* dialog = QApplication::activeModalWidget())
            return dialog;
        return window_ && window_->isVisible() ? window_.get() : nullptr;
    }

    // Called after a dialog's loop has ended, when dialogParent() finds the dialog beneath it or
    // the window.
    void returnKeyboard() const {
        if (QWidget* parent = dialogParent())
            parent->activateWindow();
    }

    // Qt gets none of the program's arguments: a position may be named like one of its options.
    std::array<std::string, 3> words_{"tessora", "-platform", platformsToTry()};
    // QApplication goes on using the count and this array, so both are declared before it and
    // outlive it. The last entry is the null that ends an argument list.
    std::array<char*, 4> arguments_{words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
    int argumentCount_ = static_cast<int>(words_.size());
    // Stands before the timer and the widgets, which need an application: members are destroyed in
    // reverse order, so it outlives them.
    QApplication application_{argumentCount_, arguments_.data()};

    InputQueue input_;
    QTimer clock_;
    bool tickDue_ = false;
    std::unique_ptr<ProgramWindow> window_;
    std::unique_ptr<QMessageBox> notice_;
    /// A table's dialog, such as the manager, comes back where the user left it and as large, whatever its rows.
    std::map<std::string, QRect, std::less<>> keptFrames_;
};

}

std::unique_ptr<Host> makeDesktopHost() {
    if (!environmentValue("DISPLAY") && !environmentValue("WAYLAND_DISPLAY"))
        return nullptr;
    auto host = std::make_unique<DesktopHost>();
    // Where DISPLAY names a server that cannot be reached, Qt falls back to the last resort. The
    // caller then gets null, and the host just built is destroyed.
    return QApplication::platformName() == lastResortPlatform ? nullptr : std::move(host);
}

}

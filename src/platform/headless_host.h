#pragma once

#include "platform/headless_screen.h"
#include "platform/host.h"
#include "platform/script.h"

#include <deque>
#include <limits>
#include <set>

namespace platform {

/// The host that needs no display. Its user is a script (see script.h).
///
/// A message is kept and written to the standard error. A question or a dialog for which the script's next step is
/// no answer is declined. A wait for input after the script's end throws `ScriptEnded`.
class HeadlessHost final : public Host {
public:
    /// Appends to the script: `host.play("S 1{Enter}").then([&] { … }).play("{Esc}")`.
    HeadlessHost& play(std::string_view script);
    HeadlessHost& post(Event event);
    /// Calls `function` when the program has used up the steps before it and asks for more.
    HeadlessHost& then(std::function<void()> function);
    [[nodiscard]] std::size_t stepsLeft() const { return script_.size(); }

    /// From now on time passes only by `pause`, `{Wait}` and a held mouse button.
    void setClock(const DateTime& time);
    void setScreenSize(Size size) { screenSize_ = size; }
    /// For a run that nobody attends: a question that the script does not answer is answered with yes, up to `times`
    /// times, and then with no.
    void affirmQuestions(int times = std::numeric_limits<int>::max()) { affirmationsLeft_ = times; }
    /// Keeps messages off the standard error.
    void beQuiet() { quiet_ = true; }
    /// For a run without a script: nothing reads the screen.
    void leaveUnwatched() { watched_ = false; }

    [[nodiscard]] const HeadlessScreen& screen() const { return screen_; }
    /// None while no window is open.
    [[nodiscard]] const std::optional<WindowDescription>& window() const { return window_; }
    [[nodiscard]] bool isEnabled(int command) const { return !greyed_.contains(command); }
    /// Every message, question and notice so far.
    [[nodiscard]] const std::vector<Message>& messages() const { return messages_; }
    /// Every dialog so far, as it was when it closed.
    [[nodiscard]] const std::vector<Dialog>& dialogs() const { return dialogs_; }
    /// The innermost dialog that is open; null when there is none.
    [[nodiscard]] const Dialog* openDialog() const { return openDialog_; }
    [[nodiscard]] const std::vector<Document>& previewed() const { return previewed_; }
    [[nodiscard]] const std::vector<Document>& printed() const { return printed_; }
    [[nodiscard]] int beeps() const { return beeps_; }
    [[nodiscard]] int progressUpdates() const { return progressUpdates_; }

    [[nodiscard]] Size screenSize() const override { return screenSize_; }
    void openWindow(const WindowDescription& window) override;
    void closeWindow() override { window_.reset(); }
    void enableCommand(int command, bool enabled) override;
    void fill(Rect rectangle, Colour colour) override { screen_.fill(rectangle, colour); }
    void line(Point from, Point to, Colour colour, DashMask dashes = solidLine) override;
    void text(Point at, std::string_view text, Colour colour) override { screen_.text(at, text, colour); }
    [[nodiscard]] SavedImage saveImage(Rect rectangle) override { return screen_.saveImage(rectangle); }
    void restoreImage(const SavedImage& image, Point at) override;
    [[nodiscard]] Event waitEvent() override;
    [[nodiscard]] Pointer pointer() override;
    void pause(int milliseconds) override;
    /// The script is what a user does when asked, so nothing of it is discarded.
    void showProgress() override { ++progressUpdates_; }
    [[nodiscard]] bool isWatched() const override { return watched_; }
    bool showMessage(const Message& message) override;
    void showNotice(const Message& notice) override { messages_.push_back(notice); }
    std::optional<int> runDialog(Dialog& dialog) override;
    void preview(const Document& document, std::string_view) override { previewed_.push_back(document); }
    [[nodiscard]] bool print(const Document& document) override {
        printed_.push_back(document);
        return true;
    }
    [[nodiscard]] std::optional<std::string> clipboardText() override { return clipboard_; }
    void setClipboardText(std::string_view text) override { clipboard_ = text; }
    void beep() override { ++beeps_; }
    [[nodiscard]] DateTime now() const override;

private:
    template <typename Step>
    Step* nextStep();
    template <typename Step>
    std::optional<Step> takeStep();
    /// Runs the steps at the script's front that only look: `{Expect}`, `{Screen}` and `then`.
    void runObservers();
    void expect(std::string_view text) const;
    Event takeMouseStep(step::Mouse mouse);
    std::optional<int> answerDialog(Dialog& dialog);

    std::deque<ScriptStep> script_;
    Size screenSize_{1920, 1080};
    HeadlessScreen screen_{{.area = {960, 750}, .grid = {960, 750}}};
    std::optional<WindowDescription> window_;
    std::set<int> greyed_;
    Pointer pointer_;
    std::vector<Message> messages_;
    std::vector<Dialog> dialogs_;
    std::vector<Document> previewed_;
    std::vector<Document> printed_;
    const Dialog* openDialog_ = nullptr;
    std::optional<std::string> clipboard_;
    std::optional<Timestamp> clockStart_;
    std::int64_t elapsedMilliseconds_ = 0;
    int beeps_ = 0;
    int progressUpdates_ = 0;
    bool quiet_ = false;
    bool watched_ = true;
    int affirmationsLeft_ = 0;
};

}

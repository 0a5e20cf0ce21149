/*
 * Plays a program's user from a queue of script steps and records what the program shows, prints
 * and asks. The program sets the pace: its calls for input take steps from the front of `script_`,
 * in order. Steps that only look run when the program next asks for input, so they see what it has
 * drawn by then. Time is the set or the real clock plus the milliseconds that pauses and polls add
 * to `elapsedMilliseconds_`.
 */
#include "platform/headless_host.h"

#include "base/text.h"
#include "platform/scripted_dialog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {

namespace {

/// The time that passes whenever a program asks whether a held button is still down.
constexpr int pollMilliseconds = 10;

// These must be the steps that `runObservers` takes, or `showMessage` would look past a step that
// then still blocks the answer.
bool isObserver(const ScriptStep& step) {
    return std::holds_alternative<step::Call>(step) || std::holds_alternative<step::Expect>(step) ||
           std::holds_alternative<step::PrintScreen>(step);
}

}

HeadlessHost& HeadlessHost::play(std::string_view script) {
    for (ScriptStep& step : parseScript(script))
        script_.push_back(std::move(step));
    return *this;
}

HeadlessHost& HeadlessHost::post(Event event) {
    script_.emplace_back(event);
    return *this;
}

HeadlessHost& HeadlessHost::then(std::function<void()> function) {
    script_.emplace_back(step::Call{std::move(function)});
    return *this;
}

void HeadlessHost::setClock(const DateTime& time) {
    clockStart_ = toTimestamp(time);
    elapsedMilliseconds_ = 0;
}

DateTime HeadlessHost::now() const {
    // Only whole seconds count: 1990 elapsed milliseconds add one. Without `setClock` the pauses
    // are added to the real time.
    return toLocalTime(clockStart_.value_or(currentTimestamp()) + elapsedMilliseconds_ / 1000);
}

void HeadlessHost::openWindow(const WindowDescription& window) {
    window_ = window;
    // A new window starts with an empty picture and with every command enabled.
    screen_ = HeadlessScreen(window.layout);
    greyed_.clear();
}

void HeadlessHost::enableCommand(int command, bool enabled) {
    if (enabled)
        greyed_.erase(command);
    else
        greyed_.insert(command);
}

void HeadlessHost::line(Point from, Point to, Colour colour, DashMask dashes) {
    screen_.line(from, to, colour, dashes);
}

void HeadlessHost::restoreImage(const SavedImage& image, Point at) {
    if (image)
        screen_.restoreImage(*image, at);
}

template <typename Step>
Step* HeadlessHost::nextStep() {
    // Null when the script is empty or its front step is of another kind. The pointer dies with
    // the step, so it must not be used after a `pop_front`.
    return script_.empty() ? nullptr : std::get_if<Step>(&script_.front());
}

template <typename Step>
std::optional<Step> HeadlessHost::takeStep() {
    if (!nextStep<Step>())
        return std::nullopt;
    Step step = std::move(*nextStep<Step>());
    script_.pop_front();
    return step;
}

void HeadlessHost::runObservers() {
    while (true) {
        // The step is off the queue before its function runs, so the function may append steps and
        // is not called twice.
        if (const auto call = takeStep<step::Call>())
            call->function();
        else if (const auto expected = takeStep<step::Expect>())
            expect(expected->text);
        else if (takeStep<step::PrintScreen>())
            std::puts((openDialog_ ? base::toUtf8(visibleText(*openDialog_)) : screen_.toUtf8()).c_str());
        else
            return;
    }
}

void HeadlessHost::expect(std::string_view text) const {
    // Both texts are code page 437, like the expected one. While a dialog is open the window
    // behind it is not searched.
    const std::string shown = openDialog_ ? visibleText(*openDialog_) : base::fromUtf8(screen_.toUtf8());
    if (shown.find(text) == std::string::npos)
        throw ScriptError(base::concat("Skript: \"", text, "\" ist nicht zu sehen:\n", shown));
}

Event HeadlessHost::waitEvent() {
    runObservers();
    if (const auto event = takeStep<Event>())
        return *event;
    if (const auto mouse = takeStep<step::Mouse>())
        return takeMouseStep(*mouse);
    if (const auto* wait = nextStep<step::Wait>()) {
        // A long wait becomes several ticks: 1200 milliseconds give ticks after 500, 500 and 200,
        // and the last one removes the step.
        pause(std::min(wait->milliseconds, tickMilliseconds));
        return Tick{};
    }
    const std::string shown = base::fromUtf8(screen_.toUtf8());
    if (script_.empty())
        throw ScriptEnded("Das Programm wartet auf eine Eingabe, aber das Skript ist zu Ende:\n" + shown);
    throw ScriptError("Skript: es beantwortet einen Dialog, der nicht offen ist:\n" + shown);
}

Event HeadlessHost::takeMouseStep(step::Mouse mouse) {
    // `pointer_` lasts from step to step, so a move between a press and a release still reports
    // the button as down.
    pointer_.position = screen_.centreOf(mouse.row, mouse.column);
    if (mouse.action == MouseAction::LeftDown || mouse.action == MouseAction::LeftUp)
        pointer_.leftDown = mouse.action == MouseAction::LeftDown;
    if (mouse.action == MouseAction::RightDown || mouse.action == MouseAction::RightUp)
        pointer_.rightDown = mouse.action == MouseAction::RightDown;
    return MouseEvent{mouse.action, pointer_};
}

Pointer HeadlessHost::pointer() {
    // A scripted user holds a button no longer than the script says, or a loop that waits for it would never end.
    if (!nextStep<step::Wait>())
        return {pointer_.position};
    // Each poll uses up 10 milliseconds of the wait, so a wait of 50 keeps the button down for
    // five polls. After that both buttons read as up here, though `pointer_` keeps them for the
    // next mouse event.
    pause(pollMilliseconds);
    return pointer_;
}

void HeadlessHost::pause(int milliseconds) {
    elapsedMilliseconds_ += milliseconds;
    // The program's own pauses shorten the wait too: a pause of 300 leaves 200 of 500. What a
    // pause has left over is not taken from the next wait.
    if (auto* wait = nextStep<step::Wait>()) {
        wait->milliseconds -= milliseconds;
        if (wait->milliseconds <= 0)
            script_.pop_front();
    }
}

bool HeadlessHost::showMessage(const Message& message) {
    messages_.push_back(message);
    if (!quiet_)
        std::fputs(base::toUtf8(base::concat(message.title, ": ", message.text, '\n')).c_str(), stderr);
    if (message.kind != MessageKind::Question)
        return false;
    // What looks at the screen before the answer is due now; what precedes other input is not.
    const auto input = std::ranges::find_if_not(script_, isObserver);
    if (input != script_.end() && std::holds_alternative<step::Answer>(*input))
        runObservers();
    const auto answer = takeStep<step::Answer>();
    if (answer)
        return answer->yes;
    // The first test keeps the count from falling below zero. With two affirmations the answers
    // are yes, yes and then no.
    return affirmationsLeft_ > 0 && affirmationsLeft_-- > 0;
}

std::optional<int> HeadlessHost::runDialog(Dialog& dialog) {
    // Dialogs can nest, so the outer one is put back on both ways out; after an exception
    // `openDialog_` would otherwise point to a dialog that may be gone. The copy is kept only on a
    // normal return, an inner dialog's before its outer one's.
    const Dialog* const outer = std::exchange(openDialog_, &dialog);
    try {
        const std::optional<int> button = answerDialog(dialog);
        openDialog_ = outer;
        dialogs_.push_back(dialog);
        return button;
    } catch (...) {
        openDialog_ = outer;
        throw;
    }
}

std::optional<int> HeadlessHost::answerDialog(Dialog& dialog) {
    while (true) {
        runObservers();
        const auto action = takeStep<step::DialogAction>();
        if (!action && !quiet_)
            std::fputs(base::toUtf8(visibleText(dialog) + '\n').c_str(), stderr);
        const bool closes = !action || action->kind == step::DialogAction::Kind::Cancel;
        // `confirmsClosing` may refuse; the dialog then stays open and the loop looks at the
        // script's front again.
        if (closes && (!dialog.confirmsClosing || dialog.confirmsClosing()))
            return std::nullopt;
        if (closes)
            continue;
        // An action that yields no button leaves the dialog open for the next one.
        if (const std::optional<int> button = perform(*action, dialog))
            return button;
    }
}

}

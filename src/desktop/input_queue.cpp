/*
 * Translates Qt's key and mouse events into platform events and buffers them, oldest first, until
 * `take` fetches them. Everything passes through `add`, which merges mouse moves. Key presses and
 * releases must both be reported, in the order they happen, because `addKey` and `noteRelease`
 * share `lastKey_`, from which `isHeld` tells a repeat from a new press.
 */
#include "desktop/input_queue.h"

#include "base/code_page.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <map>

namespace desktop {

namespace {

using platform::Key;
using platform::MouseAction;

// In milliseconds: no keyboard repeats a key sooner, and no finger presses it again faster.
constexpr unsigned long long shortestRepeatDelay = 150;
constexpr unsigned long long longestRepeatGap = 2;

// Shift and Tab together reach Qt as Backtab, so both map to Tab. Key_Enter is the one on the
// keypad; the `keypad` flag still tells it from Return.
const std::map<int, Key> namedKeys{
    {Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
    {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
    {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
    {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete},
    {Qt::Key_F1, Key::F1},         {Qt::Key_F11, Key::F11},
    {Qt::Key_F12, Key::F12},
};

// A move carries no button, so its type is tested first. A double click has a type of its own and
// counts as another press. Other buttons give nothing.
std::optional<MouseAction> actionOf(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove)
        return MouseAction::Move;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    if (event.button() == Qt::LeftButton)
        return released ? MouseAction::LeftUp : MouseAction::LeftDown;
    if (event.button() == Qt::RightButton)
        return released ? MouseAction::RightUp : MouseAction::RightDown;
    return std::nullopt;
}

bool isMove(const platform::Event& event) {
    const auto* mouse = std::get_if<platform::MouseEvent>(&event);
    return mouse && mouse->action == MouseAction::Move;
}

}

// Moves are merged only while adjacent: of move, move, press, move, the first is dropped and the
// press keeps its place between the others.
void InputQueue::add(platform::Event event) {
    // Of a run of moves only the last matters.
    if (isMove(event) && !events_.empty() && isMove(events_.back()))
        events_.pop_back();
    events_.push_back(event);
}

// X11 sends a repeat as a release that a press follows at once. Qt's own flag misses some of those, and is also set
// for a doubled letter that arrives in one burst, as from a remote desktop. So the times decide.
bool InputQueue::isHeld(const QKeyEvent& event) {
    // Press at 1000, release and press at 1500: the gap is 0 and 500 ms have passed, so the key is
    // held. Press at 1000, release at 1001, press at 1002: only 2 ms have passed, so it is a
    // second keystroke. While a key is held `lastKey_` keeps the first press time, so later
    // repeats qualify too.
    const bool neverLetGo = event.isAutoRepeat() || event.timestamp() - lastKey_.releaseTime <= longestRepeatGap;
    const bool held = event.nativeScanCode() == lastKey_.code && neverLetGo &&
                      event.timestamp() - lastKey_.pressTime >= shortestRepeatDelay;
    if (!held)
        lastKey_ = {.code = event.nativeScanCode(), .pressTime = event.timestamp()};
    return held;
}

// When typing overlaps, the earlier key may be released after the next is pressed; that release
// must not count for the newer key.
void InputQueue::noteRelease(const QKeyEvent& event) {
    if (event.nativeScanCode() == lastKey_.code)
        lastKey_.releaseTime = event.timestamp();
}

void InputQueue::addKey(const QKeyEvent& event) {
    platform::KeyPress key{.alt = event.modifiers().testFlag(Qt::AltModifier),
                           .control = event.modifiers().testFlag(Qt::ControlModifier),
                           .keypad = event.modifiers().testFlag(Qt::KeypadModifier),
                           .repeated = isHeld(event)};
    if (const auto named = namedKeys.find(event.key()); named != namedKeys.end()) {
        key.key = named->second;
        add(key);
    } else if (!key.alt && !key.control) {
        // The text may hold several characters or none, and so yields as many events at most.
        addText(event.text(), key);
    } else if (event.key() <= Qt::Key_ydiaeresis) {
        addText(QChar(event.key()).toLower(), key);
    }
}

void InputQueue::addText(const QString& text, platform::KeyPress like) {
    for (const QChar typed : text) {
        // Characters without a counterpart in the code page are dropped.
        if (const std::optional<char> character = base::fromUnicode(typed.unicode())) {
            like.character = *character;
            add(like);
        }
    }
}

void InputQueue::addMouse(const QMouseEvent& event) {
    // The position is kept even for a button that yields no event.
    mousePosition_ = {event.pos().x(), event.pos().y()};
    const platform::Pointer pointer{mousePosition_, event.buttons().testFlag(Qt::LeftButton),
                                    event.buttons().testFlag(Qt::RightButton)};
    if (const std::optional<MouseAction> action = actionOf(event))
        add(platform::MouseEvent{*action, pointer});
}

std::optional<platform::Event> InputQueue::take() {
    if (events_.empty())
        return std::nullopt;
    const platform::Event event = events_.front();
    events_.pop_front();
    return event;
}

}

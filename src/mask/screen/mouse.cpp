/*
 * Turns raw mouse states into gestures by comparing each one with the track kept in
 * `maske().mouse`, on which the drag loop also relies to notice the release.
 */
#include "mask/screen/mouse.h"

#include "mask/screen/screen_state.h"
#include "mask/window/events.h"

namespace mask {

MouseInput reamau() {
    const MouseState now = mousestate();
    MouseTrack& track = maske().mouse;
    // Worked out before `track` is overwritten, because it compares the new position with the
    // previous one.
    const bool dragged = track.leftHeld && now.position != track.position;
    track = {.position = now.position, .leftHeld = now.button == MouseButton::Left};
    switch (now.button) {
    case MouseButton::Left: return {dragged ? Gesture::Move : Gesture::Press, now.position};
    case MouseButton::Right: return {Gesture::RightClick, now.position};
    case MouseButton::None: return {Gesture::Release, now.position};
    case MouseButton::Moved: break;
    }
    return {Gesture::Move, now.position};
}

void Lmdrag(const std::function<void(Pixel)>& follow) {
    // `reamau` clears `leftHeld` on the release, so `follow` still gets the position of the
    // release before the loop ends.
    while (maske().mouse.leftHeld) {
        Lmtime();
        if (std::holds_alternative<MouseChange>(waitevent()))
            follow(reamau().position);
    }
}

}

/*
 * Waits for input or for time to pass, and beeps.
 */
#include "mask/screen/waiting.h"

#include "mask/screen/mouse.h"
#include "mask/screen/screen_state.h"
#include "mask/window/events.h"

namespace mask {

void Lmtama() {
    for (;;) {
        Lmtime();
        const WindowEvent event = waitevent();
        // Each mouse change passes through `reamau`, so moves and releases update the mouse track
        // without ending the wait.
        if (isKey(event) || (std::holds_alternative<MouseChange>(event) && reamau().isClick()))
            return;
    }
}

bool Lmtast() {
    constexpr int firstDelayMs = 400;
    constexpr int repeatDelayMs = 60;
    constexpr int pollMs = 20;
    Lmtime();
    bool& repeating = maske().mouse.repeating;
    // The first wait lasts 400 ms; once it has returned true, the next ones last 60 ms, until a
    // release clears the flag.
    for (int waitMs = repeating ? repeatDelayMs : firstDelayMs; platform::host().pointer().leftDown; waitMs -= pollMs) {
        if (waitMs <= 0)
            return repeating = true;
        platform::host().pause(pollMs);
    }
    return repeating = false;
}

void wdelay(int seconds) {
    platform::host().pause(seconds * 1000);
}

void Belmsk(int times) {
    for (int beep = 0; beep < times; ++beep)
        platform::host().beep();
}

}

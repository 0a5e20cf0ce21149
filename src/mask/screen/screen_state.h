#pragma once

#include "mask/screen/colours.h"
#include "mask/screen/images.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"

#include <map>

// For the mask library itself. The rooms above reach these values through the routines that use them.

namespace mask {

class ProgramServices;

/// The walk that a click or a hotkey has started. It is forgotten when a field waits for input again.
struct FocusWalk {
    enum class Cause { Click, Hotkey, TakenHotkey };

    Cause cause = Cause::Click;
    char hotkey = 0;
    int laps = 0; ///< how often it has passed the end of the mask

    /// Its start has vanished from the mask. It then ends at the first field that it meets, or else at the stop.
    bool isLost() const { return laps >= 3; }
};

struct StatusLineState {
    bool drawn = false;
    bool planMode = false;
    ClockMode clockMode = ClockMode::Time;
    std::string clockText; ///< as last drawn
};

struct MouseTrack {
    Pixel position;
    bool leftHeld = false;
    bool repeating = false; ///< the button has been held long enough to repeat
};

struct ScreenState {
    EngineParameters parameters;
    FocusWalk walk;
    ArrowExits arrows = ArrowExits::BackAndForward;
    StatusLineState statusLine;
    MouseTrack mouse;
    Colour textColour = Colour::Black;
    std::string helpName;
    ScreenImage savedScreen;
    std::map<int, ScreenImage> windowSlots;
    /// The program's, handed over at start-up (mask/services.h).
    ProgramServices* services = nullptr;
};

ScreenState& maske();

/// Whether a click, and not a hotkey, is moving the focus to `area`.
bool clickedIn(CellArea area);

}

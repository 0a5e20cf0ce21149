/*
 * Draws the status line and the ruled lines of the mask, and keeps the clock field current. The
 * state behind it lies in `maske().statusLine`. `Eas` draws the whole line once; after that the
 * clock, the label, the status text and the onward button are repainted separately. The clock
 * field is painted only by `Lmtime`, so a new mode shows when that runs next.
 */
#include "mask/screen/status_line.h"

#include "base/format.h"
#include "base/text.h"
#include "mask/screen/drawing.h"
#include "mask/screen/screen_state.h"

namespace mask {
namespace {

constexpr CellArea clockFrame{statusRow, 1, 1, 12};
constexpr CellArea clockField{statusRow, 2, 1, 10};
constexpr CellArea labelField{statusRow, 14, 1, 12};
constexpr CellArea statusField{statusRow, 27, 1, 43};
constexpr int guillemetPosition = 3;

std::string clockText(ClockMode mode) {
    const platform::DateTime now = platform::host().now();
    switch (mode) {
    // At 9:05:07 this gives a blank and "09:05:07", nine characters; a date fills all ten columns
    // of the field.
    case ClockMode::Time: return base::format("(1X,I2.2,':',I2.2,':',I2.2)", now.hour, now.minute, now.second);
    case ClockMode::Date: return base::format("(I2.2,'.',I2.2,'.',I4.4)", now.day, now.month, now.year);
    case ClockMode::LoadingProgram: return " LADE PRG";
    case ClockMode::Calculating: return " BERECHNG";
    case ClockMode::ReadingData: return " LESE DAT";
    case ClockMode::Printing: return " AUSDRUCK";
    }
    return " ";
}

bool isActivity(ClockMode mode) {
    return mode != ClockMode::Time && mode != ClockMode::Date;
}

void drawLabel() {
    Lmtief(labelField.origin(), labelField.columns, maske().statusLine.planMode ? " Plan Nr. : " : " Position : ");
}

void drawStatusLine() {
    Lmfill({statusRow, 1, 1, screenColumns});
    Lmknoa(clockFrame.origin(), clockFrame.columns, "");
    drawLabel();
    showStatus("");
    Lmknop({backButton.origin(), backButton.columns, " [«] "_cp, guillemetPosition});
    drawOnwardButton(ButtonLook::Raised);
    Lmtime();
}

}

void Eas() {
    Lmfill({1, 1, statusRow - 1, screenColumns});
    if (!maske().statusLine.drawn) {
        // Later masks keep the status line, since the fill above stops one row short of it.
        maske().statusLine.drawn = true;
        drawStatusLine();
    }
    Easlin();
}

void Easlin() {
    const PixelBox area = pixarea();
    const auto rule = [&](int y, Setting colour) { Lmline({area.left, y}, {area.right, y}, colour); };
    rule(area.top, Setting::DarkEdge);
    rule(area.top + 1, Setting::LightEdge);
    rule(area.bottom - pixcelh(), Setting::LightEdge);
}

void Lmtime() {
    StatusLineState& line = maske().statusLine;
    const std::string text = clockText(line.clockMode);
    // Paints only when the text differs from the last one drawn, so the waiting loops can call
    // this as often as they like.
    if (text != line.clockText) {
        line.clockText = text;
        drawFlatButton(clockField.origin(), clockField.columns, text);
    }
    // An activity word lasts for one call: the mode falls back to Time, and the next call paints
    // the clock, even where the date was shown before.
    if (isActivity(line.clockMode))
        line.clockMode = ClockMode::Time;
}

void setClockMode(ClockMode mode) {
    maske().statusLine.clockMode = mode;
    // This call already turns a stored activity mode back into Time, so the test below has to use
    // the parameter.
    Lmtime();
    // An activity word announces work during which the window is not served.
    if (isActivity(mode))
        platform::host().pause(0);
}

void showStatus(std::string_view text) {
    Lmtief(statusField.origin(), statusField.columns, text);
}

void setPlanMode(bool planMode) {
    maske().statusLine.planMode = planMode;
    // Before the status line exists only the flag is kept; `drawStatusLine` picks it up later.
    if (maske().statusLine.drawn)
        drawLabel();
}

void drawOnwardButton(ButtonLook look) {
    Lmknop({onwardButton.origin(), onwardButton.columns, " [»] "_cp, guillemetPosition}, look);
}

}

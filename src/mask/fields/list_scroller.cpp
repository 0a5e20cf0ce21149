/*
 * Keeps the index of the top entry within 0 to lastFirst() and converts it to a thumb position and
 * back. Construction, reveal() and mouse presses all move the window through scrollTo(), whose
 * result tells the arrow and drag loops whether anything changed. Positions are divided by
 * lastFirst(), so draw the bar or serve a press only while scrolls() is true.
 */
#include "mask/fields/list_scroller.h"

#include "base/numbers.h"
#include "mask/screen/buttons.h"
#include "mask/screen/drawing.h"
#include "mask/screen/waiting.h"

#include <algorithm>
#include <utility>

namespace mask {

ListScroller::ListScroller(CellArea rows, int total, int first)
    : bar_{rows.lastColumn() + 1, rows.row, rows.lastRow()}, total_(total), visible_(rows.rows) {
    scrollTo(first);
}

bool ListScroller::scrollTo(int first) {
    const int before = std::exchange(first_, std::clamp(first, 0, lastFirst()));
    return first_ != before;
}

void ListScroller::reveal(int index) {
    // With 5 visible rows and first_ at 0, entry 7 gives clamp(0, 3, 7) = 3, which puts it in the
    // bottom row.
    scrollTo(std::clamp(first_, index - visible_ + 1, index));
}

int ListScroller::thumbTravel() const {
    const int track = std::max(bar_.track().rows, 0) * pixcelh();
    // The thumb takes the visible share of the track, but at least one cell height.
    const int length = std::max(track * visible_ / total_, pixcelh());
    return std::max(track - length, 0);
}

PixelBox ListScroller::thumb() const {
    PixelBox box = Lmxypi(bar_.track());
    // With 75 pixels of travel, 20 entries and 5 visible, first_ = 5 leaves 75 * 5 / 15 = 25
    // pixels above.
    const int above = thumbTravel() * first_ / lastFirst();
    box.top += above;
    box.bottom -= thumbTravel() - above;
    return box;
}

void ListScroller::Lmpscr(const MouseInput& press, const std::function<void()>& redraw) {
    const int row = press.cell().row;
    const bool onArrow = row == bar_.topRow || row == bar_.bottomRow;
    if (onArrow) {
        const int step = row == bar_.topRow ? -1 : 1;
        while (scrollTo(first_ + step)) {
            redraw();
            if (!Lmtast())
                break;
        }
    } else if (!thumb().contains(press.position)) {
        const int halfPage = visible_ / 2;
        scrollTo(first_ + (press.position.y < thumb().top ? -halfPage : halfPage));
        redraw();
    } else if (thumbTravel() > 0) {
        const double entriesPerPixel = static_cast<double>(lastFirst()) / thumbTravel();
        // Measuring from the press and a copy of the starting entry keeps rounding errors from
        // adding up.
        Lmdrag([&, start = first_](Pixel mouse) {
            if (scrollTo(start + base::nint((mouse.y - press.position.y) * entriesPerPixel)))
                redraw();
        });
    }
}

void ListScroller::Lmscrb() const {
    Lmbalk(bar_);
    if (bar_.track().rows > 0) {
        drawRaisedFace(thumb());
        Lmscpf(thumb());
    }
}

/// Draws the grip in the middle of the thumb.
void ListScroller::Lmscpf(PixelBox thumb) const {
    const int middle = (thumb.top + thumb.bottom) / 2;
    const int margin = pixcelw() / 2;
    for (const int y : {middle - 3, middle, middle + 3})
        Lmline({thumb.left + margin, y}, {thumb.right - margin - 1, y}, Setting::DarkEdge);
}

}

#pragma once

#include "mask/screen/mouse.h"
#include "mask/screen/scroll_bar.h"

namespace mask {

/// The window that a list shows of its entries, and the scroll bar that moves it.
class ListScroller {
public:
    /// `rows` are the cells of the visible entries; the bar stands right of them.
    ListScroller(CellArea rows, int total, int first);

    bool scrolls() const { return total_ > visible_; }
    /// The entry in the top row, from 0.
    int first() const { return first_; }
    int visible() const { return visible_; }
    const ScrollBar& bar() const { return bar_; }

    /// Scrolls no further than is needed to show the entry.
    void reveal(int index);

    /// Serves a press on the bar until the button is released, and calls `redraw` after each step.
    void Lmpscr(const MouseInput& press, const std::function<void()>& redraw);

    /// Draws the bar with its thumb.
    void Lmscrb() const;

private:
    int lastFirst() const { return total_ - visible_; }
    bool scrollTo(int first);
    PixelBox thumb() const;
    int thumbTravel() const;
    void Lmscpf(PixelBox thumb) const;

    ScrollBar bar_;
    int total_;
    int visible_;
    int first_ = 0;
};

}

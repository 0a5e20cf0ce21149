/*
 * Saves rectangles of the screen and puts them back, either from a `ScreenImage` that the caller
 * holds or from the shared screen state. That state has one place for `Lmpaco` and numbered slots
 * for `egawinf`.
 */
#include "mask/screen/images.h"

#include "mask/screen/screen_state.h"

namespace mask {

ScreenImage::ScreenImage(PixelBox box) : image_(platform::host().saveImage(box)), corner_{box.left, box.top} {}

void ScreenImage::putrect(Pixel corner) const {
    platform::host().restoreImage(image_, corner);
    // The image may hold the clock as it stood then.
    maske().statusLine.clockText.clear();
}

ScreenImage getput(PixelBox box) {
    return ScreenImage(box);
}

ScreenImage pdcopy(PixelBox box, int margin) {
    return getput(grown(box, margin));
}

ScreenImage pacopy() {
    return getput({0, 0, pixels() - 1, pixypix() - 1});
}

void Lmpaco(Copy copy) {
    if (copy == Copy::Save)
        maske().savedScreen = pacopy();
    else
        maske().savedScreen.putrect();
}

void egawinf(Copy copy, int slot) {
    if (copy == Copy::Save)
        maske().windowSlots[slot] = pacopy();
    else if (const auto saved = maske().windowSlots.extract(slot))
        saved.mapped().putrect();
}

void copyrect(PixelBox from, Pixel to) {
    // The image is complete before anything is drawn, so source and target may overlap, as they do
    // when `Lmscro` scrolls by one row.
    getput(from).putrect(to);
}

void Lmscro(CellArea area, int rows, int columns) {
    if (area.rows < 1 || area.columns < 1)
        return;
    const PixelBox destination = Lmxypi(span(area.origin().below(rows).right(columns), 1));
    copyrect(Lmxypi(area), {destination.left, destination.top});
}

}

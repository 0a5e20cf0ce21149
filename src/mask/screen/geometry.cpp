/*
 * Converts between cells, pixels and the drawing space of mask files, using the layout of the
 * current window. Nothing is cached here, so results follow a change of layout, and pixel values
 * kept from before it no longer fit. Cells lie in the mask area inside the margins, while
 * `dostoqw` and `dostoqy` scale to the whole drawing area.
 */
#include "mask/screen/geometry.h"

#include "base/numbers.h"
#include "mask/window/window.h"

#include <algorithm>

namespace mask {
namespace {

const platform::WindowLayout& layout() {
    return tes_mqw().layout;
}

/// The pixels that lie before cell `index` along an axis of `cells` cells and `extent` pixels.
float pixelsBefore(int index, int extent, int cells) {
    return static_cast<float>(index - 1) * static_cast<float>(extent) / static_cast<float>(cells);
}

/// The inverse: the last cell that begins at or before the pixel.
int cellHolding(int pixel, int extent, int cells) {
    const int inside = std::clamp(pixel, 0, extent - 1);
    // With 640 pixels for 80 cells, pixel 7 gives 639 / 640 + 1 = 1 and pixel 8 gives 719 / 640 +
    // 1 = 2. The clamp before it keeps the result between 1 and `cells`.
    return ((inside + 1) * cells - 1) / extent + 1;
}

}

int pixels() {
    return layout().area.width;
}

int pixypix() {
    return layout().area.height;
}

int pixcelw() {
    return layout().cell().width;
}

int pixcelh() {
    return layout().cell().height;
}

int pixmarl() {
    return layout().gridOrigin().x;
}

int pixmart() {
    return layout().gridOrigin().y;
}

PixelBox pixarea() {
    return {pixmarl(), pixmart(), pixmarl() + layout().grid.width - 1, pixmart() + layout().grid.height - 1};
}

PixelBox Lmxypi(CellArea area) {
    const auto [width, height] = layout().grid;
    const int left = pixmarl() + base::truncated(pixelsBefore(area.column, width, screenColumns));
    const int top = pixmart() + base::truncated(pixelsBefore(area.row, height, screenRows));
    const int lastRowTop = pixmart() + base::truncated(pixelsBefore(area.lastRow(), height, screenRows));
    // Edges belong to the box, hence the - 1. On a grid 640 wide, two cells from column 3 on cover
    // pixels 16 to 31 after the margin.
    return {left, top, left + width * area.columns / screenColumns - 1, lastRowTop + pixcelh() - 1};
}

Cell cellAt(Pixel pixel) {
    const auto [width, height] = layout().grid;
    return {.row = cellHolding(pixel.y - pixmart(), height, screenRows),
            .column = cellHolding(pixel.x - pixmarl(), width, screenColumns)};
}

int dostoqw(int x) {
    constexpr double drawingSpaceWidth = 640;
    // In a drawing area 1280 pixels wide, 100 becomes 200.
    return base::nint(pixels() / drawingSpaceWidth * x);
}

int dostoqy(int y) {
    constexpr double drawingSpaceHeight = 350;
    return base::nint(static_cast<double>(pixypix()) * y / drawingSpaceHeight);
}

}

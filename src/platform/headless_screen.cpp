/*
 * Keeps two pictures of one window: the colours of its pixels and the characters of its 80 x 25
 * cells. Lines change pixels and texts change cells; a fill changes pixels and also blanks the
 * cells whose centres it covers, so wiped text is no longer found. `centreOf` and `cellAt`
 * translate between the two. Rows and columns count from 1, pixels and the indices into both
 * vectors from 0.
 */
#include "platform/headless_screen.h"

#include "base/array.h"
#include "base/text.h"
#include "platform/line_pixels.h"

#include <algorithm>

namespace platform {

namespace {

std::uint8_t paletteIndex(Colour colour) {
    // Keeps the low four bits: 17 becomes 1, and -1 becomes 255 and then 15.
    return static_cast<std::uint8_t>(colour) % colorRGB.size();
}

std::size_t cellIndex(int row, int column) {
    // Row 2, column 3 is index 80 + 2 = 82.
    return (row - 1) * screenColumns + column - 1;
}

template <typename Visit>
void forEachCell(Visit visit) {
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column)
            visit(row, column);
    }
}

}

// A copy of the whole screen with its layout, so it can be restored after the window has been
// replaced by one of another size.
struct HeadlessScreen::Snapshot : Image {
    Snapshot(const HeadlessScreen& screen, Rect rectangle) : screen(screen), rectangle(rectangle) {}

    HeadlessScreen screen;
    Rect rectangle;
};

HeadlessScreen::HeadlessScreen(WindowLayout layout) : layout_(layout), glyphs_(screenRows * screenColumns) {}

void HeadlessScreen::fill(Rect rectangle, Colour colour) {
    const Rect visible = rectangle.clippedTo(layout_.area);
    // Rows need no such test: with top > bottom neither loop below finds anything to change.
    if (visible.left > visible.right)
        return;
    paint();
    for (int y = visible.top; y <= visible.bottom; ++y)
        std::fill_n(&pixels_[pixelIndex({visible.left, y})], visible.right - visible.left + 1, paletteIndex(colour));
    // A centre's x depends on its column alone and its y on its row alone.
    std::vector<int> columns;
    for (int column = 1; column <= screenColumns; ++column) {
        const int x = centreOf(1, column).x;
        if (x >= visible.left && x <= visible.right)
            columns.push_back(column);
    }
    for (int row = 1; row <= screenRows && !columns.empty(); ++row) {
        const int y = centreOf(row, 1).y;
        if (y < visible.top || y > visible.bottom)
            continue;
        for (const int column : columns)
            glyphs_[cellIndex(row, column)] = {};
    }
}

void HeadlessScreen::line(Point from, Point to, Colour colour, DashMask dashes) {
    paint();
    // `pixelIndex` checks no bounds, which is why the area is passed along here.
    for (const Point pixel : linePixels(from, to, dashes, layout_.area))
        pixels_[pixelIndex(pixel)] = paletteIndex(colour);
}

void HeadlessScreen::text(Point at, std::string_view text, Colour colour) {
    // A character belongs to the cell that holds most of it.
    const int cellWidth = layout_.cell().width;
    Point middle{at.x + (cellWidth - 1) / 2, at.y + cellWidth / 2};
    for (const char character : text) {
        const std::optional<std::size_t> cell = cellAt(middle);
        // A blank leaves the cell's old character standing; only a fill or a restored image
        // removes it. Characters outside the grid are skipped, but those after them are still
        // placed.
        if (cell && character != ' ' && character != '\0')
            glyphs_[*cell] = {character, paletteIndex(colour)};
        middle.x += cellWidth;
    }
}

SavedImage HeadlessScreen::saveImage(Rect rectangle) const {
    return std::make_shared<Snapshot>(*this, rectangle.normalised());
}

void HeadlessScreen::restoreImage(const Image& image, Point at) {
    // An image that is no `Snapshot` throws `std::bad_cast`.
    const auto& saved = dynamic_cast<const Snapshot&>(image);
    const Rect source = saved.rectangle.clippedTo(saved.screen.layout_.area);
    if (source.left > source.right || source.top > source.bottom)
        return;
    // The shift is measured from the corner as it was asked for, not as clipped. An image saved
    // from x = -5 and restored at 0 has a shift of 5, so its first real column, 0, lands on 5.
    const Point shift{at.x - saved.rectangle.left, at.y - saved.rectangle.top};
    const Rect target =
        Rect{source.left + shift.x, source.top + shift.y, source.right + shift.x, source.bottom + shift.y}.clippedTo(
            layout_.area);

    if (target.left <= target.right && target.top <= target.bottom &&
        (!pixels_.empty() || !saved.screen.pixels_.empty()))
        paint();
    for (int y = target.top; y <= target.bottom && target.left <= target.right; ++y) {
        std::uint8_t* const row = &pixels_[pixelIndex({target.left, y})];
        const int width = target.right - target.left + 1;
        if (saved.screen.pixels_.empty())
            std::fill_n(row, width, lightGrey);
        else
            std::copy_n(&saved.screen.pixels_[saved.screen.pixelIndex({target.left - shift.x, y - shift.y})], width,
                        row);
    }
    forEachCell([&](int row, int column) {
        const Point centre = centreOf(row, column);
        if (!target.contains(centre))
            return;
        // Looks up which saved cell lay under this centre before the shift. With cells 12 pixels
        // wide, a shift of 12 brings each character one column to the right; a centre that came
        // from outside the saved grid gets a blank.
        const std::optional<std::size_t> origin = saved.screen.cellAt({centre.x - shift.x, centre.y - shift.y});
        glyphs_[cellIndex(row, column)] = origin ? saved.screen.glyphs_[*origin] : Glyph{};
    });
}

std::string HeadlessScreen::row(int row) const {
    std::string characters;
    // `at` throws for a row outside 1 to 25; row 0 gives a negative number that turns into a huge
    // index.
    for (int column = 1; column <= screenColumns; ++column)
        characters += glyphs_.at(cellIndex(row, column)).character;
    return characters;
}

bool HeadlessScreen::shows(std::string_view text) const {
    for (int number = 1; number <= screenRows; ++number) {
        // Each row is searched alone, so a text that runs on into the next row is not found.
        if (row(number).find(text) != std::string::npos)
            return true;
    }
    return false;
}

std::string HeadlessScreen::toUtf8() const {
    std::string text;
    for (int number = 1; number <= screenRows; ++number)
        text += base::toUtf8(base::trimRight(row(number))) + '\n';
    return text;
}

Colour HeadlessScreen::colourAt(Point pixel) const {
    const std::size_t index = pixelIndex(pixel);
    // Without pixels there is no `at` to reject a bad index, so it is tested by hand.
    if (pixels_.empty() && index >= pixelCount())
        base::throwIndexOutOfRange(static_cast<int>(index), static_cast<int>(pixelCount()));
    return pixels_.empty() ? lightGrey : pixels_.at(index);
}

Colour HeadlessScreen::textColourAt(int row, int column) const {
    // A cell that was never written, or was wiped, gives the default black.
    return glyphs_.at(cellIndex(row, column)).colour;
}

Point HeadlessScreen::centreOf(int row, int column) const {
    const Point origin = layout_.gridOrigin();
    // Doubling keeps the half cell in whole numbers. In a grid of 960 x 750, column 1 lies 960 /
    // 160 = 6 pixels from the origin and row 1 lies 750 / 50 = 15.
    return {origin.x + (2 * column - 1) * layout_.grid.width / (2 * screenColumns),
            origin.y + (2 * row - 1) * layout_.grid.height / (2 * screenRows)};
}

std::size_t HeadlessScreen::pixelCount() const {
    return static_cast<std::size_t>(layout_.area.width) * layout_.area.height;
}

void HeadlessScreen::paint() {
    if (pixels_.empty())
        pixels_.assign(pixelCount(), lightGrey);
}

std::size_t HeadlessScreen::pixelIndex(Point pixel) const {
    return static_cast<std::size_t>(pixel.y) * layout_.area.width + pixel.x;
}

std::optional<std::size_t> HeadlessScreen::cellAt(Point pixel) const {
    const Point origin = layout_.gridOrigin();
    const Point inGrid{pixel.x - origin.x, pixel.y - origin.y};
    // This must come before the division, which rounds towards zero: a pixel 5 to the left of the
    // grid would otherwise count as column 1.
    if (!Rect{0, 0, layout_.grid.width - 1, layout_.grid.height - 1}.contains(inGrid))
        return std::nullopt;
    // Multiplying first spreads a width that 80 does not divide. At 960, x = 959 gives 76720 / 960
    // = 79, so column 80.
    return cellIndex(inGrid.y * screenRows / layout_.grid.height + 1,
                     inGrid.x * screenColumns / layout_.grid.width + 1);
}

}

#pragma once

#include "platform/host.h"

#include <string>
#include <vector>

namespace platform {

/// The headless host's picture of the window: fills and lines as pixels, texts as the characters of 80 x 25 cells.
class HeadlessScreen {
public:
    explicit HeadlessScreen(WindowLayout layout);

    /// Wipes the character of every cell whose centre it covers.
    void fill(Rect rectangle, Colour colour);
    void line(Point from, Point to, Colour colour, DashMask dashes);
    void text(Point at, std::string_view text, Colour colour);
    [[nodiscard]] SavedImage saveImage(Rect rectangle) const;
    void restoreImage(const Image& image, Point at);

    /// The 80 characters of row 1 to 25, in code page 437.
    [[nodiscard]] std::string row(int row) const;
    /// Whether a row holds this code page 437 text.
    [[nodiscard]] bool shows(std::string_view text) const;
    /// All rows without their trailing blanks, in UTF-8.
    [[nodiscard]] std::string toUtf8() const;
    [[nodiscard]] Colour colourAt(Point pixel) const;
    [[nodiscard]] Colour textColourAt(int row, int column) const;
    [[nodiscard]] Point centreOf(int row, int column) const;
    [[nodiscard]] const WindowLayout& layout() const { return layout_; }

private:
    struct Glyph {
        char character = ' ';
        Colour colour = black;
    };
    struct Snapshot;

    [[nodiscard]] std::size_t pixelCount() const;
    /// Makes the pixels, which stay light grey until something is drawn.
    void paint();
    [[nodiscard]] std::size_t pixelIndex(Point pixel) const;
    /// The index into `glyphs_`; none outside the grid.
    [[nodiscard]] std::optional<std::size_t> cellAt(Point pixel) const;

    WindowLayout layout_;
    /// Empty while all of them are light grey, as most windows of a run without a user stay.
    std::vector<std::uint8_t> pixels_;
    std::vector<Glyph> glyphs_;
};

}

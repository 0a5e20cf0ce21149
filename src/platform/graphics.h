#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// A pixel of the drawing area; (0, 0) is its top left corner.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle of pixels. All four edges belong to it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;

    [[nodiscard]] bool contains(Point point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    /// The same pixels with left <= right and top <= bottom.
    [[nodiscard]] Rect normalised() const;
    /// The pixels that lie in the area. When there are none, left > right or top > bottom.
    [[nodiscard]] Rect clippedTo(Size area) const;
};

/// An index into `colorRGB`. Only its low four bits count.
using Colour = int;

struct Rgb {
    std::uint8_t red, green, blue;
};

/// The 16 colours of the screen.
inline constexpr std::array<Rgb, 16> colorRGB{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

inline constexpr Colour black = 0;
inline constexpr Colour lightGrey = 7;
inline constexpr Colour white = 15;

/// Which of every 16 pixels of a line are drawn, highest bit first.
using DashMask = std::uint16_t;
inline constexpr DashMask solidLine = 0xFFFF;

inline constexpr int screenColumns = 80;
inline constexpr int screenRows = 25;

}

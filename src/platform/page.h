#pragma once

// Printed pages, free of any device. Lengths are points (1/72 inch) from the top left corner; everything is black.

#include <string>
#include <vector>

namespace platform {

inline constexpr float pointsPerMillimetre = 72 / 25.4f;

/// A4, upright.
inline constexpr float pageWidth = 210 * pointsPerMillimetre;
inline constexpr float pageHeight = 297 * pointsPerMillimetre;

/// Every character is this many times the font size wide.
inline constexpr float characterAdvance = 0.6f;

struct PagePoint {
    float x = 0;
    float y = 0;

    bool operator==(const PagePoint&) const = default;
};

/// One line of characters of equal width, in code page 437.
struct PageText {
    PagePoint start; ///< of the base line
    std::string text;
    float size = 10;
    bool bold = false;
    float angle = 0;   ///< radians, counter-clockwise
    float stretch = 1; ///< makes the characters so many times as tall, and no wider
};

/// Straight lines from point to point, with round ends.
struct PagePath {
    std::vector<PagePoint> points;
    float width = 0.5f;
    std::vector<float> dashes; ///< drawn and left out in turn; none for a solid line
};

struct Page {
    std::vector<PagePath> paths;
    std::vector<PageText> texts;
};

struct Document {
    std::string title;
    std::vector<Page> pages;
};

}

#pragma once

// The measures of a list's page, in points.

#include "platform/page.h"

namespace family::list_output {

struct Area {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr float right() const { return left + width; }
    [[nodiscard]] constexpr float bottom() const { return top + height; }
};

constexpr float millimetres(float length) {
    return length * platform::pointsPerMillimetre;
}

/// A typewriter's line and column, in which lists measure their pictures.
inline constexpr float lineHeight = 12;
inline constexpr float pictureColumnWidth = 7.2f;

inline constexpr int linesPerPage = 57;
/// A longer line goes on in the next.
inline constexpr int mostColumns = 80;

/// The left margin leaves room for filing.
inline constexpr Area headerArea{millimetres(25), millimetres(12), millimetres(170), millimetres(19)};
inline constexpr Area bodyArea{headerArea.left, millimetres(35), headerArea.width, linesPerPage* lineHeight};
inline constexpr float footerTop = millimetres(279);

inline constexpr float fineRule = 0.35f;
inline constexpr float strongRule = 0.8f;

inline void drawLine(platform::Page& page, platform::PagePoint from, platform::PagePoint to, float width) {
    page.paths.push_back({.points = {from, to}, .width = width});
}

inline void drawBox(platform::Page& page, const Area& box, float width) {
    page.paths.push_back({.points = {{box.left, box.top},
                                     {box.right(), box.top},
                                     {box.right(), box.bottom()},
                                     {box.left, box.bottom()},
                                     {box.left, box.top}},
                          .width = width});
}

}

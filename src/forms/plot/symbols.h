#pragma once

// Symbols that own no "$" record: they are made of lines and texts.

#include "forms/plot/graphics.h"

namespace forms {

/// Draws ground hatching below the line from `left` to `right`. The pattern runs on a little beyond `right`.
void Gragok(Graphics& graphics, Point left, Point right, Pen pen);

/// Where a dimension line lies, seen from the points that it measures. The values are the family's kinds.
enum class Dimension {
    Below = 1,
    Above = 2,
    AboveTurned = -2, ///< with a text that reads upward
    Beside = 3,       ///< vertical, with the text to its right
    Left = 4,         ///< vertical, with the text to its left
};

/// Draws a dimension line at the height or abscissa `position`. `first` is the left or the upper point.
void Graktx(Graphics& graphics, Dimension kind, Point first, Point second, float position, std::string_view text,
            Pen pen);

}

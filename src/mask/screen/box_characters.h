#pragma once

#include <vector>

namespace mask {

/// A place in a character's cell, from its top left corner. Along either axis 0 and 4 are the cell's edges, 2 is where
/// a single line runs, and 1 and 3 are where a double line runs.
struct BoxPlace {
    int x = 0;
    int y = 0;
};

struct BoxStroke {
    BoxPlace from;
    BoxPlace to;
};

/// The strokes of a box character; none for any other.
[[nodiscard]] std::vector<BoxStroke> boxStrokes(char character);

}

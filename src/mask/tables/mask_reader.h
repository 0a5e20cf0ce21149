#pragma once

#include "base/array.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mask {

constexpr int maskParameterCount = 15;
constexpr int maskLineCount = 24;

enum class ElementKind { Text = 1, Box = 2, Sketch = 3, Frames = 4, PullDown = 5, Table = 6 };

struct MaskElement {
    ElementKind kind{};
    bool staysCurrent = false;
    base::Array1<int, maskParameterCount> parameters{};
    std::vector<std::string> lines; ///< of 80 characters each
};

struct MaskDefinition {
    enum class Status { Complete, NotFound, Unreadable };

    Status status = Status::NotFound;
    std::vector<MaskElement> elements; ///< those before a fault, too
    int linesRead = 0;                 ///< of the mask, up to the fault
};

/// Finds a mask in the lines of a mask file.
MaskDefinition readMask(std::span<const std::string_view> fileLines, int number);

}

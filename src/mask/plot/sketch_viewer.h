#pragma once

#include <string_view>

namespace mask {

/// Draws the metafile `name` of the current directory into the sketch area of the screen configuration.
/// A missing sketch, configuration or font is reported in a message box and ends the program with status 1.
void drawmeta(std::string_view name);

}

#pragma once

#include <span>
#include <string>

namespace family::list_output {

/// The list output program: `[/p] [/s PROGRAM] /prj X:\PROJECT /pos POSITION`. It writes the position's PDF and shows
/// its pages, or with /p prints them. The exit status is 0 only for a list that is whole.
[[nodiscard]] int Zurn32(std::span<const std::string> arguments);

}

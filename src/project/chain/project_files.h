#pragma once

// The two small files in a project's data directory that every program reads at start-up.

#include "project/plan/plan_list.h"

#include <array>
#include <string>
#include <string_view>

namespace project {

/// LPOSN: the position that was worked on last. The dialogues offer it first.
struct LastPosition {
    int number = 1;
    PositionName name;
    base::FixedText<50> text1;
    base::FixedText<50> text2;
    ProgramCode code;

    bool operator==(const LastPosition&) const = default;
};

/// Reads the current project's LPOSN. One that is missing or damaged is replaced by the defaults.
LastPosition Llposn();

/// Writes the current project's LPOSN. False when it is write-protected; any other failure ends the program.
[[nodiscard]] bool Slposn(const LastPosition& position);

inline constexpr std::string_view projectControlName = "steuern";

/// The five lines of the control file "steuern".
struct ProjectControl {
    int pageCount = standardPageCount;
    std::array<int, 3> reserved{};
    int printValue = 1; ///< the print control's single value 3

    bool operator==(const ProjectControl&) const = default;
};

/// Reads a control file's bytes. A line that is missing or no number, and a page count below 1, gives the default.
ProjectControl Lsteun(std::string_view bytes);

/// Makes a control file's bytes.
std::string Ssteun(const ProjectControl& control);

}

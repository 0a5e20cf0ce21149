#pragma once

#include "mask/screen/colours.h"

#include <array>
#include <string>

namespace mask {

/// "bconf" as the program holds it; configuration.h reads and writes it.
struct Configuration {
    static constexpr int lineCount = 35;
    static constexpr int parameterCount = 100;

    std::array<std::string, lineCount> lines;
    std::array<int, parameterCount> parameters{}; ///< a real is held as its bits
    std::array<Colour, settingCount> settings{};
    /// Open `HeldConfiguration` scopes; while there is one, the lines reach the file only when the last one ends.
    int holders = 0;
    /// The lines differ from the file by a save that was held back.
    bool savePending = false;
};

}

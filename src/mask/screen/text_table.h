#pragma once

#include <string>
#include <vector>

namespace mask {

/// The numbered texts of the masks built in code: those of the program's text files, followed by those that the
/// program has made itself. Text 1 is the first.
struct TextTable {
    std::vector<std::string> texts;
    int fileCount = 0;
};

}

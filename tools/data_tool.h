#pragma once

// What the converters share: reading a UTF-8 source as code page 437, and errors that name file and line.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct SourceLine {
    std::string text; ///< In code page 437.
    std::string file;
    int number = 0;

    /// Stops the build with "file:line: reason".
    [[noreturn]] void fail(std::string_view reason) const;
};

/// What a converter is given: the lines of all its sources in turn, and the paths of the files to write.
struct Job {
    std::vector<SourceLine> lines;
    std::vector<std::string> outputs;
};

/// The lines of a UTF-8 text. The control pictures (U+2400 to U+241F) stand for the control characters.
std::vector<SourceLine> sourceLines(std::string_view utf8, const std::string& file);

void writeOutput(const std::string& path, std::string_view bytes);

/// The main function of a converter, which is called as `tool OUTPUT... -- SOURCE...`.
int runConverter(int argc, char** argv, void (*convert)(const Job&));

}

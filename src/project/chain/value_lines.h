#pragma once

// Text files that hold one value on each line, as all hand-over files do.

#include "base/fixed_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace project {

class LineWriter {
public:
    /// A line feed within the text would shift all later lines, and is written as a blank.
    LineWriter& text(std::string_view line);

    /// Writes a number line: 14 columns, with a number of up to five digits at the left.
    LineWriter& Sstint(int value);
    LineWriter& real(float value);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// From the first line that is missing or unreadable on, every target is left as it is.
class LineReader {
public:
    /// `bytes` must outlive the reader.
    explicit LineReader(std::string_view bytes);

    template <int N>
    LineReader& text(base::FixedText<N>& target) {
        if (const std::string_view* line = next())
            target = *line;
        return *this;
    }

    /// Reads a number line.
    LineReader& Lstint(int& target);
    LineReader& real(float& target);
    LineReader& skip(int lines = 1);

    bool failed() const { return failed_; }

private:
    const std::string_view* next();

    std::vector<std::string_view> lines_;
    std::size_t taken_ = 0;
    bool failed_ = false;
};

}

/*
 * Turns values into lines of text and back, in chained calls. The reader takes its lines in order
 * with one counter, and its failure flag stays set once it is set, so one look at the flag after
 * the last call covers the whole chain.
 */
#include "project/chain/value_lines.h"

#include "base/format.h"

#include <algorithm>

namespace project {
namespace {

constexpr int numberLineWidth = 14;

}

LineWriter& LineWriter::text(std::string_view line) {
    std::ranges::replace_copy(line, std::back_inserter(bytes_), '\n', ' ');
    bytes_ += '\n';
    return *this;
}

LineWriter& LineWriter::Sstint(int value) {
    constexpr int largestLeftAligned = 99999;
    const std::string digits = value > largestLeftAligned ? base::formatInteger(value, 10) : std::to_string(value);
    return text(base::padded(digits, numberLineWidth));
}

LineWriter& LineWriter::real(float value) {
    return text(base::padded(base::format("(F7.3)", value), numberLineWidth));
}

LineReader::LineReader(std::string_view bytes) : lines_(base::splitLines(bytes)) {}

LineReader& LineReader::Lstint(int& target) {
    if (const std::string_view* line = next())
        failed_ = !base::scan("(I14)", *line, target);
    return *this;
}

LineReader& LineReader::real(float& target) {
    if (const std::string_view* line = next())
        failed_ = !base::scan("(F7.3)", *line, target);
    return *this;
}

LineReader& LineReader::skip(int lines) {
    for (int line = 0; line < lines; ++line)
        next();
    return *this;
}

const std::string_view* LineReader::next() {
    // The counter is compared before it serves as an index, so reading past the end sets the flag.
    failed_ = failed_ || taken_ == lines_.size();
    return failed_ ? nullptr : &lines_[taken_++];
}

}

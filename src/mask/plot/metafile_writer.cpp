#include "mask/plot/metafile.h"

#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace mask::meta {
namespace {

/// Right-aligned in two columns; the codes from 100 up need a third.
void appendOpcodeLine(std::string& file, int code) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    if (end - digits < 2)
        file += ' ';
    file.append(digits, static_cast<std::size_t>(end - digits)).push_back('\n');
}

// Each record's parameters are appended to the file where they go: a picture holds thousands of points.

void appendParameters(std::string& file, const Size& size) {
    appendMcreal(file, std::array{size.width, size.height});
}

void appendParameters(std::string& file, const Window& window) {
    appendMcreal(file, std::array{window.area.left, window.area.right, window.area.bottom, window.area.top});
}

template <int code>
void appendParameters(std::string& file, const PointRecord<code>& record) {
    appendMcreal(file, std::array{record.point.x, record.point.y});
}

template <int code>
void appendParameters(std::string& file, const IntegerRecord<code>& record) {
    file += base::formatInteger(record.value, 2);
}

/// A count of three digits or a line end inside the text would put a reader out of step.
void appendParameters(std::string& file, const Text& text) {
    file += base::formatInteger(std::min(text.count, static_cast<int>(longestText)), 2);
    file += '\n';
    const std::size_t start = file.size();
    file.append(text.line, 0, longestText);
    std::replace_if(
        file.begin() + static_cast<std::ptrdiff_t>(start), file.end(), [](char c) { return c == '\n' || c == '\r'; },
        ' ');
}

void appendParameters(std::string& file, const TextStyle& style) {
    appendMcreal(file, std::array{style.width, style.height, style.angle});
}

void appendParameters(std::string& file, const Arc& arc) {
    appendMcreal(file, std::array{arc.chordDegrees, arc.centre.x, arc.centre.y, arc.radiusX, arc.radiusY, arc.start,
                                  arc.sweep, arc.rotationDegrees});
}

void appendParameters(std::string& file, const FixedScale& fixed) {
    appendMcreal(file, std::array{fixed.scale});
}

}

std::string encode(std::span<const Record> records) {
    std::string file = "ANFANG METAFILE\n0 0\n";
    // Most records are a point, of about twenty characters.
    constexpr std::size_t usualRecord = 24;
    file.reserve(file.size() + usualRecord * records.size());
    for (const Record& record : records) {
        std::visit(
            [&file](const auto& r) {
                appendOpcodeLine(file, r.code);
                appendParameters(file, r);
                file.push_back('\n');
            },
            record);
    }
    return file;
}

}

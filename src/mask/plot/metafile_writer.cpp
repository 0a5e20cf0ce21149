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

std::string parameters(const Size& size) {
    return Mcreal(std::array{size.width, size.height});
}

std::string parameters(const Window& window) {
    return Mcreal(std::array{window.area.left, window.area.right, window.area.bottom, window.area.top});
}

template <int code>
std::string parameters(const PointRecord<code>& record) {
    return Mcreal(std::array{record.point.x, record.point.y});
}

template <int code>
std::string parameters(const IntegerRecord<code>& record) {
    return base::formatInteger(record.value, 2);
}

/// A count of three digits or a line end inside the text would put a reader out of step.
std::string parameters(const Text& text) {
    std::string line = text.line.substr(0, longestText);
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return base::formatInteger(std::min(text.count, static_cast<int>(longestText)), 2) + '\n' + line;
}

std::string parameters(const TextStyle& style) {
    return Mcreal(std::array{style.width, style.height, style.angle});
}

std::string parameters(const Arc& arc) {
    return Mcreal(std::array{arc.chordDegrees, arc.centre.x, arc.centre.y, arc.radiusX, arc.radiusY, arc.start,
                             arc.sweep, arc.rotationDegrees});
}

std::string parameters(const FixedScale& fixed) {
    return Mcreal(std::array{fixed.scale});
}

}

std::string encode(std::span<const Record> records) {
    std::string file = "ANFANG METAFILE\n0 0\n";
    // A picture holds thousands of records: each is appended where it goes.
    for (const Record& record : records) {
        std::visit(
            [&file](const auto& r) {
                appendOpcodeLine(file, r.code);
                file.append(parameters(r)).push_back('\n');
            },
            record);
    }
    return file;
}

}

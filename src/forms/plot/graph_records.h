/*
 * Turns sketch records into print file lines and back. Each record supplies a tag, a layout and
 * fields(), a tuple of references to its members; toLine reads the members through it and fromLine
 * fills them through it. Both try the plain field routines first and fall back on the general
 * formatter with the same layout. The order and types in fields() must therefore match the layout
 * exactly, whatever the order of the members.
 */
#pragma once

// The "$" records by which a sketch travels through a print file: lines of 72 columns, a tag and fixed fields.
// Each record names its layout once; `fields` serves for writing and for reading.

#include "base/format.h"
#include "forms/plot/geometry.h"
#include "forms/plot/plain_fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace forms::record {

inline constexpr int lineLength = 72;
inline constexpr std::string_view blockStart = "$GRAPH";
inline constexpr std::string_view blockEnd = "$PLOTE";
inline constexpr int mostCorners = 100;

struct Open {
    static constexpr std::string_view tag = "$PLOTA", layout = "2I6";
    int rows = 0, column = 0;
    auto fields() { return std::tie(rows, column); }
};

struct Scale {
    static constexpr std::string_view tag = "$SCALE", layout = "4E15.8";
    Window world;
    auto fields() { return std::tie(world.left, world.right, world.bottom, world.top); }
};

struct FittedScale : Scale {
    // Hides only the tag; layout and fields() come from Scale. The templates look up Record::tag,
    // so the type passed to them decides which tag is written or expected.
    static constexpr std::string_view tag = "$MSTAB";
};

struct LineWidth {
    static constexpr std::string_view tag = "$PENNR", layout = "I6";
    int width = 0;
    auto fields() { return std::tie(width); }
};

struct Move {
    // Tags fill six columns, so the fields start in the seventh. The trailing blank also tells
    // "$PLOT " from "$PLOTA" and "$TEXT " from "$TEXTI" when fromLine compares the start of a
    // line.
    static constexpr std::string_view tag = "$MOVE ", layout = "2E15.8";
    Point to;
    auto fields() { return std::tie(to.x, to.y); }
};

struct Line {
    // Tag and fields take 6 + 15 + 15 + 6 = 42 columns, with the pen in columns 37 to 42; toLine
    // pads the rest.
    static constexpr std::string_view tag = "$PLOT ", layout = "2E15.8,I6";
    Point to;
    int pen = 0;
    auto fields() { return std::tie(to.x, to.y, pen); }
};

struct Dot : Line {
    static constexpr std::string_view tag = "$POINT";
};

struct BrokenLine {
    static constexpr std::string_view tag = "$PLSS ", layout = "2E15.8,2I6";
    Point to;
    int style = 0, pen = 0;
    auto fields() { return std::tie(to.x, to.y, style, pen); }
};

struct Circle {
    static constexpr std::string_view tag = "$CIRCL", layout = "3E15.8,3I6";
    Point centre;
    float radius = 0;
    int pen = 0, fillPen = 0, fillStyle = 0;
    auto fields() { return std::tie(centre.x, centre.y, radius, pen, fillPen, fillStyle); }
};

/// Followed by its corners.
struct Polygon {
    static constexpr std::string_view tag = "$POLYF", layout = "4I6";
    int corners = 0, pen = 0, fillPen = 0, fillStyle = 0;
    auto fields() { return std::tie(corners, pen, fillPen, fillStyle); }
};

struct Corner : Move {
    // Each line starts with an empty tag, so fromLine accepts any line whose two numbers can be
    // read. The reader has to know from the preceding Polygon that corners are due.
    static constexpr std::string_view tag = "";
};

/// Where a text starts. Only the position that `mode` names is set.
struct Anchor {
    // Both positions have their columns in the record whatever the mode, so a reader must look at
    // `mode` before using either.
    static constexpr int pixelMode = 1, worldMode = 2;
    Point world;
    int x = 0, y = 0, mode = worldMode;
    auto fields() { return std::tie(world.x, world.y, x, y, mode); }
};

/// Followed by a line that holds the text.
struct Text {
    static constexpr std::string_view tag = "$TEXT ", layout = "2F10.3,7I6";
    Anchor at;
    int pen = 0, direction = 0, length = 0, spare = 1;
    // The anchor supplies two reals and three integers, and the four values here complete the 7I6.
    // `spare` stands between pen and direction, unlike in the member list.
    auto fields() { return std::tuple_cat(at.fields(), std::tie(pen, spare, direction, length)); }
};

struct NumberedText {
    static constexpr std::string_view tag = "$TEXTI", layout = "2F10.3,7I6";
    Anchor at;
    int number = 0, pen = 0, direction = 0, spare = 1;
    auto fields() { return std::tuple_cat(at.fields(), std::tie(number, pen, spare, direction)); }
};

struct Mark {
    static constexpr std::string_view tag = "$MTEXT", layout = "5I6";
    int x = 0, y = 0, pen = 0, direction = 0, spare = 1;
    auto fields() { return std::tie(x, y, pen, spare, direction); }
};

struct Bar {
    static constexpr std::string_view tag = "$MBALK", layout = "2I5,2F12.5,3I5";
    int x = 0, y = 0;
    float value = 0, length = 0;
    int unit = 0, title = 0, pen = 0;
    auto fields() { return std::tie(x, y, value, length, unit, title, pen); }
};

/// The layout's fields, read once.
template <typename Record>
const std::vector<PlainField>& plainFieldsOf() {
    // One list for each record type, built at the first call; the returned reference stays valid
    // until the program ends.
    static const std::vector<PlainField> fields = plainFieldsOf(Record::layout);
    return fields;
}

template <typename Record>
std::string toLine(Record record) {
    // An empty result means the plain writer has declined these values, and the general formatter
    // takes over. It needs the layout in brackets, so "2I6" becomes "(2I6)".
    if (std::optional<std::string> fields = writePlainFields(plainFieldsOf<Record>(), record.fields()))
        return base::padded(base::concat(Record::tag, *fields), lineLength);
    const auto write = [](const auto&... field) {
        return base::format(base::concat('(', Record::layout, ')'), field...);
    };
    return base::padded(base::concat(Record::tag, std::apply(write, record.fields())), lineLength);
}

/// Nothing for a line with another tag, or with a field that cannot be read.
template <typename Record>
std::optional<Record> fromLine(std::string_view line) {
    if (!line.starts_with(Record::tag))
        return std::nullopt;
    line.remove_prefix(Record::tag.size());
    if (Record plain; readPlainFields(plainFieldsOf<Record>(), line, plain.fields()))
        return plain;
    const auto read = [line](auto&... field) {
        return base::scan(base::concat('(', Record::layout, ')'), line, field...);
    };
    // The second attempt starts from a fresh record, so nothing that the failed one put into
    // `plain` can show up in the result.
    Record record;
    return std::apply(read, record.fields()) ? std::optional(record) : std::nullopt;
}

}

#pragma once

#include "mask/plot/geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The text metafile, the picture format of lists and sketches: two head lines, then records of an opcode line and a
/// parameter line. A reader starts with pen 1, a solid line and black.
namespace mask::meta {

/// Record 1 and the text sizes hold lengths divided by this.
inline constexpr float unitFactor = 2.54f;

/// A text's count has two columns.
inline constexpr std::size_t longestText = 99;

/// The size of the picture on paper, in millimetres divided by `unitFactor`.
struct Size {
    static constexpr int code = 1;
    float width = 0;
    float height = 0;
};

/// The part of the page that the picture shows.
struct Window {
    static constexpr int code = 2;
    PlotWindow area;
};

/// A record whose parameters are one point or one offset, in page units.
template <int opcode>
struct PointRecord {
    static constexpr int code = opcode;
    PlotPoint point;
};

/// Added by the screen reader to every later absolute position.
using Origin = PointRecord<3>;
using MoveTo = PointRecord<4>;
using LineBy = PointRecord<5>;
using LineTo = PointRecord<6>;
using MoveBy = PointRecord<7>;
/// The end of the picture. Nothing after it is read.
using End = PointRecord<10>;
using DotAt = PointRecord<11>;
using DotBy = PointRecord<12>;

/// A text whose base line starts at the current point.
struct Text {
    static constexpr int code = 8;
    int count = 0;
    std::string line;

    /// The first `count` characters of the line.
    [[nodiscard]] std::string_view counted() const;
};

/// Character size and direction. Under `ScaleMode` 1 the plot layer has multiplied the sizes by the larger extent of
/// the window / 25.4, and a character of size 1 is meant to take 2.54 page units.
struct TextStyle {
    static constexpr int code = 9;
    float width = 0;
    float height = 0;
    float angle = 0;
};

/// A record whose parameter is one integer.
template <int opcode>
struct IntegerRecord {
    static constexpr int code = opcode;
    int value = 0;
};

/// See `penWidth`.
using Pen = IntegerRecord<13>;
/// See `dashPattern`.
using LineType = IntegerRecord<14>;
/// 1: character sizes grow and shrink with the picture; 0: they do not.
using ScaleMode = IntegerRecord<91>;
/// A palette index, 1 to 15.
using Colour = IntegerRecord<140>;

/// An arc of an ellipse. It leaves the current point alone.
struct Arc {
    static constexpr int code = 15;
    float chordDegrees = 0; ///< 0 or less: 10 degrees
    PlotPoint centre;
    float radiusX = 0;
    float radiusY = 0;
    float start = 0; ///< radians from the ellipse's own x axis
    float sweep = 0; ///< radians, counter-clockwise
    float rotationDegrees = 0;
};

/// The smallest reduction with which the screen reader may show this and every later sketch.
struct FixedScale {
    static constexpr int code = 100;
    float scale = 0;
};

using Record = std::variant<Size, Window, Origin, MoveTo, LineBy, LineTo, MoveBy, Text, TextStyle, End, DotAt, DotBy,
                            Pen, LineType, Arc, ScaleMode, FixedScale, Colour>;

/// The readers keep step differently in two odd places. `Screen` passes over three lines after opcode 0 and always
/// reads a text's line; `Device` passes over two, and takes a text count of 0 as damage with no line following.
enum class Reader { Screen, Device };

struct Metafile {
    std::vector<Record> records; ///< every number in them is finite
    bool damaged = false;        ///< a line was missing, or a record was left out because it could not be read
};

/// Reads a metafile with either line end. Records of unknown codes are passed over.
[[nodiscard]] Metafile parse(std::string_view bytes, Reader reader = Reader::Device);

/// The whole file for these records.
[[nodiscard]] std::string encode(std::span<const Record> records);

/// A parameter line: seven significant digits each, without needless zeros, one blank between.
[[nodiscard]] std::string Mcreal(std::span<const float> values);
/// The same, appended to `text`.
void appendMcreal(std::string& text, std::span<const float> values);

/// The width of a pen's line in millimetres.
[[nodiscard]] float penWidth(int pen);

/// Sixteen steps along a line of this type, highest bit first; a set bit is drawn.
[[nodiscard]] std::uint16_t dashPattern(int lineType);
inline constexpr std::uint16_t solidPattern = 0xFFFF;

/// The corners of the chords that stand for `arc`, from its start to its end.
[[nodiscard]] std::vector<PlotPoint> chordPoints(const Arc& arc);

}

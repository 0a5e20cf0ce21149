#pragma once

#include "mask/plot/metafile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <span>
#include <vector>

namespace mask {

inline void PrintTo(PlotPoint point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(PlotSegment line, std::ostream* out) {
    PrintTo(line.from, out);
    *out << " to ";
    PrintTo(line.to, out);
}

inline bool isNear(PlotPoint a, PlotPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y) < 2e-3;
}

MATCHER_P2(IsAt, x, y, "") {
    return isNear(arg, {static_cast<float>(x), static_cast<float>(y)});
}

/// What a reader would put on the page for some records, whichever records say it.
class Drawn {
public:
    struct Label {
        std::string text;
        PlotPoint at;
        float angle = 0;
        PlotPoint cell{meta::unitFactor, meta::unitFactor}; ///< a character's width and height on the page
        int firstInk = 0;                                   ///< blanks before the first character
        int inkLength = 0;                                  ///< characters from the first to the last that is not blank

        /// The corners of the area that its characters take, widened by `margin` on every side: bottom left, bottom
        /// right, top right, top left.
        [[nodiscard]] std::array<PlotPoint, 4> corners(float margin = 0) const {
            const PlotPoint start = at + turned({cell.x * static_cast<float>(firstInk) - margin, -margin}, angle);
            const PlotPoint along = turned({cell.x * static_cast<float>(inkLength) + 2 * margin, 0}, angle);
            const PlotPoint up = turned({0, cell.y + 2 * margin}, angle);
            return {start, start + along, start + along + up, start + up};
        }
    };

    explicit Drawn(std::span<const meta::Record> records) {
        for (const meta::Record& record : records)
            std::visit([this](const auto& kind) { take(kind); }, record);
    }

    /// In either direction.
    [[nodiscard]] bool hasLine(PlotPoint a, PlotPoint b) const {
        return std::ranges::any_of(lines, [&](PlotSegment line) {
            return (isNear(line.from, a) && isNear(line.to, b)) || (isNear(line.from, b) && isNear(line.to, a));
        });
    }

    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Label& label : labels)
            all.push_back(label.text);
        return all;
    }

    /// The first with this text.
    [[nodiscard]] Label label(std::string_view text) const {
        const auto found = std::ranges::find(labels, text, &Label::text);
        EXPECT_NE(found, labels.end()) << text;
        return found == labels.end() ? Label{} : *found;
    }

    /// The pairs of labels whose character cells come nearer to one another than `clearance` of a character, where a
    /// descender or the printed glyph's height would make them touch.
    [[nodiscard]] std::vector<std::pair<Label, Label>> overlappingLabels(float clearance = 0.05f) const {
        std::vector<std::pair<Label, Label>> pairs;
        for (auto first = labels.begin(); first != labels.end(); ++first) {
            for (auto second = std::next(first); second != labels.end(); ++second) {
                // A text written again over itself, as an emphasis is, covers nothing else.
                const bool again = first->text == second->text && isNear(first->at, second->at);
                if (first->inkLength > 0 && second->inkLength > 0 && !again && !continues(*first, *second) &&
                    !continues(*second, *first) && cover(*first, *second, clearance))
                    pairs.emplace_back(*first, *second);
            }
        }
        return pairs;
    }

    /// The labels whose inked character cells a line of `strokes` passes through; a line that only touches a cell's
    /// edge leaves it legible.
    [[nodiscard]] std::vector<std::pair<Label, PlotSegment>>
    labelsCrossedBy(std::span<const PlotSegment> strokes) const {
        std::vector<std::pair<Label, PlotSegment>> crossed;
        for (const Label& label : labels) {
            for (const PlotSegment stroke : strokes) {
                if (label.inkLength > 0 && crosses(label, stroke))
                    crossed.emplace_back(label, stroke);
            }
        }
        return crossed;
    }

    std::vector<PlotSegment> lines; ///< without those of no length
    std::vector<Label> labels;
    std::vector<meta::Arc> arcs;
    /// The lines and the chords of the arcs drawn with the widest pen, solid, as the edges of the concrete are.
    std::vector<PlotSegment> outlines;

private:
    void take(const meta::MoveTo& move) { at_ = move.point; }
    void take(const meta::MoveBy& move) { at_ = at_ + move.point; }
    void take(const meta::LineBy& line) { take(meta::LineTo{at_ + line.point}); }
    void take(const meta::LineTo& line) {
        if (!isNear(at_, line.point)) {
            lines.push_back({at_, line.point});
            if (drawsOutline())
                outlines.push_back(lines.back());
        }
        at_ = line.point;
    }
    void take(const meta::Pen& pen) { pen_ = pen.value; }
    void take(const meta::LineType& type) { lineType_ = type.value; }
    void take(const meta::Window& window) { window_ = window.area; }
    void take(const meta::ScaleMode& mode) {
        constexpr float millimetresPerInch = 25.4f;
        sizeFactor_ = mode.value != 0 ? std::max(window_.width(), window_.height()) / millimetresPerInch : 1;
    }
    /// As the page shows it.
    void take(const meta::TextStyle& style) {
        const auto extentOf = [this](float size) {
            return std::clamp(size / sizeFactor_, 0.1f, 10.0f) * meta::unitFactor;
        };
        angle_ = style.angle;
        cell_ = {extentOf(style.width), extentOf(style.height)};
    }
    void take(const meta::Text& text) {
        const std::string_view shown = text.counted();
        const std::size_t first = shown.find_first_not_of(' ');
        const int firstInk = first == std::string_view::npos ? 0 : static_cast<int>(first);
        const int inkLength =
            first == std::string_view::npos ? 0 : static_cast<int>(shown.find_last_not_of(' ') - first + 1);
        labels.push_back({text.line, at_, angle_, cell_, firstInk, inkLength});
    }
    void take(const meta::Arc& arc) {
        arcs.push_back(arc);
        const std::vector<PlotPoint> chords = meta::chordPoints(arc);
        for (std::size_t next = 1; drawsOutline() && next < chords.size(); ++next)
            outlines.push_back({chords[next - 1], chords[next]});
    }
    void take(const auto&) {}

    /// Whether `next` goes on where `label` ends, raised by at most a character, as a raised digit does.
    static bool continues(const Label& label, const Label& next) {
        const PlotPoint end = label.at + turned({label.cell.x * static_cast<float>(label.text.size()), 0}, label.angle);
        const PlotPoint offset = turned(next.at - end, -label.angle);
        return next.angle == label.angle && std::abs(offset.x) < 1e-2f && offset.y >= 0 && offset.y <= label.cell.y;
    }

    bool drawsOutline() const {
        constexpr int widestPen = 4;
        return pen_ == widestPen && lineType_ == 1;
    }

    /// Clips the line, in the frame of the label's characters, to their cells shrunk by a thousandth of a character.
    static bool crosses(const Label& label, PlotSegment stroke) {
        const float length = label.cell.x * static_cast<float>(label.inkLength);
        const PlotPoint start = label.at + turned({label.cell.x * static_cast<float>(label.firstInk), 0}, label.angle);
        const PlotPoint from = turned(stroke.from - start, -label.angle);
        const PlotPoint along = turned(stroke.to - start, -label.angle) - from;
        const float inset = 1e-3f * label.cell.x;
        float enter = 0;
        float leave = 1;
        const auto clip = [&](float origin, float delta, float low, float high) {
            if (delta == 0)
                return origin > low && origin < high;
            const float first = (low - origin) / delta;
            const float second = (high - origin) / delta;
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
            return enter < leave;
        };
        return clip(from.x, along.x, inset, length - inset) && clip(from.y, along.y, inset, label.cell.y - inset);
    }

    /// Whether no axis of either rectangle separates them, each grown by `clearance` of its smaller cell side.
    static bool cover(const Label& a, const Label& b, float clearance) {
        const auto grown = [clearance](const Label& label) {
            return label.corners(clearance * std::min(label.cell.x, label.cell.y));
        };
        const std::array<PlotPoint, 4> first = grown(a);
        const std::array<PlotPoint, 4> second = grown(b);
        const auto separates = [&](PlotPoint axis) {
            const auto range = [axis](const std::array<PlotPoint, 4>& corners) {
                float low = INFINITY;
                float high = -INFINITY;
                for (const PlotPoint corner : corners) {
                    const float along = corner.x * axis.x + corner.y * axis.y;
                    low = std::min(low, along);
                    high = std::max(high, along);
                }
                return std::pair(low, high);
            };
            const auto [lowA, highA] = range(first);
            const auto [lowB, highB] = range(second);
            return highA <= lowB || highB <= lowA;
        };
        for (const std::array<PlotPoint, 4>* corners : {&first, &second}) {
            for (int side = 0; side < 2; ++side) {
                const PlotPoint edge = (*corners)[side + 1] - (*corners)[side];
                if ((edge.x != 0 || edge.y != 0) && separates({-edge.y, edge.x}))
                    return false;
            }
        }
        return true;
    }

    PlotPoint at_;
    int pen_ = 1;
    int lineType_ = 1;
    float angle_ = 0;
    PlotWindow window_;
    float sizeFactor_ = 1;
    PlotPoint cell_{meta::unitFactor, meta::unitFactor};
};

inline void PrintTo(const Drawn::Label& label, std::ostream* out) {
    *out << '"' << label.text << "\" at ";
    PrintTo(label.at, out);
}

}

#pragma once

#include "mask/plot/metafile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace mask {

inline void PrintTo(PlotPoint point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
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

    std::vector<PlotSegment> lines; ///< without those of no length
    std::vector<Label> labels;
    std::vector<meta::Arc> arcs;

private:
    void take(const meta::MoveTo& move) { at_ = move.point; }
    void take(const meta::MoveBy& move) { at_ = at_ + move.point; }
    void take(const meta::LineBy& line) { take(meta::LineTo{at_ + line.point}); }
    void take(const meta::LineTo& line) {
        if (!isNear(at_, line.point))
            lines.push_back({at_, line.point});
        at_ = line.point;
    }
    void take(const meta::TextStyle& style) { angle_ = style.angle; }
    void take(const meta::Text& text) { labels.push_back({text.line, at_, angle_}); }
    void take(const meta::Arc& arc) { arcs.push_back(arc); }
    void take(const auto&) {}

    PlotPoint at_;
    float angle_ = 0;
};

}

#include "beam/results/extreme_labels.h"

#include "base/text.h"
#include "mask/plot/segment_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace beam {
namespace {

using forms::Point;
using forms::Window;

/// Finds each number a place beside its peak at which it can be read.
class LabelPlaces {
public:
    /// `textHeight` is that of the written characters, in world units.
    LabelPlaces(const Window& world, float textHeight)
        : world_(world), characterWidth_(characterWidthIn(world)),
          lineHeight_(std::max(world.height() / 40, 1.15f * textHeight)), lowest_(world.top), highest_(world.bottom) {}

    void occupy(const Window& text) { taken_.push_back(text); }

    void keepClearOf(Point from, Point to) {
        lines_.add({from, to});
        lowest_ = std::min({lowest_, from.y, to.y});
        highest_ = std::max({highest_, from.y, to.y});
    }

    /// Where the number starts: at the nearest of the places that no other number has and that the fewest lines cross.
    /// Nothing when all are taken.
    std::optional<Point> take(const CurvePoint& peak, int length) {
        std::vector<Window> free = placesAround(peak, length);
        std::erase_if(free, [this](const Window& place) { return !isInside(place) || isTaken(place); });
        if (free.empty())
            return std::nullopt;
        const auto clearest =
            std::ranges::min_element(free, {}, [this](const Window& place) { return crossings(place); });
        const Window& place = taken_.emplace_back(*clearest);
        return Point{place.left, place.bottom};
    }

private:
    /// Away from the zero line, and on each level in the middle, to the right and to the left. Where a title leaves no
    /// room for these, beside the peak on the side of the zero line.
    std::vector<Window> placesAround(const CurvePoint& peak, int length) const {
        constexpr int levels = 3;
        const float width = length * characterWidth_;
        const float gap = characterWidth_ / 2;
        const float outer = peak.value > 0 ? peak.y + lineHeight_ / 4 : peak.y - 1.25f * lineHeight_;
        const float inner = peak.value > 0 ? peak.y - 1.25f * lineHeight_ : peak.y + lineHeight_ / 4;
        std::vector<Window> places;
        const auto add = [&](float y, std::initializer_list<float> starts) {
            for (const float x : starts)
                places.push_back({x, x + width, y, y + 0.95f * lineHeight_});
        };
        for (int level = 0; level < levels; ++level)
            add(outer + level * std::copysign(lineHeight_, peak.value),
                {peak.x - width / 2, peak.x + gap, peak.x - width - gap});
        for (int level = 0; level < levels; ++level)
            add(inner - level * std::copysign(lineHeight_, peak.value), {peak.x + gap, peak.x - width - gap});
        return places;
    }

    /// Further out lie the scales, the titles and the legend.
    bool isInside(const Window& place) const {
        const float room = 1.5f * lineHeight_;
        return place.left > world_.left / 3 && place.right < world_.right && place.bottom > lowest_ - room &&
               place.top < highest_ + room;
    }

    bool isTaken(const Window& place) const {
        return std::ranges::any_of(taken_, [&](const Window& other) {
            return place.left < other.right + characterWidth_ && other.left < place.right + characterWidth_ &&
                   place.bottom < other.top && other.bottom < place.top;
        });
    }

    std::ptrdiff_t crossings(const Window& place) { return lines_.crossings(place); }

    Window world_;
    float characterWidth_;
    float lineHeight_;
    float lowest_;
    float highest_;
    mask::SegmentGrid lines_;
    std::vector<Window> taken_;
};

}

float characterWidthIn(const forms::Window& world) {
    return world.width() / 85;
}

void Ppbex1(std::vector<CurvePoint>& peaks, std::span<const CurvePoint> curve, float threshold) {
    enum class Trend { Level, Rising, Falling };
    Trend trend = Trend::Level;
    // On a flat crest the last point before the turn is not the extreme that the tables list.
    CurvePoint crest = curve.front();
    peaks.push_back(curve.front());
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const float rise = curve[i].y - curve[i - 1].y;
        if (std::abs(rise) > threshold) {
            const Trend next = rise > 0 ? Trend::Rising : Trend::Falling;
            if (trend != Trend::Level && next != trend)
                peaks.push_back(crest);
            trend = next;
            crest = curve[i];
        } else if (trend == Trend::Rising ? curve[i].y >= crest.y : curve[i].y <= crest.y) {
            crest = curve[i];
        }
    }
    peaks.push_back(curve.back());
}

std::vector<CurvePoint> labelledPeaks(std::vector<CurvePoint> peaks) {
    constexpr float leastLabelled = 0.05f;
    std::erase_if(peaks, [](const CurvePoint& peak) { return std::abs(peak.value) < leastLabelled; });
    std::ranges::sort(peaks, {},
                      [](const CurvePoint& peak) { return std::tuple(peak.x, peak.value > 0, -std::abs(peak.value)); });
    const auto inner =
        std::ranges::unique(peaks, {}, [](const CurvePoint& peak) { return std::pair(peak.x, peak.value > 0); });
    peaks.erase(inner.begin(), inner.end());
    return peaks;
}

void Ppbex2(forms::Graphics& graphics, std::span<const Curve> curves, float threshold, float zeroY,
            const std::function<std::string(float value)>& numberOf, forms::Pen pen,
            std::span<const forms::Window> written) {
    // The characters are 1.3 x 2.54 page units high; a low picture has fewer world units to a page unit.
    constexpr float textHeightOnPage = 1.3f * 2.54f;
    const Window& world = graphics.world();
    const float pagePerWorld = (graphics.Grafby(world.top) - graphics.Grafby(world.bottom)) / world.height();
    std::vector<CurvePoint> peaks;
    LabelPlaces places(world, textHeightOnPage / pagePerWorld);
    for (const Window& text : written)
        places.occupy(text);
    for (const Curve& curve : curves) {
        Ppbex1(peaks, curve, threshold);
        for (std::size_t i = 1; i < curve.size(); ++i)
            places.keepClearOf({curve[i - 1].x, curve[i - 1].y}, {curve[i].x, curve[i].y});
    }
    peaks = labelledPeaks(std::move(peaks));
    for (const CurvePoint& peak : peaks) {
        graphics.Gramov({peak.x, zeroY});
        graphics.Grapss({peak.x, peak.y}, forms::LineStyle::Dashed, pen);
        places.keepClearOf({peak.x, zeroY}, {peak.x, peak.y});
    }
    // The largest values have the first choice of a place.
    std::ranges::stable_sort(peaks, std::greater(), [](const CurvePoint& peak) { return std::abs(peak.value); });
    for (const CurvePoint& peak : peaks) {
        const std::string number = numberOf(peak.value);
        if (const std::optional<Point> start = places.take(peak, base::length(number)))
            graphics.Gratxt(*start, number, pen);
    }
}

}

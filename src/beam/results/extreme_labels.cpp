#include "beam/results/extreme_labels.h"

#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace beam {

void Ppbex1(std::vector<CurvePoint>& peaks, std::span<const CurvePoint> curve, float threshold) {
    enum class Trend { Level, Rising, Falling };
    Trend trend = Trend::Level;
    peaks.push_back(curve.front());
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const float rise = curve[i].y - curve[i - 1].y;
        if (std::abs(rise) <= threshold)
            continue;
        const Trend next = rise > 0 ? Trend::Rising : Trend::Falling;
        if (trend != Trend::Level && next != trend)
            peaks.push_back(curve[i - 1]);
        trend = next;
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

void Ppbex2(forms::Graphics& graphics, std::vector<CurvePoint> peaks, float zeroY,
            const std::function<std::string(float value)>& numberOf, forms::Pen pen) {
    const forms::Window& world = graphics.world();
    const float characterWidth = world.width() / 100;
    const float lineHeight = world.height() / 40;

    std::vector<forms::Point> taken;
    for (const CurvePoint& peak : labelledPeaks(std::move(peaks))) {
        graphics.Gramov({peak.x, zeroY});
        graphics.Grapss({peak.x, peak.y}, forms::LineStyle::Dashed, pen);

        const std::string number = numberOf(peak.value);
        const int length = base::length(number);
        float y = peak.value > 0 ? peak.y + lineHeight / 4 : peak.y - lineHeight;
        for (const forms::Point& other : taken) {
            if (std::abs(other.x - peak.x) < length * characterWidth && std::abs(other.y - y) < lineHeight)
                y += std::copysign(lineHeight, peak.value);
        }
        taken.push_back({peak.x, y});
        if (y > world.bottom && y + lineHeight < world.top)
            graphics.Gratxt(forms::Point{peak.x - characterWidth / 2 * (length - 2), y}, number, pen);
    }
}

}

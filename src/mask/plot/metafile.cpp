#include "mask/plot/metafile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mask::meta {

std::string_view Text::counted() const {
    return std::string_view(line).substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

float penWidth(int pen) {
    constexpr std::array widths{0.18f, 0.25f, 0.35f, 0.5f, 0.7f, 1.0f};
    return pen >= 1 && pen <= std::ssize(widths) ? widths[static_cast<std::size_t>(pen - 1)] : widths.front();
}

std::uint16_t dashPattern(int lineType) {
    switch (lineType) {
    case 2: return 0xCCCC;
    case 3: return 0xFFF0;
    case 4: return 0xFF00;
    case 5: return 0xC7F8;
    default: return solidPattern;
    }
}

std::vector<PlotPoint> chordPoints(const Arc& arc) {
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    constexpr double usualChordDegrees = 10;
    constexpr double mostChords = 720;

    const double chordDegrees = arc.chordDegrees > 0 ? arc.chordDegrees : usualChordDegrees;
    const double wanted = std::round(std::abs(arc.sweep) / radiansPerDegree / chordDegrees);
    const int chords = wanted >= 1 ? static_cast<int>(std::min(wanted, mostChords)) : 1;
    const auto rotation = static_cast<float>(arc.rotationDegrees * radiansPerDegree);

    std::vector<PlotPoint> points;
    for (int corner = 0; corner <= chords; ++corner) {
        const float angle = arc.start + arc.sweep * static_cast<float>(corner) / static_cast<float>(chords);
        points.push_back(arc.centre + turned({arc.radiusX * std::cos(angle), arc.radiusY * std::sin(angle)}, rotation));
    }
    return points;
}

}

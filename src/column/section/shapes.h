#pragma once

#include <vector>

/// Design and cracked stiffness of reinforced-concrete cross-sections. Lengths are in m and steel areas in cm².
/// The section's axes y and z run through the centroid of the concrete.
namespace column::section {

/// The most bars that a section may have.
inline constexpr int maxBars = 100;

struct Corner {
    float y = 0;
    float z = 0;
};

struct Bar {
    float y = 0;
    float z = 0;
    float area = 0;
};

/// Values of the gross concrete section.
struct SectionValues {
    float area = 0;             ///< m²
    float inertiaY = 0;         ///< ∫z² dA, m⁴
    float inertiaZ = 0;         ///< ∫y² dA, m⁴
    float productOfInertia = 0; ///< ∫y·z dA, m⁴
    float extentY = 0;
    float extentZ = 0;
};

/// A rectangle with equal bars spread evenly along its four faces.
struct Rectangle {
    float width = 0;    ///< along y
    float depth = 0;    ///< along z
    float barSpanY = 0; ///< between the axes of the outer bars
    float barSpanZ = 0;
    int barsAlongY = 2; ///< on each of the two faces parallel to y, corner bars included
    int barsAlongZ = 2;

    [[nodiscard]] int barCount() const { return 2 * (barsAlongY + barsAlongZ) - 4; }
};

/// A disc or an annulus whose steel is smeared over one concentric ring.
struct Circle {
    float outerRadius = 0;
    float innerRadius = 0; ///< 0 for a solid section
    float barRadius = 0;

    [[nodiscard]] bool sound() const {
        return innerRadius >= 0 && innerRadius < outerRadius && barRadius > 0 && barRadius <= outerRadius;
    }
};

/// A polygon as the calculation sees it; made by `centredPolygon`.
struct Polygon {
    std::vector<Corner> corners; ///< counter-clockwise about the centroid; the last repeats the first
    std::vector<Bar> bars;       ///< their areas only say how the reinforcement is shared out
    SectionValues values;
    bool sound = false; ///< it has an area and bars, and every bar lies strictly inside the concrete
};

/// Moves a stored polygon into its centroid system and forms its section values. The last of `corners` is the closing
/// corner and is replaced by the first; a clockwise outline is reversed. An outline that encloses nothing has area 0.
[[nodiscard]] Polygon centredPolygon(std::vector<Corner> corners, std::vector<Bar> bars);

[[nodiscard]] float totalArea(const std::vector<Bar>& bars);
[[nodiscard]] Corner centroidOf(const std::vector<Bar>& bars);

[[nodiscard]] SectionValues grossValues(const Rectangle& rectangle);
[[nodiscard]] SectionValues grossValues(const Circle& circle);

/// The same section as a polygon with bars of 1 cm². Without bars when a face has fewer than two, or the whole more
/// than `maxBars`.
[[nodiscard]] Polygon asPolygon(const Rectangle& rectangle);

/// A rectangle with its polygon, made once for a caller that designs and stiffens it many times.
struct OutlinedRectangle {
    explicit OutlinedRectangle(const Rectangle& rectangle) : rectangle(rectangle), outline(asPolygon(rectangle)) {}

    Rectangle rectangle;
    Polygon outline; ///< `asPolygon(rectangle)`
};

}

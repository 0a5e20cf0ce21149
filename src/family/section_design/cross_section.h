#pragma once

// Section design for reinforced concrete. Units are kN, m and kN/m2; strains are ratios, areas m2, stirrups m2/m.
// A positive moment stretches the bottom.

namespace family {

enum class SectionKind {
    Strip, ///< 1 m of a slab
    Rectangle,
    Tee, ///< the flange lies at the bottom; without one it is a rectangle
};

struct CrossSection {
    SectionKind kind = SectionKind::Rectangle;
    float width = 0; ///< of the web; not used for a strip
    float height = 0;
    float flangeWidth = 0;
    float flangeThickness = 0;

    float webWidth() const { return kind == SectionKind::Strip ? 1 : width; }

    /// By how much the flange is wider than the web.
    float overhang() const { return kind == SectionKind::Tee && flangeWidth > width ? flangeWidth - width : 0; }

    float area() const { return webWidth() * height + overhang() * flangeThickness; }
    bool isValid() const { return webWidth() > 0 && height > 0 && flangeThickness >= 0 && flangeThickness <= height; }

    bool operator==(const CrossSection&) const = default;
};

/// The steel that a failed design reports. Not every list shows a status, but this overflows every field.
inline constexpr float unbuildableArea = 1.0e7f;

}

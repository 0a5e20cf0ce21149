#pragma once

// One side of a node as the design sees it.

#include "beam/design/records.h"
#include "beam/model/model.h"
#include "family/section_design/cross_section.h"

#include <span>

namespace beam {

inline constexpr float squareCentimetresPerSquareMetre = 10000;

/// A smaller moment is listed as zero. At a free end it is a rounding error, whose sign must not choose a section.
inline constexpr float leastMoment = 0.005f;

constexpr bool isSagging(float moment) {
    return moment >= leastMoment;
}

constexpr bool isHogging(float moment) {
    return moment <= -leastMoment;
}

/// A cross-section in m. A strip has its real width here.
struct DesignSection {
    family::CrossSection outline;
    float topCover = 0;
    float bottomCover = 0;

    /// From the compressed face to the tension steel.
    float effectiveDepth(float moment) const { return outline.height - (isHogging(moment) ? topCover : bottomCover); }

    /// The library designs 1 m of a strip: forces are divided by this, and the steel is multiplied by it.
    float widthFactor() const { return outline.kind == family::SectionKind::Strip ? outline.width : 1; }

    bool operator==(const DesignSection&) const = default;
};

/// The section on one side of a node. A haunch counts only up to a slope of 1:3.
DesignSection Querbe(const Model& model, std::span<const Node> nodes, NodeSide at);

/// Whether this is the right side of an inner node at which the section changes.
bool Quspru(const Model& model, std::span<const Node> nodes, NodeSide at);

struct Site {
    Site(const Model& model, std::span<const Node> nodes, NodeSide at);

    const Model& model;
    Place place;
    int partNumber;
    DesignSection section;
};

struct Forces {
    float moment = 0;
    float shear = 0;
};

/// The forces for the shear design: in a haunch the inclined chord takes M/z tan(slope) off the web, or adds to it.
/// Without a positive `leverArm` the height stands in for it.
Forces Qabmin(const Site& site, Forces forces, float leverArm);

/// A bending design and the inner lever arm in m that the shear design goes on with; 0 when there is none.
template <typename Record>
struct WithLeverArm {
    Record record;
    float leverArm = 0;
};

}

#pragma once

#include "column/section/design.h"

#include <random>

/// Sample and random cross-sections for tests and benchmarks.
namespace support {

/// Four bars with 5 cm to their axes.
column::section::Rectangle fourBarRectangle(float width, float depth);

/// An L with legs of 0.25 m and a bar in each corner.
column::section::Polygon lSection(float width = 0.6f, float depth = 0.8f);

/// Draws what an engineer might enter. The same seed gives the same cases everywhere.
class RandomSections {
public:
    explicit RandomSections(unsigned seed) : engine_(seed) {}

    float between(float least, float most);
    int upTo(int most);

    column::section::Rectangle rectangle();
    column::section::Circle circle();
    /// An L, a T, a trapezium or a regular polygon, off the origin.
    column::section::Polygon polygon();

    column::section::Materials materials();
    column::section::DesignRules rules();
    /// From tension to heavy compression; centric, uniaxial and biaxial.
    column::section::Forces forces(const column::section::SectionValues& values,
                                   const column::section::Materials& materials);

private:
    std::mt19937 engine_;
};

}

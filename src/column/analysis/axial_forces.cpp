/*
 * Sums the axial force from the head down. For a segment the loads that cover it are first merged
 * into one force at its top and one linear intensity, which is then integrated element by element.
 */
#include "column/analysis/axial_forces.h"

namespace column {
namespace {

/// What presses down on one segment.
struct AxialLoad {
    float onTop = 0;     ///< kN
    float intensity = 0; ///< kN/m at its top
    float slope = 0;     ///< kN/m per m downwards
};

AxialLoad axialLoadOn(const MeshSegment& segment, const Mesh& mesh, std::span<const Load> loads, Cycle cycle) {
    AxialLoad sum;
    for (const Load& load : loads) {
        if (!load.covers(segment.number))
            continue;
        const float factor = factorOf(load, cycle);
        if (load.type == LoadType::Vertical) {
            sum.intensity += load.value1 * segment.crossSection.values.area * factor;
            sum.onTop += load.value2 * factor;
        } else if (load.type == LoadType::LineAxial) {
            const float slope = (load.value2 - load.value1) / mesh.length(load.firstSegment, load.lastSegment) * factor;
            sum.slope += slope;
            // The intensity is reckoned back from the load's lower end: from 2 to 8 over 6 m the
            // slope is 1, and a segment whose top lies 4 m above that end starts with 8 - 4 = 4.
            sum.intensity += load.value2 * factor - mesh.length(segment.number, load.lastSegment) * slope;
        }
    }
    return sum;
}

}

std::vector<float> Norkra(const Mesh& mesh, std::span<const Load> loads, Cycle cycle) {
    std::vector<float> forces;
    float force = 0;
    for (const MeshSegment& segment : mesh.segments) {
        const AxialLoad load = axialLoadOn(segment, mesh, loads, cycle);
        force -= load.onTop;
        // A joint yields two values, before and after the lower segment's top load.
        forces.push_back(force);
        for (int k = 0; k < segment.elements; ++k) {
            // The intensity is linear, so its middle value times the length is exact.
            const float middle = (static_cast<float>(k) + 0.5f) * segment.elementLength;
            force -= (load.intensity + load.slope * middle) * segment.elementLength;
            forces.push_back(force);
        }
    }
    return forces;
}

}

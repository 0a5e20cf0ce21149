/*
 * Finds the parts of a column by their stored numbers, exchanges the plane-dependent values of
 * supports and footing, and supplies a first load case.
 */
#include "column/model/model.h"

#include <utility>

namespace column {

void Supports::exchangePlanes() {
    std::swap(displacementY, displacementZ);
    std::swap(rotationY, rotationZ);
}

void FootSpring::exchangePlanes() {
    std::swap(derivedAboutY, derivedAboutZ);
    std::swap(sideY, sideZ);
}

const Section& ColumnModel::section(int sectionNo) const {
    // Number 0 becomes an index far out of range, so at() throws for it as well.
    return sections.at(sectionNo - 1);
}

const Segment& ColumnModel::segment(int segmentNo) const {
    return segments.at(segmentNo - 1);
}

const Supports& ColumnModel::supports(int nodeNo) const {
    // The head has no segment above it; node 3 takes the joint below segment 2.
    return nodeNo == 1 ? headSupports : segment(nodeNo - 1).jointSupports;
}

Supports& ColumnModel::supports(int nodeNo) {
    return const_cast<Supports&>(std::as_const(*this).supports(nodeNo));
}

LoadCase firstLoadCase() {
    const Load weight = {.type = LoadType::Vertical,
                         .firstSegment = 1,
                         .lastSegment = 1,
                         .value1 = 25,
                         .loadFactor = 1.75f,
                         .permanentFactor = 1};
    return {.loads = {weight}};
}

}

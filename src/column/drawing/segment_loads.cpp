/*
 * Adds up what one load case puts on each segment in a single direction, for drawing the loads.
 * segmentLoads goes through segments and loads and passes each load that covers the segment to one
 * of three helpers, chosen by load type and direction, which add to the segment's sum. Loads that
 * do not belong to the direction leave the sums as they are.
 */
#include "column/drawing/segment_loads.h"

#include "column/drawing/drafting.h"

#include <algorithm>

namespace column::drawing {

namespace {

LoadType lineLoadOf(Direction direction) {
    switch (direction) {
    case Direction::Y: return LoadType::LineYX;
    case Direction::Z: return LoadType::LineZX;
    case Direction::X: break;
    }
    return LoadType::LineAxial;
}

// The load runs linearly from value1 at the top of its first segment to value2 at the bottom of
// its last. With node depths 0, 4 and 10 and values 10 and 20 over both segments, the first gets
// 10 and 14, the second 14 and 20.
void addLineLoad(SegmentLoad& sum, const Load& load, int segmentNo, const std::vector<float>& depths) {
    const float top = depths.at(load.firstSegment - 1);
    const float length = depths.at(load.lastSegment) - top;
    const auto valueAt = [&](float depth) {
        return load.value1 - (load.value1 - load.value2) * (depth - top) / length;
    };
    sum.lineAtTop += valueAt(depths[segmentNo - 1]);
    sum.lineAtBottom += valueAt(depths[segmentNo]);
}

void addVertical(SegmentLoad& sum, const Load& load, float sectionArea) {
    // The first value times the area is the self-weight per metre, equal at both ends of the
    // segment.
    sum.lineAtTop += load.value1 * sectionArea;
    sum.lineAtBottom += load.value1 * sectionArea;
    sum.force += load.value2;
}

// A moment takes its values the other way round from a force, since bending along y belongs to Mz,
// the second value. A line load of the other direction also arrives here and matches no branch.
void addTransverse(SegmentLoad& sum, const Load& load, Direction direction) {
    const bool alongY = direction == Direction::Y;
    if (load.type == LoadType::Horizontal)
        sum.force += alongY ? load.value1 : load.value2;
    else if (load.type == LoadType::Moment)
        sum.moment += alongY ? load.value2 : load.value1;
    else if (load.type == LoadType::Temperature)
        sum.temperature += alongY ? load.value1 : load.value2;
}

}

std::vector<SegmentLoad> segmentLoads(const ColumnModel& model, const LoadCase& loadCase, Direction direction) {
    const std::vector<float> depths = nodeDepths(model);
    std::vector<SegmentLoad> sums(model.segments.size());
    for (int segmentNo = 1; segmentNo <= model.segmentCount(); ++segmentNo) {
        SegmentLoad& sum = sums[segmentNo - 1];
        for (const Load& load : loadCase.loads) {
            // As in the calculation, a concentrated load acts on every segment of its range.
            if (!load.covers(segmentNo))
                continue;
            if (load.type == lineLoadOf(direction))
                addLineLoad(sum, load, segmentNo, depths);
            else if (direction != Direction::X)
                addTransverse(sum, load, direction);
            else if (load.type == LoadType::Vertical)
                addVertical(sum, load, model.sectionOf(model.segment(segmentNo)).sectionArea);
        }
    }
    return sums;
}

bool hasLoad(const std::vector<SegmentLoad>& loads) {
    // The comparison is exact, and a temperature alone counts as a load.
    return std::ranges::any_of(loads, [](const SegmentLoad& load) { return load != SegmentLoad{}; });
}

}

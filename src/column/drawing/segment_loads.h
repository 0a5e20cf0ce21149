#pragma once

// The loads of one load case in one direction, summed for each segment, without their factors.

#include "column/model/model.h"

#include <vector>

namespace column::drawing {

enum class Direction : char { Y = 'Y', Z = 'Z', X = 'X' };

struct SegmentLoad {
    float lineAtTop = 0; ///< kN/m; along x with the self-weight
    float lineAtBottom = 0;
    float force = 0;       ///< kN, on top of the segment, positive along the direction
    float moment = 0;      ///< kNm, on top of the segment: Mz for the direction Y, My for Z
    float temperature = 0; ///< K

    bool operator==(const SegmentLoad&) const = default;
};

std::vector<SegmentLoad> segmentLoads(const ColumnModel& model, const LoadCase& loadCase, Direction direction);

bool hasLoad(const std::vector<SegmentLoad>& loads);

}

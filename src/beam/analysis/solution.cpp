#include "beam/analysis/solution.h"

#include "beam/analysis/equations.h"
#include "beam/model/stop.h"

namespace beam {

Solution::Solution(const ComputationModel& beam, int set, const Progress& progress) {
    segments_.reserve(beam.segments.size());
    for (const Segment& segment : beam.segments)
        segments_.emplace_back(segment, set);
    for (const NodeActions& node : beam.actions)
        isHeld_.push_back(node.support.holdsDeflection());

    EquationSystem system = Resyst(segments_, beam.actions);
    progress(Counter::Equations, static_cast<int>(system.size()));
    auto constants = Reglsy(std::move(system));
    if (!constants)
        throw Stop{Message::Singular};
    constants_ = std::move(*constants);
}

Values Solution::valuesAt(NodeSide at) const {
    return segments_[at.segment()].Ergber(constants_[at.segment()], at.side);
}

Solution::EndPressures Solution::pressuresOn(int segment) const {
    const auto pressureAt = [&](NodeSide at) {
        return isHeld_[at.node] ? 0 : segments_[segment].Durchb(constants_[segment], at.side);
    };
    return {pressureAt({segment, Side::Right}), pressureAt({segment + 1, Side::Left})};
}

}

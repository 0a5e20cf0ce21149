#pragma once

// A second opinion on a bedded beam that shares no code with the calculation: cubic finite elements, with the loads,
// the sections and the bedding integrated as the continuous functions that they are.

#include "beam/model/model.h"
#include "beam/model/nodes.h"

#include <vector>

namespace support {

class FiniteElementBeam {
public:
    /// Solves a model on given bedding moduli, of B 25 where E is not entered. With `UpliftMode::Iterate` the soil
    /// takes no tension.
    FiniteElementBeam(const beam::Model& model, beam::LoadCaseSet cases, int set, const std::vector<float>& stations);

    /// The values at one of the stations.
    beam::Values at(double x, beam::Side side) const;

private:
    struct ElementEnds {
        double start;
        double end;
        beam::Values atStart;
        beam::Values atEnd;
    };

    std::vector<ElementEnds> elements_;
};

}

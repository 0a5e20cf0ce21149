#pragma once

// Where the soil layers end below a point of the beam.

#include "beam/model/model.h"

#include <vector>

namespace beam {

/// The depths of the layers' bottoms at `x` in m, by the straight line between the two profiles around it. A bottom
/// that lies above the one before it is taken at the one before, so that no layer has a negative thickness. Throws
/// `Stop` outside the soil profiles.
std::vector<float> Schsez(const Model& model, float x);

}

#pragma once

#include "beam/input/masks.h"

namespace beam {

/// Lays the division over the beam's present length. When its points no longer fit, the user is told and only the
/// beam's ends are generated.
void renewDivision(Model& model);

/// Puts the result points in order, with the beam's ends among them, and shows their table if they are in use.
[[nodiscard]] Outcome editResultPoints(Model& model);

}

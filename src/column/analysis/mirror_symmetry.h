#pragma once

#include "column/analysis/mesh.h"
#include "column/analysis/plane.h"

namespace column {

/// Whether the whole column is even in the moment of `plane`: every section is mirror-symmetric about its centroidal
/// axis across that plane's deflection, so that the reflection which turns the sign of the deflection and of the
/// moment maps the concrete and every bar onto themselves, and no segment sets its axis off in that direction.
/// A section of given values counts as even, since it stays elastic and has no product of inertia.
[[nodiscard]] bool isEvenInMoment(const Mesh& mesh, const Plane& plane);

}

#pragma once

// The rotational spring of a footing on elastic ground.

#include "column/model/model.h"

#include <optional>

namespace column::input {

enum class Axis { Y, Z };

[[nodiscard]] bool isDerived(const FootSpring& footing, Axis axis);

/// The spring about an axis in kNm/rad: c = Es * A * l² / (3 * sqrt(A)), with l the side at right angles to the axis.
[[nodiscard]] float Getelc(const FootSpring& footing, Axis axis);

/// The window in which the spring about an axis is derived from the footing or entered, with `stiffness` proposed.
/// Returns the stiffness; after Escape nothing, and `footing` is unchanged.
[[nodiscard]] std::optional<float> Getela(FootSpring& footing, Axis axis, float stiffness);

}

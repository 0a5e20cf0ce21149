#pragma once

#include "mask/plot/world/diagram.h"

#include <string_view>

namespace column::drawing {

/// The unit in which a diagram shows its values: `factor` times the value in kN, kNm or m.
struct Unit {
    std::string_view name;
    float factor = 1;
};

/// Each chooses by the largest magnitude among the values shown, so that the labels of the value axis stay narrow.
Unit momentUnit(mask::ValueRange range);
Unit forceUnit(mask::ValueRange range);
Unit deflectionUnit(mask::ValueRange range);

}

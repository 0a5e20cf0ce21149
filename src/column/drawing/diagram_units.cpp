#include "column/drawing/diagram_units.h"

namespace column::drawing {
namespace {

// The limits keep the labels of the value axis narrow; a minus sign takes one digit's place.
bool needsMega(mask::ValueRange range) {
    return range.highest >= 900000 || range.lowest <= -90000;
}

}

Unit momentUnit(mask::ValueRange range) {
    return needsMega(range) ? Unit{"MNm", 0.001f} : Unit{"kNm"};
}

Unit forceUnit(mask::ValueRange range) {
    return needsMega(range) ? Unit{"MN", 0.001f} : Unit{"kN"};
}

// In m, deflections below 0.01 mm would need seven decimals; mm only where no value is large, since a large one in mm
// would need as many digits before the point.
Unit deflectionUnit(mask::ValueRange range) {
    const bool anyDeflection = range.highest > 0 || range.lowest < 0;
    const bool allTiny = range.highest < 0.00001f && range.lowest > -0.0001f;
    return anyDeflection && allTiny ? Unit{"mm", 1000} : Unit{"m"};
}

}

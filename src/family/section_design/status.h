#pragma once

#include <cstdint>

namespace family {

/// The numbers are stored with the results, and the lists choose their texts by them.
enum class BendingStatus : std::int32_t {
    OverReinforced = -1, ///< DIN 1045: the areas are valid, but above 9 % of the section
    Designed = 0,
    InvalidSection = 1,     ///< a dimension is not positive, or the covers leave no depth
    InvalidMaterial = 2,    ///< a strength or a limit strain is missing
    NoCompressionSteel = 4, ///< compression steel is needed, but would lie outside the compression zone
    TooMuchSteel = 9,       ///< ÖNORM B 4700: above 9 % of the section
};

enum class ShearStatus : std::int32_t {
    Designed = 0,
    Overstressed = 1,    ///< the concrete cannot carry the shear force, whatever the stirrups
    InvalidSection = 2,  ///< a dimension, the lever arm or a strength is not positive
    InvalidStrut = 6,    ///< the strut angle is outside 21.8 to 68.2 degrees
    InvalidStirrups = 7, ///< the stirrup angle is outside 45 to 135 degrees, or makes no truss with the strut
};

}

/*
 * Converts load types to and from their two-character codes by position in one table, and moves a
 * load to the other bending plane by swapping its values or its type.
 */
#include "column/model/load.h"

#include <algorithm>
#include <array>
#include <utility>

namespace column {
namespace {

// The order must follow LoadType, whose numbers start at 1.
constexpr std::array<std::string_view, 12> loadCodes = {"E ", "V ", "H ", "M ", "LX", "LY",
                                                        "LZ", "DT", "ZX", "ZY", "V1", "V2"};

}

LoadType Iord(std::string_view code) {
    // An unknown code is found at the end, index 12, and so becomes 13, which is None.
    return static_cast<LoadType>(std::ranges::find(loadCodes, code) - loadCodes.begin() + 1);
}

std::string_view Ltyp(LoadType type) {
    // Type 0 wraps to a huge index, so one comparison catches it along with None.
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < loadCodes.size() ? loadCodes[index] : "  ";
}

void Load::exchangePlanes() {
    switch (type) {
    case LoadType::Horizontal:
    case LoadType::Moment:
    case LoadType::Temperature:
    case LoadType::Inclination:
    case LoadType::Bow: std::swap(value1, value2); break;
    case LoadType::LineYX: type = LoadType::LineZX; break;
    case LoadType::LineZX: type = LoadType::LineYX; break;
    case LoadType::ImposedY: type = LoadType::ImposedZ; break;
    case LoadType::ImposedZ: type = LoadType::ImposedY; break;
    case LoadType::Weight:
    case LoadType::Vertical:
    case LoadType::LineAxial:
    case LoadType::None: break;
    }
}

}

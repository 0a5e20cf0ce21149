#pragma once

// The named concretes and steels. A model stores only their values, and has a grade when it matches one exactly.

#include "column/model/model.h"

#include <array>
#include <optional>

namespace column {

struct ConcreteClass {
    float strength; ///< beta R
    float modulus;
};

/// B 15, B 25, B 35, B 45 and B 55.
inline constexpr std::array<ConcreteClass, 5> concreteClasses{
    {{10.5f, 26000}, {17.5f, 30000}, {23, 34000}, {27, 37000}, {30, 39000}}};

/// The yield strengths.
inline constexpr std::array<float, 3> steelGrades{220, 420, 500};

/// The index into `concreteClasses`; none for own values.
inline std::optional<int> concreteClassOf(const ColumnModel& model) {
    for (int index = 0; const ConcreteClass& concrete : concreteClasses) {
        if (concrete.strength == model.concreteStrength && concrete.modulus == model.concreteModulus)
            return index;
        ++index;
    }
    return std::nullopt;
}

/// The index into `steelGrades`; none for an own value.
inline std::optional<int> steelGradeOf(const ColumnModel& model) {
    for (int index = 0; const float strength : steelGrades) {
        if (strength == model.steelStrength)
            return index;
        ++index;
    }
    return std::nullopt;
}

}

#pragma once

// The bindings of a position's input fields (its file of kind 16).

#include "base/code_page.h"
#include "family/load_transfer/reactions.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace family {

/// A bindable input field of a program. All three count from 1.
struct FieldIndex {
    int group = 0; ///< The load case of a column; always 1 for a beam.
    int row = 0;   ///< The load.
    int slot = 0;  ///< Which value of that load.

    auto operator<=>(const FieldIndex&) const = default;
};

enum class FieldKind : std::int32_t { NotBindable = 0, Force = 1, Moment = 2, Bimoment = 3 };

/// "kN", "kNm" or "kNm²".
constexpr std::string_view unitOf(FieldKind kind) {
    return kind == FieldKind::Bimoment ? "kNm²"_cp : kind == FieldKind::Moment ? "kNm" : "kN";
}

/// Where a field takes its value from.
struct LoadBinding {
    bool isBound() const { return number != 0; }
    bool isFixedValue() const { return number < 0; }
    bool takesReaction() const { return number > 0; }

    bool operator==(const LoadBinding&) const = default;

    FieldIndex field;
    int number = 0; ///< 0 unbound, above 0 bound to a reaction, below 0 a fixed value. Each sign counts by itself.
    FieldKind fieldKind = FieldKind::NotBindable;
    std::string source; ///< The name of the position whose reaction is taken; it lies in the same project.
    ReactionId reaction;
    double factor = 1;
    double value = 0; ///< Without the factor: the fixed value, or the reaction when it was last fetched.
};

/// Reads a bind file. A missing file holds no bindings; an empty or damaged one is OldVersion.
Loaded<std::vector<LoadBinding>> LoadBindSerializeData(std::string_view file);

/// Replaces a bind file whole.
TransferStatus LoadBindSerializeData(std::string_view file, const std::vector<LoadBinding>& bindings);

}

#pragma once

#include "mask/fields/field.h"
#include "mask/fields/next_field.h"

// For the field routines themselves.

namespace mask {

struct FieldState {
    FieldSetup setup;
    ListOutcome listOutcome;
    FieldExit lastExit = FieldExit::Enter; ///< of the last field in edit mode
    Cell lastCell;                         ///< and its place
};

FieldState& mskcom();

/// Notes the list entry that a field has ended on, given by its index.
inline void recordEntry(std::optional<int> index) {
    mskcom().listOutcome.entry = index ? *index + 1 : 0;
}

/// Lets the set-up end with the field routine, however that is left.
struct SetupScope {
    SetupScope() = default;
    SetupScope(const SetupScope&) = delete;
    ~SetupScope() { Lmpull(); }
};

}

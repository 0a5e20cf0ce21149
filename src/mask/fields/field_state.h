#pragma once

#include "mask/fields/field.h"
#include "mask/fields/field_setup.h"

// For the field routines themselves.

namespace mask {

struct FieldState {
    FieldSetup setup; ///< of the field being shown or edited; empty between fields
    ListOutcome listOutcome;
    FieldExit lastExit = FieldExit::Enter; ///< of the last field in edit mode
    Cell lastCell;                         ///< and its place
};

FieldState& mskcom();

/// The description of the field being shown or edited, for the parts of the editor and for F1.
FieldSetup& fieldInHand();

/// Notes the list entry that a field has ended on, given by its index.
inline void recordEntry(std::optional<int> index) {
    mskcom().listOutcome.entry = index ? *index + 1 : 0;
}

/// Resets the list state after a field: its list, yes/no switch, help and take-over state hold for that field alone.
void Lmpull();

/// Holds a field's set-up in hand while its routine runs, and forgets it however that is left.
struct SetupScope {
    explicit SetupScope(FieldSetup setup) { fieldInHand() = std::move(setup); }
    SetupScope(const SetupScope&) = delete;
    ~SetupScope() { Lmpull(); }
};

}

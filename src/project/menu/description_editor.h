#pragma once

#include "mask/fields/field.h"
#include "project/plan/plan_entry.h"
#include "project/position/description.h"

namespace project {

struct ProgramState;

/// Lets the user edit the position's description. Ends with `Escape`, with `PageUp` from the first line, or else
/// accepted.
mask::FieldExit Dat0ed(const ProgramState& program, const PlanEntry& position, Description& description);

/// The description step of the current position: edits the work file's description and, if accepted, writes it back.
mask::FieldExit describePosition(const ProgramState& program, const PlanEntry& position);

}

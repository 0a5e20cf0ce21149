#pragma once

// The seven chapters of the input. Each returns how the user has left it: onwards (see `leadsOn`), back with
// `PageUp`, or out of the whole input with `Escape`.

#include "column/input/draft.h"
#include "column/input/screen/controls.h"
#include "project/bindings/bindings.h"

namespace project {
class Session;
}

namespace project {
class Session;
}

namespace column::input {

/// The general data: materials, direction, imperfection. A change of the direction takes the loads' bindings along.
FieldExit Kvtms1(Draft& draft, project::BindingTable& bindings);

FieldExit editSections(Draft& draft);
FieldExit editSegments(Draft& draft);
FieldExit editSupports(Draft& draft);

/// Forces, line loads and temperature; the load cases are created and deleted here. A force may be bound in the
/// session's binding table.
FieldExit editLoads(project::Session& session, Draft& draft);

/// Imposed and initial deformations. When no load case has room for any, the chapter is passed with `arrivedBy`.
FieldExit editDeformations(project::Session& session, Draft& draft, FieldExit arrivedBy);

/// The output scope.
FieldExit Kvtms9(std::uint32_t& outputFlags);

}

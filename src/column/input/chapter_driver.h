#pragma once

#include "column/input/draft.h"
#include "mask/fields/field.h"
#include "project/session/session.h"

namespace column::input {

enum class Guidance {
    InOrder, ///< from the first chapter to the last
    ByMenu,  ///< from the chapter chosen in a menu to the last, and then to the menu again
};

/// Leads through the chapters. Returns `Escape` when the user gives up, else the exit with which the input was ended.
mask::FieldExit Kvtinp(project::Session& session, Draft& draft, Guidance guidance);

}

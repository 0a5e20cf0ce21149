#pragma once

// The bindings of a load go wherever the load goes. They are kept by load case and by the load's row in the first
// table, which is also its place in the stored case.

#include "family/load_transfer/bind_file.h"
#include "project/bindings/bindings.h"

namespace column::input {

/// Both count from 1.
struct LoadAddress {
    int loadCase = 0;
    int row = 0;

    [[nodiscard]] family::FieldIndex slot(int number) const { return {loadCase, row, number}; }
};

void clearBindings(project::BindingTable& bindings, LoadAddress load);

/// Drops the bindings of a load that is deleted, and lets those of the later loads move up.
void closeGapInBindings(project::BindingTable& bindings, LoadAddress deleted);

/// The same for a load case.
void closeGapInBindings(project::BindingTable& bindings, int deletedCase);

/// Replaces the bindings of a load case by copies of another's, each with a number of its own.
void copyBindings(project::BindingTable& bindings, int sourceCase, int targetCase);

}

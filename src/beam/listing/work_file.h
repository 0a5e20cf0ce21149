#pragma once

// The work file ARB1 of the open position, and the bindings of its loads.

#include "beam/model/model.h"
#include "project/bindings/bindings.h"

#include <optional>
#include <vector>

namespace beam {

/// The field of the binding table that belongs to the value of a load, counted from 1.
constexpr project::FieldIndex loadField(int loadNumber) {
    return {1, loadNumber, 1};
}

/// Opens `bindings` for the loads and reads the work bind file into it. False, after a message, when that is damaged.
bool openLoadBindings(project::BindingTable& bindings);

struct WorkModel {
    Model model;
    /// The numbers of the bound loads whose source has no result. They keep their stored values.
    std::vector<int> unresolvedLoads;
    /// The user has been told. No load counts as bound then.
    bool bindingsDamaged = false;
};

/// Opens `bindings` and reads ARB1, giving every bound load its current value. The table stays open.
/// Gives nothing for a damaged ARB1, which the caller reports with `text::damagedData`.
[[nodiscard]] std::optional<WorkModel> readWorkModel(project::BindingTable& bindings);

/// Replaces ARB1. The bindings are saved apart from it.
void writeWorkModel(const Model& model);
/// For a save, which goes on after a failure: false, after the message, when ARB1 stays as it was.
[[nodiscard]] bool storeWorkModel(const Model& model);

}

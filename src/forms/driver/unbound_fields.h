#pragma once

// The bindings of a mask that has no bindable field: a form, or a table whose rows bind nothing.

#include "project/session/field_bindings.h"

namespace forms {

class UnboundFields final : public project::FieldBindings {
public:
    int bindingOf(family::FieldIndex /*field*/) override { return 0; }
    std::optional<float> valueOf(float typed, family::FieldIndex /*field*/) override { return typed; }
    std::string sourceOf(family::FieldIndex /*field*/) override { return {}; }
    void copyBinding(family::FieldIndex /*from*/, family::FieldIndex /*to*/) override {}
    void removeBinding(family::FieldIndex /*field*/) override {}
    /// The field is edited or shown as it is, without a menu.
    bool withLoadMenu(family::FieldKind /*kind*/, family::FieldIndex /*field*/,
                      std::optional<family::FieldIndex> /*copySource*/, const std::function<void()>& edit) override {
        edit();
        return false;
    }
};

}

#pragma once

// What the masks built in code ask of the bindings of the open position's fields. The session provides it.

#include "family/load_transfer/bind_file.h"

#include <functional>
#include <optional>
#include <string>

namespace project {

class FieldBindings {
public:
    virtual ~FieldBindings() = default;

    /// 0 unbound, above 0 a reaction, below 0 a fixed value (`lw_nummer`).
    [[nodiscard]] virtual int bindingOf(family::FieldIndex field) = 0;

    /// `typed` when the field is unbound, else what it is bound to; nothing when the source has no result for it
    /// (`lw_wert`).
    [[nodiscard]] virtual std::optional<float> valueOf(float typed, family::FieldIndex field) = 0;

    /// The name of the position that a field takes its value from; empty when there is none.
    [[nodiscard]] virtual std::string sourceOf(family::FieldIndex field) = 0;

    /// Gives `to` the binding of `from`, or its lack of one (`lw_kopie`).
    virtual void copyBinding(family::FieldIndex from, family::FieldIndex to) = 0;

    /// Removes a field's binding (`lw_loesch`).
    virtual void removeBinding(family::FieldIndex field) = 0;

    /// Runs `edit`, which edits or only shows the field, with the load-transfer menu for it (`Loadmenu`). With a
    /// `copySource` (the field in the row above) the binding that was made is stored, and the answer is true when
    /// the user had the binding of `copySource` copied, so that the field must be edited again.
    virtual bool withLoadMenu(family::FieldKind kind, family::FieldIndex field,
                              std::optional<family::FieldIndex> copySource, const std::function<void()>& edit) = 0;
};

}

#pragma once

#include "mask/fields/field.h"
#include "mask/fields/field_input.h"

#include <optional>

namespace mask {

/// A numeric field's binding to another position, for one visit. A bound field is a button with the binding's marker.
class FieldBinding {
public:
    explicit FieldBinding(CellArea area) : area_(area) {}

    bool isBound() const { return number() != 0; }
    void drawMarker() const;

    /// A bound field's turn in edit mode. Nothing when the user has removed the binding and goes on to type a value.
    std::optional<FieldExit> visit();

    /// Gives the field a number for the binding that the user has just chosen.
    void bind(NewBinding kind) const;

private:
    static int number();
    FieldExit passOver() const;

    CellArea area_;
    int removedNumber_ = 0;
};

}

#pragma once

#include "family/load_transfer/bind_file.h"
#include "mask/fields/number_format.h"
#include "mask/screen/buttons.h"
#include "project/session/field_bindings.h"

#include <string>
#include <variant>
#include <vector>

namespace forms {

/// A piece of a mask at rest, with all that decides how it is drawn.
struct Look {
    struct Plain {
        std::string text;
        bool operator==(const Plain&) const = default;
    };
    /// The text beside the number of a choice.
    struct Chosen {
        std::string text;
        bool operator==(const Chosen&) const = default;
    };
    struct TextField {
        std::string text;
        bool operator==(const TextField&) const = default;
    };
    struct NumberField {
        mask::NumberFormat format;
        float value = 0;
        bool yesNo = false;
        family::FieldKind bindingUnit = family::FieldKind::NotBindable;
        family::FieldIndex binding;
        int bindingNumber = 0;
        bool operator==(const NumberField&) const = default;
    };
    struct Button {
        std::string text;
        int hotkey = 0;
        bool pressed = false;
        bool operator==(const Button&) const = default;
    };

    mask::Cell cell;
    std::variant<Plain, Chosen, TextField, NumberField, Button> content;

    mask::CellArea area() const;
    bool operator==(const Look&) const = default;
};

/// Knows what is on the screen, so that only differences are drawn. A number field shows its binding's mark from
/// `bindings`.
class ShownLooks {
public:
    explicit ShownLooks(project::FieldBindings& bindings) : bindings_(bindings) {}

    /// Clears what is no longer wanted, and then draws what is missing.
    void update(std::vector<Look> wanted);

    /// Takes nothing for shown any more, so that the next update draws every look.
    void forget() { shown_.clear(); }

    /// Takes note of a field that its editor has left on the screen like this.
    void adopt(const Look& edited);

private:
    void drawLook(const Look& look);

    project::FieldBindings& bindings_;
    std::vector<Look> shown_;
};

}

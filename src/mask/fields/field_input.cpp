#include "mask/fields/field_input.h"

#include "mask/screen/status_line.h"
#include "mask/services.h"

#include <optional>
#include <utility>

namespace mask {
namespace {

/// What a field gets of an event: the mouse as cells and buttons, and neither the clock nor the save command.
struct fieldInputOf {
    std::optional<FieldInput> operator()(Tick) const { return std::nullopt; }

    std::optional<FieldInput> operator()(SaveRequest) const {
        services().save();
        return std::nullopt;
    }

    std::optional<FieldInput> operator()(MouseChange) const { return reamau(); }

    template <typename Input>
    std::optional<FieldInput> operator()(Input input) const {
        return FieldInput(std::move(input));
    }
};

}

FieldInput Reakbd(std::string_view fieldText) {
    for (;;) {
        Lmtime();
        if (std::optional<FieldInput> input = std::visit(fieldInputOf{}, waitevent(fieldText)))
            return std::move(*input);
    }
}

}

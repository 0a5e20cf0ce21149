#pragma once

#include "mask/fields/field.h"
#include "mask/fields/field_setup.h"

#include <string>
#include <string_view>

namespace mask {

struct TextField {
    Cell cell;
    int width = 0;
    std::string_view takeOver; ///< what Tab puts into the field
    bool keepsEdit = false;    ///< hands out what was typed also when the field is not taken
    FieldSetup setup{};        ///< a yes/no switch has no meaning here
};

/// Shows or edits a text. When the field is taken, `text` becomes its content, padded to the width.
FieldExit Alfein(const TextField& field, FieldMode mode, std::string& text);

}

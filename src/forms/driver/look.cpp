#include "forms/driver/look.h"

#include "base/text.h"
#include "mask/fields/numeric_field.h"
#include "mask/fields/text_field.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"

#include <algorithm>
#include <type_traits>

namespace forms {
namespace {

using mask::Cell;
using mask::FieldMode;

int widthOf(const auto& content) {
    return base::length(content.text);
}

int widthOf(const Look::NumberField& field) {
    return field.format.width;
}

void draw(Cell cell, const Look::Plain& plain) {
    mask::Fnw(cell, plain.text);
}

void draw(Cell cell, const Look::Chosen& chosen) {
    mask::Lmprin(cell, chosen.text, {mask::Setting::FieldText, mask::Setting::Background});
}

void draw(Cell cell, Look::TextField field) {
    mask::Alfein({cell, widthOf(field)}, FieldMode::Display, field.text);
}

void draw(Cell cell, Look::NumberField field, project::FieldBindings& bindings) {
    bindings.withLoadMenu(field.bindingUnit, field.binding, std::nullopt, [&] {
        mask::Numein({.cell = cell, .format = field.format, .setup = {.yesNo = field.yesNo}}, FieldMode::Display,
                     field.value);
    });
}

void draw(Cell cell, const Look::Button& button) {
    mask::Lmknop({cell, widthOf(button), button.text, button.hotkey}, mask::pressedIf(button.pressed));
}

bool holds(const std::vector<Look>& looks, const Look& look) {
    return std::ranges::find(looks, look) != looks.end();
}

bool overlap(mask::CellArea one, mask::CellArea other) {
    return one.row == other.row && one.column <= other.lastColumn() && other.column <= one.lastColumn();
}

}

mask::CellArea Look::area() const {
    return mask::span(cell, std::visit([](const auto& shown) { return widthOf(shown); }, content));
}

void ShownLooks::drawLook(const Look& look) {
    std::visit(
        [this, &look](const auto& content) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(content)>, Look::NumberField>)
                draw(look.cell, content, bindings_);
            else
                draw(look.cell, content);
        },
        look.content);
}

void ShownLooks::update(std::vector<Look> wanted) {
    std::vector<mask::CellArea> cleared;
    for (const Look& look : shown_) {
        if (!holds(wanted, look)) {
            cleared.push_back(look.area());
            mask::Lmfill(look.area());
        }
    }
    for (const Look& look : wanted) {
        const auto wipedOut = [&look](mask::CellArea area) { return overlap(area, look.area()); };
        if (!holds(shown_, look) || std::ranges::any_of(cleared, wipedOut))
            drawLook(look);
    }
    shown_ = std::move(wanted);
}

void ShownLooks::adopt(const Look& edited) {
    for (Look& look : shown_) {
        if (look.area() == edited.area() && look.content.index() == edited.content.index())
            look = edited;
    }
}

}

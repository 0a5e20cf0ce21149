/*
 * Builds the description of a mask field: a factory fills in the kind, the place and the access to
 * the value, and chained modifiers add the rest. The modifiers work on a temporary and hand the
 * same object on, so a field is written as one expression and moved into the list at its end. The
 * functions kept here run later, when the field is drawn or edited, so whatever they refer to must
 * outlive the field.
 */
#include "forms/driver/field.h"

#include "forms/texts/text_table.h"

#include <algorithm>
#include <memory>

namespace forms {

// The number is copied, so a computed value may be passed. There is no setter, and the field must
// therefore stay read-only.
Field Field::shown(Place place, std::string_view format, double value) {
    return Field({.kind = Kind::Number,
                  .place = place,
                  .value = {.get = [value] { return value; }},
                  .readOnly = true,
                  .format = std::string(format)});
}

Field Field::text(Place place, int width, std::string_view value, std::function<void(std::string_view)> store) {
    return Field({.kind = Kind::Text,
                  .place = place,
                  .text = base::padded(beforeEndMark(value), width),
                  .width = width,
                  .storeText = std::move(store)});
}

Field Field::label(Place place, int width, std::string_view value) {
    return text(place, width, value, {}).readOnly();
}

Field Field::choice(Place place, TextRange entries, int entry, std::function<void(int)> store) {
    // `get` and `set` share this number, also across copies of the field. The model holds
    // something else, so `get` could not read a new choice back from it. The number is updated
    // before `store` runs.
    const auto chosen = std::make_shared<int>(entry);
    const auto set = [chosen, store = std::move(store)](double code) { store(*chosen = static_cast<int>(code)); };
    return Field(
        {.kind = Kind::Choice, .place = place, .value = {[chosen] { return *chosen; }, set}, .entries = entries});
}

Field&& Field::help(int topic) && {
    spec_.help = topic;
    return std::move(*this);
}

Field&& Field::onlyIf(bool condition) && {
    // Conditions add up: a later `onlyIf(true)` does not bring a field back.
    spec_.on = spec_.on && condition;
    return std::move(*this);
}

Field&& Field::readOnly(bool condition) && {
    // Once read-only, a field stays so; `readOnly(false)` changes nothing.
    spec_.readOnly = spec_.readOnly || condition;
    return std::move(*this);
}

Field&& Field::scaledBy(float factor) && {
    spec_.scale = factor;
    return std::move(*this);
}

Field&& Field::atLeast(float lowest) && {
    spec_.lowest = lowest;
    return std::move(*this);
}

Field&& Field::atMost(float highest) && {
    spec_.highest = highest;
    return std::move(*this);
}

Field&& Field::bindable(family::FieldKind unit) && {
    spec_.bindingUnit = unit;
    return std::move(*this);
}

Field&& Field::offering(std::uint32_t entryBits) && {
    spec_.offered = entryBits;
    return std::move(*this);
}

Field&& Field::withoutList() && {
    spec_.hasList = false;
    return std::move(*this);
}

Field&& Field::withOwnValue(double& value) && {
    // Keeps the address, not the number.
    spec_.ownValue = &value;
    return std::move(*this);
}

Field&& Field::onChange(std::function<void()> action) && {
    spec_.onChange = std::move(action);
    return std::move(*this);
}

Field&& Field::onEnter(std::function<void()> action) && {
    spec_.onEnter = std::move(action);
    return std::move(*this);
}

Field&& Field::check(Check test) && {
    // Checks pile up, whereas a second `onChange` or `onEnter` replaces the first.
    spec_.checks.push_back(std::move(test));
    return std::move(*this);
}

Field&& Field::check(std::function<bool()> wrong, TextRange message, Complaint::Weight weight) && {
    spec_.checks.push_back([wrong = std::move(wrong), message, weight] {
        return wrong() ? std::optional(Complaint{message, weight}) : std::nullopt;
    });
    return std::move(*this);
}

Field&& Field::insisting(int times) && {
    spec_.insistence = times;
    return std::move(*this);
}

Field&& Field::redraws(Sketch other) && {
    spec_.redraws = true;
    spec_.otherSketch = std::move(other);
    return std::move(*this);
}

bool takeCursor(const Fields& fields) {
    // A check box is switched by a click or its letter and does not hold the cursor. An empty list
    // gives false.
    return std::ranges::any_of(fields, [](const Field& field) {
        const FieldSpec& spec = field.spec();
        return spec.on && !spec.readOnly && spec.kind != FieldSpec::Kind::CheckBox;
    });
}

}

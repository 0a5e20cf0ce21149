#pragma once

#include "base/fixed_text.h"
#include "forms/driver/field_description.h"

#include <type_traits>

namespace forms {

/// One field of a mask, tied to a value of the model. A mask describes its fields anew before every step (form.h), so
/// whatever depends on the model is a plain expression:
///
///     Field::number(inColumn(34), "F7.3", load.end).help(77).onlyIf(load.kind == LoadKind::Line).atMost(length)
///
/// A field that goes never wipes out one that has taken over its columns.
/// The order of editing is the order in the list of fields.
class Field {
public:
    /// `format` is an edit descriptor without parentheses: "I3", "F7.3". A double is edited in single precision.
    template <class Number>
    static Field number(Place place, std::string_view format, Number& value) {
        static_assert(std::is_arithmetic_v<Number>);
        return Field({.kind = Kind::Number, .place = place, .value = tiedTo(value), .format = std::string(format)});
    }

    /// A number that is only shown, such as the number of a table row.
    static Field shown(Place place, std::string_view format, double value);

    /// A text is shown up to its end mark, and stored with a NUL behind its last non-blank when the user changes it.
    template <int N>
    static Field text(Place place, int width, base::FixedText<N>& value) {
        return text(place, width, value, [&value](std::string_view typed) { value = base::concat(typed, '\0'); });
    }
    /// `store` gets the changed text without trailing blanks.
    static Field text(Place place, int width, std::string_view value, std::function<void(std::string_view)> store);

    /// A text that is only shown, cut to `width`.
    static Field label(Place place, int width, std::string_view value);

    /// A choice among texts. `Code` is an enum or a number whose values 1, 2, ... are the entries, or a bool for the
    /// entries "ja" and "nein".
    template <class Code>
    static Field choice(Place place, TextRange entries, Code& value) {
        return Field({.kind = Kind::Choice, .place = place, .value = tiedTo(value), .entries = entries});
    }
    /// The same where the model holds something else than the number of the entry.
    static Field choice(Place place, TextRange entries, int entry, std::function<void(int)> store);

    /// Switched by a click or by Alt and its letter: A for the first field of the mask, B for the second, and so on.
    /// `Flag` is a bool, or a code with 1 for yes and 2 for no.
    template <class Flag>
    static Field checkBox(Place place, Flag& value) {
        return button(place, "", value);
    }
    /// A check box with a caption.
    template <class Flag>
    static Field button(Place place, std::string_view caption, Flag& value) {
        return Field({.kind = Kind::CheckBox, .place = place, .value = tiedTo(value), .text = std::string(caption)});
    }

    Field&& help(int topic) &&;
    /// Unless `condition` holds the field is neither shown nor edited.
    Field&& onlyIf(bool condition) &&;
    Field&& readOnly(bool condition = true) &&;

    /// The model holds `factor` times what the user sees and types. Limits are meant as the user sees them.
    Field&& scaledBy(float factor) &&;
    /// Limits are doubts, raised with the texts `valueTooSmall` and `valueTooLarge`.
    Field&& atLeast(float lowest) &&;
    Field&& atMost(float highest) &&;
    /// Lets the user bind the value to a support reaction. Only in a list that `Mskbin` runs.
    Field&& bindable(family::FieldKind unit) &&;

    /// Offers only the entries k of a choice whose bit k - 1 is set.
    Field&& offering(std::uint32_t entryBits) &&;
    Field&& withoutList() &&;
    /// An entry such as "###.##" asks for a number of this shape, which goes to `value`.
    Field&& withOwnValue(double& value) &&;

    // When the field is taken (with Enter; a check box when it is switched), its value is stored and these follow, in
    // this order. None of them runs for a field that is only passed. Once an action has changed the size of the list
    // that the field points into, no limit or check of that field may look at its entry.

    /// Runs when the value stored differs from the one before, and again when a refusal takes it back.
    Field&& onChange(std::function<void()> action) &&;
    /// Runs in any case: the place for dependent values and defaults.
    Field&& onEnter(std::function<void()> action) &&;
    /// Checks run after the limits, in the order given, until one complains.
    Field&& check(Check test) &&;
    /// Complains when `wrong` says so.
    Field&& check(std::function<bool()> wrong, TextRange message,
                  Complaint::Weight weight = Complaint::Weight::Doubt) &&;
    /// How often doubts send the user back into the field; three unless said otherwise.
    Field&& insisting(int times) &&;
    /// Draws the mask's sketch again once the value stands, or `other` in its place.
    Field&& redraws(Sketch other = {}) &&;

    const FieldSpec& spec() const { return spec_; }

private:
    using Kind = FieldSpec::Kind;

    explicit Field(FieldSpec spec) : spec_(std::move(spec)) {}

    template <class Value>
    static FieldSpec::Value tiedTo(Value& value) {
        if constexpr (std::is_same_v<Value, bool>)
            return {[&value] { return value ? yesCode : noCode; }, [&value](double code) { value = code == yesCode; }};
        else if constexpr (std::is_enum_v<Value>)
            return {[&value] { return static_cast<int>(value); },
                    [&value](double code) { value = static_cast<Value>(static_cast<int>(code)); }};
        else
            return {[&value] { return value; }, [&value](double number) { value = static_cast<Value>(number); }};
    }

    FieldSpec spec_;
};

/// In the order in which they are edited.
using Fields = std::vector<Field>;

/// Whether the cursor can stand in one of them. If not, it is always at the end-of-mask stop, and page up leaves from
/// there.
bool takeCursor(const Fields& fields);

}

#pragma once

// What the driver knows about a field. Masks build it with `Field` (field.h).

#include "family/load_transfer/bind_file.h"
#include "forms/texts/text_number.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Graphics;

/// Where a heading or a field stands. Rows are mask rows: the screen row + 2.
struct Place {
    int row = 0;
    int column = 0;

    constexpr int screenRow() const { return row - 2; }
    constexpr bool inTableRow() const { return row == 0; }
};

/// The place of a field that every row of a table repeats.
constexpr Place inColumn(int column) {
    return {.row = 0, .column = column};
}

/// Draws a sketch into the open graphics window. `row` is the table row in hand; 0 when there is none.
using Sketch = std::function<void(Graphics&, int row)>;

/// A check's objection to the value just entered. The message is shown and the field is edited again.
struct Complaint {
    enum class Weight {
        Doubt,   ///< raised as often as the field insists; the next attempt stands
        Warning, ///< raised once; confirming the value again accepts it
        Refusal, ///< never accepted: the field gets its old value back
    };

    TextRange message; ///< empty when the check has told the user itself
    Weight weight = Weight::Doubt;
    std::string detail; ///< a further line, such as the limit that the value passes
};
using Check = std::function<std::optional<Complaint>()>;

/// Every text table holds the messages for a value beyond its limits under these numbers.
inline constexpr TextNumber valueTooSmall{2};
inline constexpr TextNumber valueTooLarge{3};

/// The codes of a check box and of the choice between "ja" and "nein".
inline constexpr int yesCode = 1;
inline constexpr int noCode = 2;

struct FieldSpec {
    enum class Kind { Number, Text, Choice, CheckBox };

    /// The model's value, whatever its type.
    struct Value {
        std::function<double()> get;
        std::function<void(double)> set;
    };

    Kind kind = Kind::Number;
    Place place;
    Value value;
    int help = 0;
    bool on = true;
    bool readOnly = false;

    // Numbers
    std::string format;
    float scale = 1;
    std::optional<float> lowest;
    std::optional<float> highest;
    family::FieldKind bindingUnit = family::FieldKind::NotBindable;

    // Texts, and the caption of a button
    std::string text;
    int width = 0;
    std::function<void(std::string_view)> storeText;

    // Choices
    TextRange entries;
    std::uint32_t offered = 0;
    bool hasList = true;
    double* ownValue = nullptr;

    std::function<void()> onChange;
    std::function<void()> onEnter;
    std::vector<Check> checks;
    int insistence = 3;
    bool redraws = false;
    Sketch otherSketch;

    /// The number as the user sees it.
    float shownValue() const { return static_cast<float>(value.get()) / scale; }
};

}

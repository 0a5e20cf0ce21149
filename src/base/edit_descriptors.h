#pragma once

// The parsed form of a format text, shared by writing and reading. Callers want base/format.h.

#include <string>
#include <string_view>
#include <vector>

namespace base {

struct EditDescriptor {
    enum class Kind { Integer, Fixed, Exponent, General, Text, Literal, Move, Tab, NextLine, Stop, Scale };

    bool takesValue() const { return kind <= Kind::Text; }

    Kind kind;
    int width = 0;  ///< Also the distance of a move, the column of a tab and the scale factor. A bare A has 0.
    int digits = 0; ///< Decimals, or the least number of digits of an integer.
    std::string literal;
};

/// Walks through a format for a given number of values, with repeat counts and groups unrolled.
class EditDescriptors {
public:
    /// Throws FormatError for a malformed text.
    EditDescriptors(std::string_view formatText, std::size_t valueCount);

    /// The next descriptor to carry out; null when the transfer is complete.
    const EditDescriptor* next();

private:
    std::vector<EditDescriptor> descriptors_;
    std::size_t lastGroup_ = 0; ///< Where the format resumes when values are left at its end.
    std::size_t position_ = 0;
    std::size_t valuesLeft_;
};

}

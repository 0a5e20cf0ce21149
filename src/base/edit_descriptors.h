#pragma once

// The parsed form of a format text, shared by writing and reading. Callers want base/format.h.

#include <memory>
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

/// A format text with its repeat counts and groups unrolled.
struct ParsedFormat {
    std::vector<EditDescriptor> descriptors;
    std::size_t lastGroup = 0; ///< Where the format resumes when values are left at its end.
};

/// Walks through a format for a given number of values. A text is parsed once and kept, since most formats are
/// literals that a list or a picture writes for each of its lines or points.
class EditDescriptors {
public:
    /// Throws FormatError for a malformed text.
    EditDescriptors(std::string_view formatText, std::size_t valueCount);

    /// The next descriptor to carry out; null when the transfer is complete.
    const EditDescriptor* next();

    /// The whole format, unrolled, as it stands in the text.
    const std::vector<EditDescriptor>& all() const { return format_->descriptors; }

private:
    std::shared_ptr<const ParsedFormat> format_;
    std::size_t position_ = 0;
    std::size_t valuesLeft_;
};

}

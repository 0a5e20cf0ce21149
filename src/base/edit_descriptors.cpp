/*
 * Turns the text of a Fortran-style format into a flat list of descriptors and hands them out one
 * by one for a given number of values. Parser unrolls groups and repeat counts, parsed() keeps the
 * lists by their text, and EditDescriptors::next walks a shared list, going back to the last group
 * while values remain. A malformed text throws FormatError while it is parsed.
 */
#include "base/edit_descriptors.h"

#include "base/format.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace base {
namespace {

using Kind = EditDescriptor::Kind;

// Formats also come from mask files, so a damaged one must not be able to exhaust the memory or the stack.
constexpr int largestNumber = 9999;
constexpr std::size_t mostDescriptors = 20000;
constexpr int deepestNesting = 16;

class Parser {
public:
    // Parsing ends at the bracket that closes the first one; text behind it is not read.
    explicit Parser(std::string_view text) : text_(text), rest_(text) {
        if (!accept('('))
            fail();
        parseGroup(0);
    }

    std::vector<EditDescriptor> descriptors;
    // Where the last group of the outermost level begins in the list, or 0 without such a group.
    // In (I3,2(F5.1,X)) the list is I, F, X, F, X and this is 1.
    std::size_t lastGroup = 0;

private:
    [[noreturn]] void fail() const { throw FormatError(concat("Ungültiges Format: "_cp, trim(text_))); }

    // Skips blanks and ignores case. It fails at the end of the text, which is what stops the
    // loops over a format whose bracket is never closed.
    char peek() {
        rest_ = trimLeft(rest_);
        if (rest_.empty())
            fail();
        return toUpper(rest_.front());
    }

    bool accept(char expected) {
        const bool found = peek() == expected;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::optional<int> optionalNumber() {
        std::optional<int> value;
        for (; isDigit(peek()); rest_.remove_prefix(1)) {
            value = value.value_or(0) * 10 + (rest_.front() - '0');
            // Checked after every digit, so the value cannot overflow however long the number is.
            if (*value > largestNumber)
                fail();
        }
        return value;
    }

    int number() {
        const std::optional<int> value = optionalNumber();
        if (!value)
            fail();
        return *value;
    }

    void parseGroup(int depth) {
        if (depth > deepestNesting)
            fail();
        // Commas may be left out, so 1PE12.4 is read as a scale of 1 followed by an exponent
        // field.
        while (!accept(')')) {
            if (!accept(','))
                parseItem(depth);
        }
    }

    void parseItem(int depth) {
        // The number comes before the letter that tells its meaning: a distance for X, a scale for
        // P, a length for H, and otherwise a repeat count.
        const int count = optionalNumber().value_or(1);
        const std::size_t start = descriptors.size();
        if (accept('X')) {
            descriptors.push_back({Kind::Move, count});
        } else if (accept('P')) {
            descriptors.push_back({Kind::Scale, count});
        } else if (accept('H')) {
            descriptors.push_back({.kind = Kind::Literal, .literal = countedLiteral(count)});
        } else if (accept('(')) {
            if (depth == 0)
                lastGroup = start;
            parseGroup(depth + 1);
            repeat(start, count);
        } else {
            descriptors.push_back(descriptor());
            repeat(start, count);
        }
    }

    EditDescriptor descriptor() {
        const char letter = peek();
        rest_.remove_prefix(1);
        switch (letter) {
        // The braces evaluate from left to right, so the width is read before the point. I5.3
        // gives 5 and 3, I5 gives 5 and 1.
        case 'I': return {Kind::Integer, number(), accept('.') ? number() : 1};
        case 'F': return real(Kind::Fixed);
        case 'D':
        case 'E': return real(Kind::Exponent);
        case 'G': return real(Kind::General);
        case 'A': return {Kind::Text, optionalNumber().value_or(0)};
        case 'T': return tab();
        case '/': return {Kind::NextLine};
        case ':': return {Kind::Stop};
        case '"':
        case '\'': return {.kind = Kind::Literal, .literal = quotedLiteral(letter)};
        default: fail();
        }
    }

    EditDescriptor real(Kind kind) {
        const int width = number();
        if (!accept('.'))
            fail();
        return {kind, width, number()};
    }

    EditDescriptor tab() {
        // TL and TR move relative to the present position, TL with a negative distance; T alone
        // names a column.
        if (accept('L'))
            return {Kind::Move, -number()};
        return {accept('R') ? Kind::Move : Kind::Tab, number()};
    }

    std::string countedLiteral(int count) {
        if (count > length(rest_))
            fail();
        // The text is taken directly behind the H without skipping blanks, since they belong to
        // the literal.
        const std::string literal(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return literal;
    }

    /// A doubled quote stands for one.
    std::string quotedLiteral(char quote) {
        const std::size_t end = rest_.find(quote);
        if (end == std::string_view::npos)
            fail();
        std::string literal(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        if (!rest_.starts_with(quote))
            return literal;
        rest_.remove_prefix(1);
        return concat(literal, quote, quotedLiteral(quote));
    }

    void repeat(std::size_t start, int count) {
        const std::size_t size = descriptors.size() - start;
        // A count of 0 is refused first, so the product is formed from positive counts only.
        if (count < 1 || start + size * count > mostDescriptors)
            fail();
        // The source index runs on into the copies just added. Two descriptors from index 1 with a
        // count of 3 need four additions, which copy the indices 1 to 4 to 3 to 6.
        for (std::size_t index = 0; index < size * (count - 1); ++index)
            descriptors.push_back(descriptors[start + index]);
    }

    std::string_view text_;
    std::string_view rest_;
};

// The transparent hash lets the store be searched with a string_view, without building a string
// for each lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// The formats parsed so far, for the one thread of the programs. Texts made at run time are few, but a damaged mask
/// file could bring many, so the store starts afresh when it is full. A malformed text is not kept: it fails again at
/// every use. The store is never destroyed, since a destructor at the process's end may still write a line.
std::shared_ptr<const ParsedFormat> parsed(std::string_view formatText) {
    constexpr std::size_t mostKept = 4096;
    using Store = std::unordered_map<std::string, std::shared_ptr<const ParsedFormat>, TextHash, std::equal_to<>>;
    static Store& kept = *new Store;
    if (const auto found = kept.find(formatText); found != kept.end())
        return found->second;
    Parser parser(formatText);
    auto format = std::make_shared<const ParsedFormat>(std::move(parser.descriptors), parser.lastGroup);
    // Formats still in use survive this, because each EditDescriptors shares ownership of its own.
    if (kept.size() == mostKept)
        kept.clear();
    kept.emplace(formatText, format);
    return format;
}

}

EditDescriptors::EditDescriptors(std::string_view formatText, std::size_t valueCount)
    : format_(parsed(formatText)), valuesLeft_(valueCount) {}

// Returns null when the output is complete. The position has then often passed the descriptor that
// ended it, so the caller must stop at the first null.
const EditDescriptor* EditDescriptors::next() {
    static const EditDescriptor nextLine{Kind::NextLine};
    const std::vector<EditDescriptor>& descriptors = format_->descriptors;
    if (position_ == descriptors.size()) {
        if (valuesLeft_ == 0)
            return nullptr;
        // Without a field for a value in the repeated part, the walk would go round for ever. An
        // empty format with values ends here too.
        if (std::none_of(descriptors.begin() + format_->lastGroup, descriptors.end(),
                         [](const EditDescriptor& descriptor) { return descriptor.takesValue(); }))
            throw FormatError("Das Format hat kein Feld für einen Wert."_cp);
        // With (I3,2(F5.1,X)) and four values, the first pass takes three; then a new line begins
        // and the fourth goes to the F at index 1.
        position_ = format_->lastGroup;
        return &nextLine;
    }
    const EditDescriptor& descriptor = descriptors[position_++];
    // Literals and moves ahead of the first unused field are still handed out; a colon ends the
    // output earlier, but only when no values are left.
    if (valuesLeft_ == 0 && (descriptor.takesValue() || descriptor.kind == Kind::Stop))
        return nullptr;
    if (descriptor.takesValue())
        --valuesLeft_;
    return &descriptor;
}

}

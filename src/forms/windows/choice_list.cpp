/*
 * Turns a range of texts into a selection list with a line and a value for each entry. Mentxt
 * fetches the texts, lets isYesNo decide whether numbers are needed, and lays out the lines.
 */
#include "forms/windows/choice_list.h"

#include "base/format.h"
#include "forms/texts/text_table.h"

#include <algorithm>

namespace forms {
namespace {

bool isYes(std::string_view text) {
    return base::equalPadded(text, "ja") || base::equalPadded(text, " ja");
}

bool isNo(std::string_view text) {
    return base::equalPadded(text, "nein");
}

std::string_view spelling(std::string_view text) {
    return isYes(text) ? " JA " : isNo(text) ? "NEIN" : text;
}

}

mask::SelectionList Mentxt(TextRange texts, const MenuOptions& options) {
    std::vector<std::string> lines = Extqel(texts);
    if (options.closingEntry)
        lines.emplace_back("Ende der Eingabe");
    // A closing entry makes even a yes/no list a numbered one.
    const bool numbered = options.closingEntry || !isYesNo(texts);
    const int textEnd = longest(lines) + 1;

    mask::SelectionList list{.width = textEnd + (numbered ? 3 : 1), .strict = true};
    int number = 0;
    for (const std::string& line : lines) {
        ++number;
        // The value is the position in the list, so closed entries do not shift the ones after
        // them. `isOpen` is also asked about the closing entry, whose number is one more than the
        // size of the range.
        mask::ListEntry entry{.display = base::padded(base::concat(' ', spelling(line)), list.width),
                              .value = static_cast<float>(number),
                              .selectable = !options.isOpen || options.isOpen(number)};
        if (numbered && entry.selectable) {
            const std::string digits = std::to_string(number);
            // Start plus length is the list's width for every number, so the digits end in the
            // same column: with width 14, 9 starts at 13 and 12 at 12.
            entry.emphasis = {.start = list.width - base::length(digits), .length = base::length(digits)};
            base::putAt(entry.display, entry.emphasis.start, digits);
        }
        list.entries.push_back(std::move(entry));
    }
    return list;
}

bool isYesNo(TextRange texts) {
    const auto isYesOrNo = [](const std::string& text) { return isYes(text) || isNo(text); };
    // An empty range needs its own test, because `all_of` is true for no texts.
    return !texts.empty() && std::ranges::all_of(Extqel(texts), isYesOrNo);
}

}

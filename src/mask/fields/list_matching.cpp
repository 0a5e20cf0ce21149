/*
 * Finds the list entry that a field's content stands for, by value for numbers and by spelling for
 * texts. The searches go through `firstEntry`, so among equal entries the first one wins, and no
 * match gives an empty index.
 */
#include "mask/fields/list_matching.h"

#include "base/text.h"
#include "mask/fields/number_format.h"

#include <algorithm>
#include <cmath>

namespace mask {
namespace {

template <typename Predicate>
EntryIndex firstEntry(std::span<const ListEntry> entries, Predicate matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? std::nullopt : EntryIndex(found - entries.begin());
}

/// As many characters from the start of the emphasis on as `text` has without its trailing blanks.
std::optional<std::string> emphasisedPart(const ListEntry& entry, std::string_view text) {
    const int start = entry.emphasis.start;
    if (start < 1)
        return std::nullopt;
    // For "fi  " and a display text "Save file" with the emphasis at 6, columns 6 to 7 give "fi",
    // padded to the four characters of the text.
    return base::padded(base::columns(entry.display, start, start + base::trimmedLength(text) - 1), base::length(text));
}

template <typename Equal>
EntryIndex entrySpelling(std::span<const ListEntry> entries, std::string_view text, Equal equal) {
    const int width = base::length(text);
    const EntryIndex whole = firstEntry(entries, [&](const ListEntry& entry) {
        return equal(base::padded(entry.fieldText, width), text) || equal(base::padded(entry.display, width), text);
    });
    if (whole)
        return whole;
    // A second pass, so that a whole match further down the list wins over a partial one nearer
    // the top.
    return firstEntry(entries, [&](const ListEntry& entry) {
        const std::optional<std::string> part = emphasisedPart(entry, text);
        return part && equal(*part, text);
    });
}

}

EntryIndex entryWithValue(std::span<const ListEntry> entries, float value) {
    // Values are compared with a margin because floats are rarely exactly equal: 2.0005 still
    // means 2, but 2.01 does not.
    constexpr float tolerance = 0.001f;
    return firstEntry(entries, [&](const ListEntry& entry) { return std::abs(entry.value - value) < tolerance; });
}

EntryIndex entryWithFieldText(std::span<const ListEntry> entries, std::string_view text) {
    return firstEntry(
        entries, [&](const ListEntry& entry) { return base::padded(entry.fieldText, base::length(text)) == text; });
}

EntryIndex entryShowing(std::span<const ListEntry> entries, std::string_view text) {
    return entrySpelling(entries, text, base::equalPadded);
}

EntryIndex Lmpuln(std::span<const ListEntry> entries, std::string_view typed) {
    const std::optional<float> value = NumberFormat::read(typed);
    return value ? entryWithValue(entries, *value) : std::nullopt;
}

EntryIndex Lmpuls(std::span<const ListEntry> entries, std::string_view typed) {
    // A blank text would otherwise match the first entry with a blank field text or with an
    // emphasis, whose part of length 0 is blank as well.
    return base::isBlank(typed) ? std::nullopt : entrySpelling(entries, typed, base::equalIgnoringCase);
}

}

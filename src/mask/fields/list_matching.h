#pragma once

#include "mask/fields/selection_list.h"

#include <span>
#include <string_view>

// Which entry of a list a field's content means. An index counts from 0.

namespace mask {

using EntryIndex = std::optional<int>;

/// The first entry of this value.
EntryIndex entryWithValue(std::span<const ListEntry> entries, float value);

/// The first entry that puts this text into a field as wide as the text.
EntryIndex entryWithFieldText(std::span<const ListEntry> entries, std::string_view text);

/// The entry that a stored text stands for: by its field text, its display text or its emphasised part.
EntryIndex entryShowing(std::span<const ListEntry> entries, std::string_view text);

/// The entry that a typed number means.
EntryIndex Lmpuln(std::span<const ListEntry> entries, std::string_view typed);

/// The entry that a typed text means, whatever its case; the beginning of the emphasised part is enough.
EntryIndex Lmpuls(std::span<const ListEntry> entries, std::string_view typed);

}

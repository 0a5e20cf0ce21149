#pragma once

#include "forms/texts/text_number.h"
#include "mask/fields/selection_list.h"

#include <functional>

namespace forms {

struct MenuOptions {
    /// Adds "Ende der Eingabe" as the last entry.
    bool closingEntry = false;
    /// Which entries, counted from 1, can be chosen; all when it is not given. The others lose their number.
    /// These menu flags are the caller's own, so nothing need be put aside around a chapter.
    std::function<bool(int entry)> isOpen;
};

/// The numbered selection list of a range of texts. The caller places it and gives it to its field.
mask::SelectionList Mentxt(TextRange texts, const MenuOptions& options = {});

/// Whether every text of the range is "ja" or "nein".
bool isYesNo(TextRange texts);

}

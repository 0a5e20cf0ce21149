#pragma once

// What can be wrong with an input as a whole, as opposed to a single field.

#include "beam/input/chapters.h"
#include "forms/texts/text_number.h"

#include <optional>
#include <span>
#include <vector>

namespace beam {

struct Finding {
    forms::TextRange message;
    /// The number of the part, load and so on that the message names.
    std::optional<int> entry;
    /// The second entry of a message that names two.
    std::optional<int> otherEntry;
    /// Where it is corrected, in this order. A finding without a chapter is only a notice.
    std::vector<Chapter> chapters;
};

using Findings = std::vector<Finding>;

/// Checks that belong together.
struct CheckGroup {
    Findings (*find)(const Model&);
    /// After a correction the group starts again; otherwise the next group follows.
    bool rechecks = true;
};

/// In the order in which they run. Every haunch must belong to a part (see dependent_rows.h).
std::span<const CheckGroup> checkGroups();

}

#pragma once

#include "family/list_output/rows.h"

#include <span>
#include <vector>

namespace family::list_output {

using PageRows = std::vector<const Row*>;

/// Deals the rows out to pages, at least one. A page begins with no empty line, and inside a table with its head.
[[nodiscard]] std::vector<PageRows> breakIntoPages(std::span<const Row> rows);

}

#pragma once

#include "family/list_output/page_breaks.h"
#include "platform/page.h"

namespace family::list_output {

/// The width of a column with which the longest of these rows fills the page, within the bounds of good reading.
[[nodiscard]] float columnWidthFor(std::span<const Row> rows);

/// Sets one page's rows between its header and its footer.
void drawBody(platform::Page& page, const PageRows& rows, float columnWidth);

}

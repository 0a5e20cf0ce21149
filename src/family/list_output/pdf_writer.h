#pragma once

#include "platform/page.h"

#include <string>

namespace family::list_output {

/// The document as a PDF 1.4 file. It uses only standard fonts, so none is embedded.
[[nodiscard]] std::string encodePdf(const platform::Document& document);

}

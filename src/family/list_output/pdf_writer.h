#pragma once

#include "platform/page.h"
#include "platform/real_file.h"

#include <string>

namespace family::list_output {

/// The document as a PDF 1.4 file. It uses only standard fonts, so none is embedded.
[[nodiscard]] std::string encodePdf(const platform::Document& document);

/// The same file handed to `sink` a few hundred kilobytes at a time, so that a list of pictures is never all in memory
/// as a PDF. Gives the sink's first error, after which it hands on nothing more.
[[nodiscard]] std::error_code writePdf(const platform::Document& document, const platform::ByteSink& sink);

}

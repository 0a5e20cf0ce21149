#pragma once

#include "platform/page.h"

#include <string_view>

namespace desktop {

/// See `Host::preview`.
void previewDocument(const platform::Document& document, std::string_view note);

/// See `Host::print`.
[[nodiscard]] bool printDocument(const platform::Document& document);

}

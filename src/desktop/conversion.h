#pragma once

#include "platform/graphics.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

namespace desktop {

[[nodiscard]] QString toQt(std::string_view text);

/// A character that the code page lacks becomes '?'.
[[nodiscard]] std::string fromQt(const QString& text);

[[nodiscard]] QColor paletteColour(platform::Colour colour);

}

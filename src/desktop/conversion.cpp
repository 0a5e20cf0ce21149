/*
 * Converts text between the program's code page and Qt's Unicode, and palette numbers to Qt
 * colours.
 */
#include "desktop/conversion.h"

#include "base/code_page.h"

namespace desktop {

QString toQt(std::string_view text) {
    return QString::fromStdString(base::toUtf8(text));
}

std::string fromQt(const QString& text) {
    // Composed first, so that 'a' with a combining diaeresis becomes the single character 'ä'.
    return base::fromUtf8(text.normalized(QString::NormalizationForm_C).toStdString());
}

QColor paletteColour(platform::Colour colour) {
    // Numbers beyond the palette wrap round.
    const platform::Rgb rgb = platform::colorRGB[static_cast<unsigned>(colour) % platform::colorRGB.size()];
    return {rgb.red, rgb.green, rgb.blue};
}

}

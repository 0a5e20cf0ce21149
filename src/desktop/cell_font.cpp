#include "desktop/cell_font.h"

#include "base/code_page.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

/// Of DejaVu Sans Mono, in font sizes.
constexpr double characterWidth = 0.602;

/// What code page 437 shows for the codes below the blank.
constexpr std::u16string_view controlGlyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

/// The character that the window system draws for one of code page 437.
QChar oemansi(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < controlGlyphs.size() ? controlGlyphs[code] : static_cast<char16_t>(base::toUnicode(character));
}

/// In a low cell the descenders must stay inside a field's face, or they remain when the field is painted over.
int fontSizeFor(platform::Size cell) {
    constexpr int freeRows = 3;
    return std::min(qRound(cell.width / characterWidth), cell.height - freeRows);
}

bool isBoxCharacter(QChar glyph) {
    return glyph >= u'─' && glyph <= u'▓';
}

}

QFont monospacedFont(int pixelSize) {
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

CellFont::CellFont(platform::Size cell)
    : cell_(cell), font_(monospacedFont(fontSizeFor(cell))), capitalHeight_(qRound(QFontMetricsF(font_).capHeight())),
      boxStretch_((cell.height + 1) / QFontMetricsF(font_).height()) {}

void CellFont::draw(QPainter& painter, platform::Point at, std::string_view text) const {
    painter.setFont(font_);
    for (const char character : text) {
        const QChar glyph = oemansi(character);
        if (isBoxCharacter(glyph))
            drawBoxCharacter(painter, at, glyph);
        else if (glyph != u' ')
            painter.drawText(at.x, at.y + capitalHeight_, glyph);
        at.x += cell_.width;
    }
}

void CellFont::drawBoxCharacter(QPainter& painter, platform::Point at, QChar glyph) const {
    const double halfCapital = capitalHeight_ / 2.0;
    painter.save();
    painter.translate(at.x, at.y + halfCapital);
    painter.scale(1, boxStretch_);
    painter.drawText(QPointF(0, halfCapital), glyph);
    painter.restore();
}

}

/*
 * Paints a dialog's lines of text in a grid of character cells and its picture over them, both
 * from the top left corner. `paintEvent` reads the dialog directly, so `refresh` must follow each
 * change to adjust the size and ask for a repaint.
 */
#include "desktop/sheet.h"

#include "base/text.h"
#include "desktop/conversion.h"
#include "platform/line_pixels.h"

namespace desktop {

namespace {

void drawLine(QPainter& painter, const platform::PictureLine& line, platform::Size area) {
    const QColor ink = paletteColour(line.colour);
    if (line.dashes == platform::solidLine) {
        // Half a pixel puts a thin line on its pixels and not between them.
        const QPointF centre(0.5, 0.5);
        painter.setPen(QPen(ink, std::max(line.width, 1), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(line.from.x, line.from.y) + centre, QPointF(line.to.x, line.to.y) + centre);
        return;
    }
    const int width = std::max(line.width, 1);
    // Dashed lines are set pixel by pixel, each as a square around its point: width 3 covers one
    // pixel to either side.
    for (const platform::Point pixel : platform::linePixels(line.from, line.to, line.dashes, area))
        painter.fillRect(pixel.x - width / 2, pixel.y - width / 2, width, width, ink);
}

void drawText(QPainter& painter, const platform::PictureText& text) {
    painter.save();
    painter.setPen(paletteColour(text.colour));
    painter.setFont(monospacedFont(text.height));
    painter.translate(text.at.x, text.at.y);
    // The angle is in degrees, anticlockwise, while Qt turns clockwise. The text's baseline starts
    // at `at`.
    painter.rotate(-text.angle);
    painter.drawText(0, 0, toQt(text.text));
    painter.restore();
}

}

Sheet::Sheet(const platform::Dialog& dialog, platform::Size cell) : dialog_(dialog), font_(cell) {}

void Sheet::refresh() {
    // Ten lines of up to 40 characters in 8 x 16 cells need 320 x 160; a picture of 400 x 100
    // widens that to 400 x 160. With no width or no height the sheet is hidden and takes no room.
    QSize size(0, font_.cell().height * static_cast<int>(dialog_.lines.size()));
    for (const std::string& line : dialog_.lines)
        size.setWidth(std::max(size.width(), font_.cell().width * base::length(line)));
    if (dialog_.picture)
        size = size.expandedTo({dialog_.picture->size.width, dialog_.picture->size.height});
    setFixedSize(size);
    setHidden(size.isEmpty());
    update();
}

void Sheet::paintEvent(QPaintEvent*) {
    // The palette's colours are made for a light ground, whatever the desktop's theme.
    QPainter painter(this);
    painter.fillRect(rect(), paletteColour(platform::white));
    painter.setPen(paletteColour(platform::black));
    // Halves the height that capitals leave free in a cell: 16 and 10 give 3.
    int top = (font_.cell().height - font_.capitalHeight()) / 2;
    for (const std::string& line : dialog_.lines) {
        font_.draw(painter, {0, top}, line);
        top += font_.cell().height;
    }
    if (!dialog_.picture)
        return;
    // Switched on after the lines of text, so that it smooths the picture alone.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const platform::PictureLine& line : dialog_.picture->lines)
        drawLine(painter, line, {width(), height()});
    for (const platform::PictureText& text : dialog_.picture->texts)
        drawText(painter, text);
}

}

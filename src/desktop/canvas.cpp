/*
 * Keeps everything drawn in an image in memory and copies it to the widget when Qt asks for
 * painting. Drawing calls change the image and call update(), which only schedules a repaint, so
 * nothing appears until the event loop runs. Callers use coordinates of the drawing area, to each
 * of which the image has a whole number of pixels. Keys, committed text and mouse events go
 * straight into the input queue.
 */
#include "desktop/canvas.h"

#include "desktop/conversion.h"
#include "platform/line_pixels.h"

#include <QInputMethodEvent>
#include <QPaintEvent>
#include <QtMath>

namespace desktop {

namespace {

struct Snapshot : platform::Image {
    QImage pixels;
    /// From the corner that was asked for to that of `pixels`, which hold only what lay inside the area.
    QPoint offset;
};

// Both corners belong to the rectangle: left 0 and right 9 make a width of 10.
QRect toQt(platform::Rect rectangle) {
    return {QPoint(rectangle.left, rectangle.top), QPoint(rectangle.right, rectangle.bottom)};
}

}

// The density is rounded up: a screen ratio of 1.25 gives 2 pixels to a unit, and painting scales
// the picture down, not up.
Canvas::Canvas(platform::WindowLayout layout, InputQueue& input)
    : input_(input), area_(layout.area), font_(layout.cell()), density_(qCeil(devicePixelRatioF())),
      picture_(area_.width * density_, area_.height * density_, QImage::Format_RGB32) {
    picture_.setDevicePixelRatio(density_);
    picture_.fill(paletteColour(platform::lightGrey));
    setFixedSize(area_.width, area_.height);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void Canvas::fill(platform::Rect rectangle, platform::Colour colour) {
    const QRect visible = toQt(rectangle.clippedTo(area_));
    if (visible.isEmpty())
        return;
    QPainter(&picture_).fillRect(visible, paletteColour(colour));
    update();
}

void Canvas::line(platform::Point from, platform::Point to, platform::Colour colour, platform::DashMask dashes) {
    QPainter painter(&picture_);
    const QColor ink = paletteColour(colour);
    for (const platform::Point pixel : platform::linePixels(from, to, dashes, area_))
        painter.fillRect(pixel.x, pixel.y, 1, 1, ink);
    update();
}

void Canvas::text(platform::Point at, std::string_view text, platform::Colour colour) {
    QPainter painter(&picture_);
    painter.setPen(paletteColour(colour));
    font_.draw(painter, at, text);
    update();
}

platform::SavedImage Canvas::saveImage(platform::Rect rectangle) const {
    const QRect visible = toQt(rectangle.clippedTo(area_));
    auto snapshot = std::make_shared<Snapshot>();
    // copy() takes a null rectangle for the whole image, and it counts real pixels: at density 2,
    // 20 × 10 at (10, 5) is copied as 40 × 20 from (20, 10).
    if (!visible.isEmpty())
        snapshot->pixels = picture_.copy({visible.topLeft() * density_, visible.size() * density_});
    // Asked for from x = −5, the pixels begin at 0 and the offset is 5, so restoring at −5 draws
    // them at 0.
    snapshot->offset = visible.topLeft() - toQt(rectangle.normalised()).topLeft();
    return snapshot;
}

void Canvas::restoreImage(const platform::Image& image, platform::Point at) {
    const auto& snapshot = dynamic_cast<const Snapshot&>(image);
    QPainter(&picture_).drawImage(QPoint(at.x, at.y) + snapshot.offset, snapshot.pixels);
    update();
}

bool Canvas::event(QEvent* event) {
    // Keys are taken here, before Qt would spend Tab on moving the focus.
    switch (event->type()) {
    case QEvent::KeyPress: input_.addKey(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::KeyRelease: input_.noteRelease(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::InputMethod: input_.addText(static_cast<QInputMethodEvent*>(event)->commitString()); return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a quick pair, which would otherwise be lost.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: input_.addMouse(*static_cast<QMouseEvent*>(event)); return true;
    default: return QWidget::event(event);
    }
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, picture_);
}

}

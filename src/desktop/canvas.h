#pragma once

#include "desktop/cell_font.h"
#include "desktop/input_queue.h"
#include "platform/host.h"

#include <QImage>
#include <QWidget>

namespace desktop {

/// The drawing area: it keeps what was drawn on it, and hands its keys and clicks to the queue.
class Canvas final : public QWidget {
public:
    Canvas(platform::WindowLayout layout, InputQueue& input);

    void fill(platform::Rect rectangle, platform::Colour colour);
    void line(platform::Point from, platform::Point to, platform::Colour colour, platform::DashMask dashes);
    void text(platform::Point at, std::string_view text, platform::Colour colour);
    [[nodiscard]] platform::SavedImage saveImage(platform::Rect rectangle) const;
    void restoreImage(const platform::Image& image, platform::Point at);

    [[nodiscard]] platform::Size cell() const { return font_.cell(); }

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    InputQueue& input_;
    platform::Size area_;
    CellFont font_;
    /// Pixels of `picture_` to one of the drawing area, so that text is sharp on a dense screen.
    int density_;
    QImage picture_;
};

}

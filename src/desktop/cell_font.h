#pragma once

#include "platform/graphics.h"

#include <QFont>
#include <QPainter>

#include <string_view>

namespace desktop {

[[nodiscard]] QFont monospacedFont(int pixelSize);

/// The monospaced font in the size that fills a cell's width.
class CellFont {
public:
    explicit CellFont(platform::Size cell);

    [[nodiscard]] platform::Size cell() const { return cell_; }
    [[nodiscard]] int capitalHeight() const { return capitalHeight_; }

    /// Writes one character per cell with the painter's pen. `at` is the top left corner of a capital letter.
    void draw(QPainter& painter, platform::Point at, std::string_view text) const;

private:
    void drawBoxCharacter(QPainter& painter, platform::Point at, QChar glyph) const;

    platform::Size cell_;
    QFont font_;
    int capitalHeight_;
    /// By how much a box character must grow to meet the one in the next row.
    double boxStretch_;
};

}

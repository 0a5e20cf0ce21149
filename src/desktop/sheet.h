#pragma once

#include "desktop/cell_font.h"
#include "platform/dialog.h"

#include <QWidget>

namespace desktop {

/// Shows a dialog's monospaced lines and its picture.
class Sheet final : public QWidget {
public:
    Sheet(const platform::Dialog& dialog, platform::Size cell);

    /// Takes the size that the contents need, and paints them anew.
    void refresh();

private:
    void paintEvent(QPaintEvent* event) override;

    const platform::Dialog& dialog_;
    CellFont font_;
};

}

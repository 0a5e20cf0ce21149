#include "mask/help/help_dialog.h"

#include "base/text.h"
#include "mask/plot/dialog_sketch.h"
#include "mask/screen/geometry.h"
#include "platform/host.h"

#include <algorithm>

namespace mask {
namespace {

CellArea enclosing(CellArea a, CellArea b) {
    const int row = std::min(a.row, b.row);
    const int column = std::min(a.column, b.column);
    return {row, column, std::max(a.lastRow(), b.lastRow()) + 1 - row,
            std::max(a.lastColumn(), b.lastColumn()) + 1 - column};
}

/// The dialog's line in one row of the screen.
std::string helpline(const HelpPage& page, CellArea whole, int row) {
    std::string line = base::blanks(whole.columns);
    const int index = row - page.textArea.row;
    if (index >= 0 && index < page.textArea.rows && index < std::ssize(page.lines)) {
        base::putAt(line, page.textArea.column - whole.column + 1,
                    base::padded(page.lines[static_cast<std::size_t>(index)], page.textArea.columns));
    }
    return line;
}

platform::Rect pixelsWithin(CellArea whole, CellArea part) {
    const int left = (part.column - whole.column) * pixcelw();
    const int top = (part.row - whole.row) * pixcelh();
    return {left, top, left + part.columns * pixcelw() - 1, top + part.rows * pixcelh() - 1};
}

/// The dialog over the cells `whole`, with its text and its button.
platform::Dialog helpdlgproc(const HelpPage& page, CellArea whole, HelpKind kind) {
    const PixelBox place = Lmxypi(whole);
    platform::Dialog dialog{.title = kind == HelpKind::Help ? "Hilfe" : "Meldung",
                            .buttons = {{.label = "OK"}},
                            .place = Pixel{place.left, place.top}};
    for (int row = whole.row; row <= whole.lastRow(); ++row)
        dialog.lines.push_back(helpline(page, whole, row));
    return dialog;
}

}

void helpdlg(const HelpPage& page, HelpKind kind) {
    const bool withSketch = !page.sketchFile.empty();
    const CellArea whole = withSketch ? enclosing(page.textArea, page.sketchArea) : page.textArea;
    platform::Dialog dialog = helpdlgproc(page, whole, kind);
    if (withSketch) {
        dialog.picture = metagdi(page.sketchFile, pixelsWithin(whole, page.sketchArea));
        if (!dialog.picture) {
            platform::host().showMessage(
                {.title = "Fehler:", .text = std::string("Fehler beim Öffnen von Metafile!"_cp)});
            return;
        }
    }
    platform::host().runDialog(dialog);
}

}

/*
 * Offers a button that draws the explanatory sketch of a page from its metafile. The caller's
 * `sketch` variable holds the state: while it names a sketch the button is live, and showing the
 * sketch sets it to none, after which further calls do nothing.
 */
#include "column/input/screen/sketch_button.h"

#include "base/format.h"
#include "mask/plot/plot.h"
#include "mask/plot/sketch_viewer.h"

namespace column::input {
namespace {

constexpr mask::Button sketchButton{{2, 4}, 25, "         SKIZZE          ", 10};

/// Draws a metafile into what the margins leave of the screen.
void Mzeige(std::string_view fileName, mask::PlotMargins margins) {
    mask::saveSketchArea(margins);
    mask::drawmeta(fileName);
}

}

std::string fileNameOf(Sketch sketch) {
    return base::format("('KVTKIZ',I2.2,'.MTF')", sketch);
}

bool Ausga1(Sketch& sketch, FieldMode mode) {
    // Without a sketch the button is not even drawn, because the first test keeps `pressed` from
    // being called.
    if (sketch == Sketch::None || !pressed(sketchButton, mode))
        return false;
    mask::Lmknop(sketchButton, mask::ButtonLook::Pressed);
    // Relies on the order of the enumeration: sketches 1 to 3 get the larger bottom margin.
    const float bottom = sketch <= Sketch::Loads ? 4 : 3;
    Mzeige(fileNameOf(sketch), {.left = 2, .right = 52, .bottom = bottom, .top = 2});
    sketch = Sketch::None;
    mask::Lmknop(sketchButton);
    return true;
}

}

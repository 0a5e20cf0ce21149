/*
 * Draws a metafile on the screen: it reads the configuration, the stroke font and the sketch, in
 * this order, and hands them to `metascreen`. A file that is missing or a font that cannot be
 * decoded ends the program through `metamsg`, so the code after each check can rely on its data.
 */
#include "mask/plot/sketch_viewer.h"

#include "base/numbers.h"
#include "base/text.h"
#include "mask/plot/screen_plot.h"
#include "mask/plot/screen_sketch.h"
#include "mask/screen/configuration.h"
#include "mask/screen_record.h"
#include "platform/drives.h"
#include "platform/host.h"
#include "platform/process.h"

namespace mask {
namespace {

/// Reports a file that the viewer cannot do without, and ends the program.
[[noreturn]] void metamsg(std::string_view text) {
    const std::string centred = base::concat(base::blanks((screenColumns - base::length(text)) / 2), text);
    platform::host().showMessage({.title = "VOREZ", .text = base::padded(centred, screenColumns)});
    platform::endProgram(platform::failureStatus);
}

/// The screen and its sketch area, as the configuration file now has them.
SketchScreen rdbconf() {
    if (!platform::fileExists("bconf"))
        metamsg("Initialisierungsfile BCONF kann nicht geoeffnet werden!");
    Lbconf();
    SketchScreen screen{.widthCm = realParameter(Parameter::ScreenWidthCm),
                        .heightCm = realParameter(Parameter::ScreenHeightCm),
                        .whole = configuredScreen(),
                        .area = {},
                        .thinningNumerator = Uwbcx(Parameter::StrokeThinningNumerator),
                        .thinningDenominator = Uwbcx(Parameter::StrokeThinningDenominator)};

    // Whole pixels per character cell: 1024 pixels in 80 columns give 12, and the last 64 pixels
    // belong to no cell. Without cells the size is 0, the area below ends at pixel -1, and
    // `metascreen` draws nothing.
    const auto cellSize = [](int lastPixel, int cells) { return cells > 0 ? (lastPixel + 1) / cells : 0; };
    // The leading double keeps the product from overflowing int.
    const auto edge = [](int cellPixels, int cells) { return base::truncated(double{1} * cellPixels * cells); };
    const int width = cellSize(screen.whole.right, Uwbcx(Parameter::Columns));
    const int height = cellSize(screen.whole.bottom, Uwbcx(Parameter::Rows));
    const SketchArea cells = sketchArea();
    // Columns and rows count from 1 and both ends belong to the area: with cells 12 pixels wide,
    // columns 11 to 70 cover pixels 120 to 839.
    screen.area = {.left = edge(width, cells.leftColumn - 1),
                   .top = edge(height, cells.topRow - 1),
                   .right = std::max(edge(width, cells.rightColumn), 0) - 1,
                   .bottom = std::max(edge(height, cells.bottomRow), 0) - 1};
    return screen;
}

StrokeFont rdzgra() {
    const std::optional<std::string> bytes = platform::readFile(StrokeFont::fileName);
    if (!bytes)
        metamsg("Characterfile kann nicht geoeffnet werden!");
    const std::optional<StrokeFont> font = StrokeFont::decode(*bytes);
    if (!font)
        metamsg("Lesefehler in ZGRA.DAT");
    return *font;
}

}

void drawmeta(std::string_view name) {
    const SketchScreen screen = rdbconf();
    const StrokeFont font = rdzgra();
    const std::optional<std::string> bytes = platform::readFile(base::trim(name));
    if (!bytes)
        metamsg("Fehler beim Oeffnen von Metafile!");
    // The memory outlives this call: a fixed scale set by this sketch also limits the reduction of
    // later ones.
    metascreen(meta::parse(*bytes, meta::Reader::Screen).records, screen, font, screenRecord().sketches);
}

}

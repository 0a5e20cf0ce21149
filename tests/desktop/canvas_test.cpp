/*
 * Draws one scene on the Qt canvas and on the headless screen and compares them pixel by pixel, so
 * that tests run against the headless screen hold for what the window shows. The scene is a
 * template because both surfaces must receive exactly the same calls. It runs once per pixel
 * density, each time with a new application.
 */
#include "desktop/canvas.h"

#include "desktop/conversion.h"
#include "platform/headless_screen.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace {

constexpr platform::WindowLayout layout{.area = {640, 350}, .grid = {640, 350}};

template <typename Surface>
void drawScene(Surface& surface) {
    // The corners come in reverse order and partly off the screen; the next rectangle lies wholly
    // outside.
    surface.fill({50, 40, -9, -9}, 1);
    surface.fill({700, 0, 900, 100}, 2);
    surface.line({-20, 3}, {700, 200}, 12, 0xC7F8);
    surface.line({30, 400}, {10, 0}, 14, platform::solidLine);
    const platform::SavedImage image = surface.saveImage({-5, -3, 70, 60});
    surface.restoreImage(*image, {20, 10});
    // The image reaches beyond the right and lower edges here and has to be cut off.
    surface.restoreImage(*image, {600, 320});
    // Saving an area outside the screen must still yield an image, as it is dereferenced at once.
    surface.restoreImage(*surface.saveImage({800, 0, 900, 10}), {0, 0});
}

class Canvas : public testing::TestWithParam<int> {};

TEST_P(Canvas, ShowsThePixelsThatTheTestsSee) {
    const int density = GetParam();
    ::setenv("QT_QPA_PLATFORM", "offscreen", true);
    ::setenv("QT_SCALE_FACTOR", std::to_string(density).c_str(), true);
    // QApplication keeps a reference to the count, so it must outlive the application.
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);

    desktop::InputQueue input;
    desktop::Canvas canvas(layout, input);
    platform::HeadlessScreen expected(layout);
    drawScene(canvas);
    drawScene(expected);

    const QImage shown = canvas.grab().toImage();
    ASSERT_EQ(shown.width(), layout.area.width * density);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Integer division maps each block of density × density pixels to one point: at
            // density 2, columns 1278 and 1279 both belong to 639.
            const platform::Colour colour = expected.colourAt({x / density, y / density});
            ASSERT_EQ(shown.pixel(x, y), desktop::paletteColour(colour).rgb()) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnPlainAndDenseScreens, Canvas, testing::Values(1, 2));

}

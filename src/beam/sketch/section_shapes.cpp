// The fixed drawing that explains the dimensions of the three section shapes, in a window of 30 by 10.

#include "beam/sketch/drafting.h"
#include "beam/sketch/sketches.h"
#include "beam/texts.h"
#include "forms/plot/symbols.h"

namespace beam {
namespace {

using forms::Dimension;
using forms::Graktx;

// Pen 2 serves for bars, dimensions and names, pen 3 for the shapes' outlines.
const Pen detailPen = forms::tablePen(2);
const Pen outlinePen = forms::tablePen(3);

/// Draws a reinforcing bar as a square on its corner.
void Pbewer(Graphics& graphics, Point at) {
    constexpr float size = 0.1f;
    const Point across{size, 0};
    const Point up{0, size};
    graphics.polyline({at - across, at + up, at + across, at - up, at - across}, detailPen);
}

void drawBars(Graphics& graphics, float firstX, float lastX, float y) {
    constexpr float spacing = 0.5f;
    // The end is included: 2 to 5 gives seven bars. Steps of 0.5 and the callers' multiples of
    // 0.25 are exact in binary, so rounding cannot drop the last bar; a step such as 0.1 could
    // lose it.
    for (float x = firstX; x <= lastX; x += spacing)
        Pbewer(graphics, {x, y});
}

void writeName(Graphics& graphics, SectionShape shape, float x) {
    // The shape's number picks the text entry, so the enumerators and the table must stay in step.
    graphics.Gratxi(Point{x, 7.5f}, text::sectionShapes.entry(static_cast<int>(shape)), detailPen);
}

void drawStrip(Graphics& graphics) {
    writeName(graphics, SectionShape::Strip, 1.5f);
    for (const float y : {5.0f, 4.0f})
        graphics.polyline({{1.5f, y}, {5.5f, y}}, outlinePen);
    // Dash-dotted lines from 3 to 6 overshoot the edges at 4 and 5, so the sides read as limits of
    // the 100 cm and not as part of the outline.
    for (const float x : {1.5f, 5.5f}) {
        graphics.Gramov({x, 3});
        graphics.Grapss({x, 6}, forms::LineStyle::DashDotted, outlinePen);
    }
    drawBars(graphics, 2, 5, 4.25f);
    drawBars(graphics, 2, 5, 4.75f);
    Graktx(graphics, Dimension::Below, {1.5f, 2}, {5.5f, 2}, 2, "100 cm", detailPen);
    Graktx(graphics, Dimension::Beside, {6.5f, 5}, {6.5f, 4}, 6.5f, "d", detailPen);
}

void drawRectangle(Graphics& graphics) {
    writeName(graphics, SectionShape::Rectangle, 10);
    graphics.polyline({{10, 3.5f}, {15, 3.5f}, {15, 5.5f}, {10, 5.5f}, {10, 3.5f}}, outlinePen);
    drawBars(graphics, 10.5f, 14.5f, 4);
    drawBars(graphics, 10.5f, 14.5f, 5);
    Graktx(graphics, Dimension::Below, {10, 2}, {15, 2}, 2, "b", detailPen);
    Graktx(graphics, Dimension::Beside, {16, 5.5f}, {16, 3.5f}, 16, "d", detailPen);
    // d1 and d2 run between an edge and the middle of the nearer bars, 5.5 to 5 and 4 to 3.5, so
    // they must move with the bar rows at 4 and 5.
    Graktx(graphics, Dimension::Left, {9.5f, 5.5f}, {9.5f, 5}, 9.5f, "d1 ", detailPen);
    Graktx(graphics, Dimension::Left, {9.5f, 4}, {9.5f, 3.5f}, 9.5f, "d2 ", detailPen);
}

void drawTee(Graphics& graphics) {
    writeName(graphics, SectionShape::Tee, 19.5f);
    graphics.polyline({{18, 3}, {25, 3}, {25, 4}, {22, 4}, {22, 5.5f}, {21, 5.5f}, {21, 4}, {18, 4}, {18, 3}},
                      outlinePen);
    drawBars(graphics, 21.25f, 21.75f, 5);
    drawBars(graphics, 18.5f, 24.5f, 3.25f);
    Graktx(graphics, Dimension::Below, {18, 1.5f}, {25, 1.5f}, 1.5f, "bm", detailPen);
    Graktx(graphics, Dimension::Above, {21, 6}, {22, 6}, 6, "b", detailPen);
    Graktx(graphics, Dimension::Beside, {26, 4}, {26, 3}, 26, "du", detailPen);
    // Stands further out than du at 26, because both heights start at 3 and would overlap.
    Graktx(graphics, Dimension::Beside, {27.5f, 5.5f}, {27.5f, 3}, 27.5f, "d", detailPen);
}

}

void Pschni(Graphics& graphics) {
    graphics.Winclr();
    // Must precede all drawing, since the shapes use fixed coordinates in this window.
    graphics.Grascl({0, 30, 0, 10});
    writeTitle(graphics, text::sectionsSketchTitle, forms::tablePen(1));
    drawStrip(graphics);
    drawRectangle(graphics);
    drawTee(graphics);
}

}

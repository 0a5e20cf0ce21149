#include "column/drawing/geometry_picture.h"

#include "column/drawing/elevation.h"
#include "column/drawing/section_drawing.h"

#include <set>

namespace column::drawing {

namespace {

constexpr int cellsPerColumn = 3;

/// How many columns of cells the picture's width would hold.
float columnsAcross(int sectionCount) {
    if (sectionCount <= 6)
        return 4;
    if (sectionCount <= 9)
        return 6;
    return sectionCount <= 12 ? 8 : 9;
}

/// Cells count from 0, down the column at the right edge and then down those left of it.
PlotWindow cellOf(const PlotWindow& window, int sectionCount, int cell) {
    const float width = window.width() / columnsAcross(sectionCount);
    const float height = window.height() / cellsPerColumn;
    const float right = window.right - static_cast<float>(cell / cellsPerColumn) * width;
    const float top = window.top - static_cast<float>(cell % cellsPerColumn) * height;
    return {right - width, right, top - height, top};
}

}

void Stmetg(WorldPlot& plot, const ColumnModel& model, const Polygons& polygons) {
    const std::vector<PlacedSection> sections = placeSections(model, polygons);
    const PlotWindow world = boundsOf(sections);
    PlotWindow rest = plot.window();
    std::set<int> drawn;
    for (const PlacedSection& placed : sections) {
        const PlotWindow cell = cellOf(plot.window(), model.sectionCount(), static_cast<int>(drawn.size()));
        if (drawn.insert(placed.sectionNo).second) {
            Stmetq(plot, cell, world, placed);
            rest.right = cell.left;
        }
    }
    // A wide column's views come close to one another, where a cut's number meets a chain of the next view.
    mask::TakenPlaces taken;
    Stmets(plot, {rest.left, rest.centre().x, rest.bottom, rest.top}, model, sections, Plane::YX, taken);
    Stmets(plot, {rest.centre().x, rest.right, rest.bottom, rest.top}, model, sections, Plane::ZX, taken);
}

}

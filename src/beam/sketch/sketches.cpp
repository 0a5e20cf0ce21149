/*
 * Composes the beam sketches by laying several drawing routines over one another in one window.
 * Each sketch starts with beginSketch, directly or through Pberpk, which clears the window and
 * scales it to the beam's length; drawing comes after that, since symbols and diagrams take their
 * sizes from the window. The beam comes before the supports, loads, soil and points laid over it.
 * The pens are shared constants, so marks of one kind keep their pen from sketch to sketch, except
 * for the loads in Pgeome.
 */
#include "beam/sketch/sketches.h"

#include "beam/sketch/beam_outline.h"
#include "beam/sketch/load_picture.h"
#include "beam/sketch/soil_section.h"
#include "beam/sketch/support_symbols.h"
#include "beam/texts.h"

namespace beam {
namespace {

using forms::tablePen;

const Pen titlePen = tablePen(1);
const Pen pointsPen = tablePen(2);
const Pen supportPen = tablePen(3);
const Pen layerPen = tablePen(4);
const Pen beddingPen = tablePen(5);
const BeamPens beamPens{.dimensions = tablePen(2), .beam = tablePen(3), .ground = tablePen(4)};
const LoadPens loadPens{.concentrated = tablePen(5), .line = tablePen(6), .emphasis = tablePen(2)};
// Pgeome can show loads and bedding in one picture, and pen 5 belongs to the bedding there, so the
// loads move up to pens 6 and 7.
const LoadPens systemLoadPens{.concentrated = tablePen(6), .line = tablePen(7), .emphasis = tablePen(2)};

enum class LeftMargin { Narrow, ForScale };

/// Clears the window and sets it around the beam.
void beginSketch(Graphics& graphics, const Model& model, LeftMargin margin) {
    // A beam of length 0 would give a window without width or height; the assumed 5 keeps the
    // scale usable until parts are entered.
    constexpr float lengthWithoutParts = 5;
    const float length = model.length() != 0 ? model.length() : lengthWithoutParts;
    graphics.Winclr();
    // With a length of 12 the window runs from -2 (ForScale) or -0.6 (Narrow) to 12.6 and from 0
    // to 6, so the beam's left end stays at x = 0.
    graphics.Grascl({-length / (margin == LeftMargin::ForScale ? 6 : 20), length + length / 20, 0, length / 2});
    graphics.Grapen(2);
}

void beginSketch(Graphics& graphics, const Model& model, forms::TextNumber title,
                 LeftMargin margin = LeftMargin::Narrow) {
    beginSketch(graphics, model, margin);
    // The title must follow the clearing, which would otherwise wipe it out.
    writeTitle(graphics, title, titlePen);
}

void drawSupportedBeam(Graphics& graphics, const Model& model, BeamView view = BeamView::Plain) {
    Ppabsc(graphics, model, view, beamPens);
    Ppaufl(graphics, model, Storey::Single, supportPen);
}

/// On paper, where colours cannot tell the two kinds of points apart, each title gets a sample of its marks.
void drawSampleMarks(Graphics& graphics, Point start, float toothHeight, Pen pen) {
    const Point gap{graphics.world().width() / 20, 0};
    graphics.polyline({start, start + gap + gap}, pen);
    for (const Point foot : {start, start + gap, start + gap + gap})
        graphics.polyline({foot, foot + Point{0, toothHeight}}, pen);
}

}

void Pabsch(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::partsSketchTitle);
    // Without parts the sketch keeps its title above an empty window.
    if (!model.parts.empty())
        Ppabsc(graphics, model, BeamView::Dimensioned, beamPens);
}

void Pbettm(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::beddingSketchTitle, LeftMargin::ForScale);
    Ppabsc(graphics, model, BeamView::OnSoil, beamPens);
    Ppbett(graphics, model, Storey::Single, beddingPen);
}

void Pschgr(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::layersSketchTitle, LeftMargin::ForScale);
    Ppabsc(graphics, model, BeamView::OnSoil, beamPens);
    Ppschg(graphics, model, Storey::Single, layerPen);
}

void Plaste(Graphics& graphics, const Model& model, int highlightedLoad) {
    // The mask has the title; in this low window the values of the loads would run into it.
    beginSketch(graphics, model, LeftMargin::Narrow);
    drawSupportedBeam(graphics, model);
    Pplast(graphics, model, Storey::Single, LoadLabels::Largest, loadPens, highlightedLoad);
}

void Plasta(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::loadsSketchTitle);
    Ppabsc(graphics, model, BeamView::Plain, beamPens);
    Pplast(graphics, model, Storey::Single, LoadLabels::All, loadPens);
}

void Paufla(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::supportsSketchTitle);
    drawSupportedBeam(graphics, model);
}

void Pstiel(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::columnsSketchTitle);
    drawSupportedBeam(graphics, model, BeamView::Numbered);
}

void Pberpk(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, text::calculationPointsSketchTitle);
    drawSupportedBeam(graphics, model);
    Pplast(graphics, model, Storey::Single, LoadLabels::None, loadPens);
    Ppberp(graphics, model, Storey::Single, titlePen);
}

void Pzupkt(Graphics& graphics, const Model& model) {
    // Pberpk has already cleared and scaled the window; beginning a new sketch after it would
    // erase its points.
    Pberpk(graphics, model);
    Ppzupk(graphics, model, Storey::Single, pointsPen);
    writeTitle(graphics, text::resultPointsSketchTitle, pointsPen, 290);
    if (graphics.writesRecords()) {
        const forms::Window& world = graphics.world();
        // At a length of 12 the window is 13.2 wide and 6 high: a tooth is 0.15, the samples are
        // 1.32 long and start at x = 3.3 and 9.9. The teeth point up in the first sample and down
        // in the second, which tells them apart without colour.
        const float tooth = world.height() / 40;
        drawSampleMarks(graphics, {world.width() / 4, world.top - 2 * tooth}, tooth, titlePen);
        drawSampleMarks(graphics, {3 * world.width() / 4, world.top - 4 * tooth}, -tooth, pointsPen);
    }
}

void Pgeome(Graphics& graphics, const Model& model) {
    beginSketch(graphics, model, LeftMargin::ForScale);
    const forms::Window& world = graphics.world();
    const float sideTitleX = world.left + world.width() / 40;
    const float height = world.height();

    Ppabsc(graphics, model, BeamView::SystemLoaded, beamPens);
    Ppaufl(graphics, model, Storey::System, supportPen);
    Pplast(graphics, model, Storey::System, LoadLabels::Legend, systemLoadPens);

    Ppabsc(graphics, model, BeamView::SystemOnSoil, beamPens);
    // Both diagrams hang from the same line and fill the same band, so just one of them can be
    // drawn.
    if (model.usesSoilLayers())
        Ppschg(graphics, model, Storey::System, layerPen);
    else
        Ppbett(graphics, model, Storey::System, beddingPen);
    graphics.Gratxi(Point{sideTitleX, 2 * height / 3 - height / 40},
                    model.usesSoilLayers() ? text::layersSideTitle : text::beddingSideTitle, titlePen);

    graphics.Gratxi(Point{sideTitleX, height / 6 + height / 40}, text::pointsSideTitle, titlePen);
    Ppberp(graphics, model, Storey::System, titlePen);
    if (model.hasResultPoints == Switch::Yes)
        Ppzupk(graphics, model, Storey::System, pointsPen);
    Ppabsc(graphics, model, BeamView::ScaleOnly, beamPens);
}

}

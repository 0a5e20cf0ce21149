/*
 * Draws pressure, deflection, moment and shear along the beam, for a combination or for the
 * envelope. The output switches choose rows of one table of diagrams, and each chosen row becomes
 * a picture in the report. Pverlf first sets the world window, from which the helpers take their
 * positions, then writes titles, legend, units and length scale. It collects the rows that texts
 * occupy on the way and hands them to Ppverl last, so that the numbers at the peaks keep clear of
 * them.
 */
#include "beam/results/diagrams.h"

#include "base/format.h"
#include "base/numbers.h"
#include "beam/listing/chapters.h"
#include "beam/sketch/beam_outline.h"

#include <algorithm>
#include <cmath>

namespace beam {
namespace {

constexpr int diagramRows = 23;
constexpr int keptWithDiagram = 25;

struct Diagram {
    DiagramKind kind;
    CombinationOutput ofCombination;
    Output ofEnvelope;
    forms::TextNumber unit;
};

// Diagrams are written in this order. Each DiagramKind needs a row here, because writeUnits
// dereferences the result of its search without a test.
constexpr std::array diagrams{
    Diagram{DiagramKind::PressureAndDeflection, CombinationOutput::PressureDiagram, Output::EnvelopePressureDiagram,
            text::pressureUnit},
    Diagram{DiagramKind::Moment, CombinationOutput::MomentDiagram, Output::EnvelopeMomentDiagram, text::momentUnit},
    Diagram{DiagramKind::Shear, CombinationOutput::ShearDiagram, Output::EnvelopeShearDiagram, text::forceUnit},
};

/// The world y at a fraction of the window's height.
float levelAt(const Graphics& graphics, float fraction) {
    return graphics.world().bottom + fraction * graphics.world().height();
}

/// The pixel row of a world y.
int Grafny(const Graphics& graphics, float y) {
    const int lastRow = forms::ScreenSize::current().height - 1;
    // Page y grows upward and pixel rows grow downward, hence the subtraction. With a last row of
    // 400, a quarter of the page height gives row 400 - 100 = 300.
    return lastRow - base::nint(graphics.Grafby(y) / mask::plotPage.height() * lastRow);
}

/// The line of text that stands on a pixel row of the window, across the whole window.
forms::Window textRowAt(const Graphics& graphics, int row) {
    const forms::Window& world = graphics.world();
    // Such a row counts from the top of the window, and screen pixels from the top of the screen.
    const float baseline = world.top + graphics.Grafiy(row) - graphics.Grafiy(0);
    // For a window 4 high a line is 0.1, so the strip runs from 0.025 below the baseline, for
    // descenders, to 0.1 above it.
    const float lineHeight = world.height() / 40;
    return {world.left, world.right, baseline - lineHeight / 4, baseline + lineHeight};
}

/// Returns the rows that they take.
std::vector<forms::Window> writeTitles(Graphics& graphics, DiagramKind kind, const DiagramData& data, Pen pen) {
    const int row = graphics.Grapiy(15);
    const forms::TextRange titles = data.isEnvelope() ? text::envelopeDiagramTitles : text::diagramTitles;
    graphics.Gratxi(mask::Pixel{graphics.Grapix(10), row}, nameOf(kind, titles), pen);
    std::vector<forms::Window> rows{textRowAt(graphics, row)};
    if (kind == DiagramKind::PressureAndDeflection) {
        // At 0.51 of the height, in the gap between the deflection band, which ends at 5/12
        // (0.42), and the pressure band, which starts at 7/12 (0.58). Moving a band in curves.cpp
        // means checking this title, the legend and the units.
        const int deflectionRow = Grafny(graphics, levelAt(graphics, 10.2f / 20));
        graphics.Gratxi(mask::Pixel{graphics.Grapix(10), deflectionRow},
                        data.isEnvelope() ? text::envelopeDeflectionTitle : text::deflectionTitle, pen);
        rows.push_back(textRowAt(graphics, deflectionRow));
    }
    if (!data.isEnvelope()) {
        graphics.Gratxi(mask::Pixel{graphics.Grapix(300), row}, text::calculationProgress.first, pen);
        graphics.Gratxt(mask::Pixel{graphics.Grapix(450), row}, base::formatInteger(data.combination, 2), pen);
    }
    return rows;
}

/// The first bedding set is dashed, the second solid. Returns the rows that the legend takes.
std::vector<forms::Window> drawLegend(Graphics& graphics, DiagramKind kind, Pen pen) {
    const bool betweenBands = kind == DiagramKind::PressureAndDeflection;
    const int textRow = betweenBands ? Grafny(graphics, levelAt(graphics, 10.9f / 20)) : graphics.Grapiy(30);
    const int lineRow = betweenBands ? Grafny(graphics, levelAt(graphics, 10.0f / 20)) : graphics.Grapiy(42);
    // Texts are placed by pixel but lines by world point, so the sample lines are converted to
    // stand in the same columns as the texts.
    const auto onLine = [&](int x) { return Point{graphics.Grafix(graphics.Grapix(x)), graphics.Grafiy(lineRow)}; };

    graphics.Gratxi(mask::Pixel{graphics.Grapix(10), textRow}, text::beddingSetLegend.first, pen);
    graphics.Gramov(onLine(200));
    graphics.Grapss(onLine(250), forms::LineStyle::Dashed, pen);
    graphics.Gratxi(mask::Pixel{graphics.Grapix(300), textRow}, text::beddingSetLegend.last, pen);
    graphics.polyline({onLine(490), onLine(540)}, pen);
    return {textRowAt(graphics, textRow), textRowAt(graphics, lineRow)};
}

void writeUnits(Graphics& graphics, DiagramKind kind, Pen pen) {
    const float x = graphics.world().left + graphics.world().width() / 80;
    const forms::TextNumber unit = std::ranges::find(diagrams, kind, &Diagram::kind)->unit;
    const bool twoBands = kind == DiagramKind::PressureAndDeflection;
    // Just below the foot of each band: 0.525 under 0.583 for the pressure, 0.1 under 0.167 for
    // moment and shear, and 0.05 under 0.125 for the deflection.
    graphics.Gratxi(Point{x, levelAt(graphics, twoBands ? 21.0f / 40 : 1.0f / 10)}, unit, pen);
    if (twoBands)
        graphics.Gratxi(Point{x, levelAt(graphics, 1.0f / 20)}, text::deflectionUnit, pen);
}

// Line loads of 20 to -35 with a last load factor of 1.5 give 35 * 1.5 = 52.5. Without line loads
// the result is 0, and an all but zero curve other than the deflection then gets a scale of -10 to
// 10. There must be at least one combination, as back() is called on the list.
float referenceLoadOf(const Results& results) {
    float largest = 0;
    for (const Load& load : results.model.loads) {
        if (load.kind == LoadKind::Line)
            largest = std::max({largest, std::abs(load.value), std::abs(load.endValue)});
    }
    return largest * results.combinations.back().loadFactor;
}

void writeDiagram(Report& report, DiagramKind kind, const Course& course, int combination) {
    const DiagramData data{course, combination, referenceLoadOf(report.results)};
    // The lambda holds `data` by reference, and `data` holds the course by reference, so both must
    // live until the picture is drawn.
    report.file.picture(diagramRows, [&](Graphics& graphics) { Pverlf(graphics, report.model, kind, data); });
    report.countList();
}

}

void Pverlf(Graphics& graphics, const Model& model, DiagramKind kind, const DiagramData& data) {
    const Pen curvePen = forms::tablePen(1);
    const Pen scalePen = forms::tablePen(2);
    const float length = model.length();
    graphics.Winclr();
    // A beam of 8 gets x from -1 to 8.4 and y from 0 to 4. The vertical scale and its numbers
    // stand in the margin left of zero.
    graphics.Grascl({-length / 8, length + length / 20, 0, length / 2});
    graphics.Grapen(2);

    std::vector<forms::Window> titles = writeTitles(graphics, kind, data, curvePen);
    // A single column is drawn solid and needs no key. In an envelope, dashes mark positive values
    // instead of a bedding set, so this legend would mislead.
    if (!data.isEnvelope() && data.course.columnCount > 1)
        std::ranges::copy(drawLegend(graphics, kind, scalePen), std::back_inserter(titles));
    writeUnits(graphics, kind, scalePen);
    std::ranges::copy(Ppabsc(graphics, model, BeamView::ScaleOnly, {scalePen, scalePen, scalePen}),
                      std::back_inserter(titles));
    Ppverl(graphics, kind, data, curvePen, scalePen, titles);
}

void Oschgr(Report& report, const CombinationResults& combination) {
    const auto isWanted = [&](const Diagram& diagram) { return report.wants(combination, diagram.ofCombination); };
    // One heading serves all diagrams of the combination, and none is written when no diagram is
    // wanted. The envelope diagrams each get their own.
    if (std::ranges::any_of(diagrams, isWanted))
        report.Drueb3(text::diagramsTitle, keptWithDiagram, combination.number);
    for (const Diagram& diagram : diagrams) {
        if (isWanted(diagram))
            writeDiagram(report, diagram.kind, combination.course, combination.number);
    }
}

void drawEnvelopeDiagrams(Report& report) {
    for (const Diagram& diagram : diagrams) {
        if (!report.model.output.isOn(diagram.ofEnvelope))
            continue;
        report.file.Druebe(nameOf(diagram.kind, text::envelopeDiagramHeadings), keptWithDiagram);
        // Combination 0 is what makes DiagramData::isEnvelope true, and with it the envelope's
        // titles and line styles.
        writeDiagram(report, diagram.kind, report.results.envelope.course, 0);
    }
}

}

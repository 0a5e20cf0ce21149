/*
 * Runs a column's load cases from a checked model to results. Offsets are referred to centroids
 * and the axes exchanged on copies, from which one mesh is made that serves the cases in turn.
 * Problems met on the way end as a status instead of case results, and the caller enters the
 * lasting figures into its model separately.
 */
#include "column/analysis/calculation.h"

#include "base/format.h"
#include "column/analysis/axis_swap.h"
#include "column/analysis/bar_chain.h"
#include "column/analysis/iteration.h"
#include "column/analysis/mesh.h"
#include "column/model/defects.h"

#include <algorithm>

namespace column {
namespace {

/// Where a section is set off from: the first corner of a polygon, the centroid of any other shape.
Corner referencePoint(const Section& section) {
    if (const PolygonShape* polygon = section.as<PolygonShape>())
        return {polygon->firstCornerY, polygon->firstCornerZ};
    return {};
}

// The offset of a joint is kept by the segment above it, so the last segment is left alone. If the
// upper polygon's first corner has y = -0.2 and the section below is no polygon, offsetY changes
// by -0.2.
void referOffsetsToCentroids(ColumnModel& model) {
    for (int joint = 1; joint < model.segmentCount(); ++joint) {
        Segment& upper = model.segments[joint - 1];
        const Corner above = referencePoint(model.sectionOf(upper));
        const Corner below = referencePoint(model.sectionOf(model.segment(joint + 1)));
        upper.offsetY += above.y - below.y;
        upper.offsetZ += above.z - below.z;
    }
}

/// Works on copies, so the stored model comes through a calculation bit for bit.
std::optional<Mesh> exchangedMesh(ColumnModel model, Polygons polygons) {
    // This must come before the exchange, which swaps the corrected offsets along with the rest.
    referOffsetsToCentroids(model);
    if (!Tauyzp(model, polygons))
        return std::nullopt;
    return makeMesh(model, polygons);
}

// Only a greater value replaces the entry, so on a tie the earlier load case keeps its number. The
// envelope needs at least as many points as the results.
void widenEnvelope(std::vector<Envelope>& envelope, const CaseResults& results, int loadCaseNo) {
    for (std::size_t p = 0; p < results.points.size(); ++p) {
        const float reinf = results.points[p].secondOrder.reinf;
        if (reinf > envelope[p].reinf)
            envelope[p] = {reinf, loadCaseNo};
    }
}

ColumnResults calculateCases(const Mesh& mesh, Progress& progress) {
    const ColumnModel& model = mesh.model;
    ColumnResults results = {.envelope = std::vector<Envelope>(mesh.pointCount),
                             .sectionAreas = std::vector<float>(model.sections.size())};
    // Section numbers count from 1. Segments that share a section write to the same slot, and an
    // unused section keeps 0.
    for (const MeshSegment& segment : mesh.segments)
        results.sectionAreas[segment.sectionNo - 1] = segment.crossSection.values.area;

    for (int loadCaseNo = 1; loadCaseNo <= model.loadCaseCount(); ++loadCaseNo) {
        const LoadCase& loadCase = model.loadCases[loadCaseNo - 1];
        const std::string title = base::format("(I2,': ',A)", loadCaseNo, loadCase.name.view());
        const StepReport report = [&](std::string_view step) { progress.show(title, step); };
        report("Querschnittswerte");
        // The envelope is widened after this call, so the case is handed what the cases before it
        // have left there.
        results.cases.push_back(Kvttue(mesh, loadCase, results.envelope, report));
        if (model.envelopeFlag != 0)
            widenEnvelope(results.envelope, results.cases.back(), loadCaseNo);
    }
    return results;
}

}

ColumnResults calculateColumn(const ColumnModel& model, const Polygons& polygons, Progress& progress) {
    if (findDefect(model))
        return {.status = RunStatus::DefectiveModel};

    const std::optional<Mesh> mesh = exchangedMesh(model, polygons);
    // The cases are still created, one for each load case, so that callers can index them by load
    // case.
    if (!mesh)
        return {.status = RunStatus::UnreadablePolygon, .cases = std::vector<CaseResults>(model.loadCases.size())};

    // The exception drops the results gathered so far: if the third case is singular, the first
    // two are lost too.
    try {
        return calculateCases(*mesh, progress);
    } catch (const SingularSegment&) {
        return {.status = RunStatus::SingularSegment};
    }
}

ColumnResults calculateColumn(const ColumnModel& model, const Polygons& polygons) {
    Progress unseen;
    return calculateColumn(model, polygons, unseen);
}

void enterResults(ColumnModel& model, const ColumnResults& results) {
    // Starting from 0 lets the count shrink as well as grow, and a run without cases leaves 0.
    model.resultPointCount = 0;
    for (const CaseResults& loadCase : results.cases)
        model.resultPointCount = std::max(model.resultPointCount, loadCase.resultPointCount());
    // A run that ended early brings no areas, so the model keeps those it had. More areas than
    // sections would throw.
    for (std::size_t s = 0; s < results.sectionAreas.size(); ++s)
        model.sections.at(s).sectionArea = results.sectionAreas[s];
}

}

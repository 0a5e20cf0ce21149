/*
 * Drives Bwabst on hand-made states, with chosen steel at the points, and reads back the steel,
 * status and convergence that it leaves there. One test levels the steel within elements and
 * zones, the other limits its change between passes by the pass counters and the history.
 */
#include "column/analysis/levelling.h"

#include "support/column_models.h"

#include <gmock/gmock.h>

namespace support::columns {
namespace {

// The history gets one entry per steel value, so the list must be as long as the mesh's points;
// at() throws on a longer one.
CaseState stateWith(const Mesh& mesh, const std::vector<float>& reinf) {
    CaseState state = {.mesh = mesh, .points = numberedPoints(mesh.model)};
    state.history.resize(reinf.size());
    for (std::size_t p = 0; p < reinf.size(); ++p)
        state.points.at(p).secondOrder.reinf = reinf[p];
    return state;
}

TEST(Levelling, ElementsTakeTheirWorseEndAndZonesTheirWorstElement) {
    const Section upper = rectangle(0.3f, 0.3f);
    ColumnBuilder column;
    column.segment(3, upper, 3).staggered().segment(2, upper, 2).segment(1, rectangle(0.4f, 0.4f), 1);
    ColumnModel model = column.segment(1, elasticRectangle(1, 1), 1).build().model;
    for (Segment& segment : std::span(model.segments).subspan(1))
        segment.zoneFrom = segment.zoneTo = 3; // the last zone of the first segment
    const Mesh mesh = makeMesh(model, {}).value();

    // The segments have one point more than elements, 4 + 3 + 2 + 2. Zone 3 carries the 3 of the
    // second segment into the last element of the first, but the 0.4 m section keeps its own 0.5.
    // The floor of 2.5 lifts the first point alone above its element's 2.
    CaseState state = stateWith(mesh, {1, 2, 0.5f, 0.6f, 0.7f, 0.8f, 3, 0.4f, 0.5f, noDesign, noDesign});
    state.history[0].floor = 2.5f;
    EXPECT_TRUE(Bwabst(state).converged);

    std::vector<float> levelled;
    for (const ResultPoint& point : state.points)
        levelled.push_back(point.secondOrder.reinf);
    EXPECT_THAT(levelled, testing::ElementsAre(2.5f, 2, 3, 3, 3, 3, 3, 0.5f, 0.5f, noDesign, noDesign));
}

TEST(Levelling, DampsTheChangeFromPassToPass) {
    const struct {
        const char* what;
        PassState pass;
        float previous, wanted, expected;
        bool converged;
        PointStatus status = PointStatus::Designed;
    } cases[] = {
        {"early growth is free", {.number = 4}, 1, 3, 3, false},
        {"later it may double", {.number = 5}, 1, 3, 2, false, PointStatus::GrowthCapped},
        {"or return to the best", {.number = 5, .bestNumber = 2}, 1, 3, 1.8f, false, PointStatus::GrowthCapped},
        {"a small step is settled", {.number = 5}, 1, 1.08f, 1.08f, true},
        {"a decrease is damped", {.number = 2, .divisor = 2}, 2, 1, 1.5f, false},
        {"and late held near the best", {.number = 12, .bestNumber = 10, .divisor = 2}, 2, 1, 1.62f, false},
        {"but not after instability", {.number = 3, .afterStabilityStep = true}, 2, 1, 1, false},
        {"which seeds plain concrete", {.number = 3, .afterStabilityStep = true}, 0, 0, 0.05f, true},
    };
    const Mesh mesh = makeMesh(ColumnBuilder().segment(3, rectangle(0.3f, 0.3f), 1).build().model, {}).value();
    for (const auto& [what, pass, previous, wanted, expected, converged, status] : cases) {
        CaseState state = stateWith(mesh, {wanted, wanted});
        // Growth from 1 is capped at 2 × 1, or at the best of 1.8 once a best pass is set. A
        // decrease from 2 to 1 with divisor 2 stops at 1.5, or late at 0.9 × 1.8 = 1.62.
        state.history.assign(2, {.previous = previous, .best = 1.8f});
        state.pass = pass;
        EXPECT_EQ(Bwabst(state).converged, converged) << what;
        EXPECT_FLOAT_EQ(state.points[0].secondOrder.reinf, expected) << what;
        EXPECT_EQ(state.points[0].secondOrder.status, status) << what;
    }
}

}
}

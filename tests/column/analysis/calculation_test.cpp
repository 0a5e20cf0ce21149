/*
 * Runs whole calculations and checks what surrounds the numbers: the steel envelope carried from
 * case to case, the results entered back into the model, refused input and progress texts. The
 * axis swap and the scratch file are then tested on their own. Two tests compare encoded bytes in
 * place of fields, so they notice only what the encoders write.
 */
#include "calculated.h"

#include "base/records.h"
#include "column/analysis/axis_swap.h"
#include "column/analysis/scratch_file.h"
#include "column/model/data_set.h"

#include <gmock/gmock.h>

namespace support::columns {
namespace {

// Different cases govern at the two ends. Before factors and deflection, the first gives 0 at the
// head and 50 x 4 = 200 kNm at the foot, the second 130 kNm over the whole height, the third only
// 20 x 4 = 80 kNm at the foot.
ColumnPosition threeCases(int envelopeFlag) {
    ColumnBuilder column;
    column.segment(4, rectangle(0.3f, 0.5f), 2).staggered();
    column.loadCase("Wind").vertical(300).horizontal(0, 50);
    column.loadCase("Moment").vertical(300).moment(-130, 0);
    column.loadCase("Wind").vertical(300).horizontal(0, 20);
    ColumnPosition position = column.build();
    position.model.envelopeFlag = envelopeFlag;
    return position;
}

TEST(Calculation, TheEnvelopeIsTheFloorOfLaterCases) {
    const ColumnResults run = calculateColumn(threeCases(1).model);
    EXPECT_EQ(run.envelope.front().loadCaseNo, 2);
    EXPECT_EQ(run.envelope.back().loadCaseNo, 1);
    // `envelopeBefore` is the state at the start of a case: empty for the first, the steel of case
    // 1 for the second.
    for (std::size_t p = 0; p < run.envelope.size(); ++p) {
        EXPECT_EQ(run.cases[0].points[p].envelopeBefore, Envelope());
        EXPECT_EQ(run.cases[1].points[p].envelopeBefore, (Envelope{run.cases[0].points[p].secondOrder.reinf, 1}));
        // The third case is the weakest, so the steel it reports is the floor that the first two
        // left.
        EXPECT_EQ(run.cases[2].points[p].secondOrder.reinf, run.envelope[p].reinf);
    }

    const ColumnResults separate = calculateColumn(threeCases(0).model);
    EXPECT_THAT(separate.envelope, testing::Each(Envelope()));
    EXPECT_LT(separate.cases[2].points.back().secondOrder.reinf, run.envelope.back().reinf / 2);
}

TEST(Calculation, LeavesOnlyThePointCountAndTheAreasInTheModel) {
    ColumnPosition position = hallColumn();
    position.model.sections.push_back({.sectionArea = 5});
    const ColumnResults run = calculateColumn(position.model, position.polygons);
    EXPECT_THAT(run.cases, testing::Each(testing::Field(&CaseResults::result, CaseResult::Converged)));

    ColumnModel entered = position.model;
    enterResults(entered, run);
    EXPECT_EQ(entered.resultPointCount, 2 * (5 + 7));
    EXPECT_FLOAT_EQ(entered.section(1).sectionArea, 0.4f * 0.4f);
    EXPECT_FLOAT_EQ(entered.section(2).sectionArea, 0.45f * 0.7f);
    // The added section came with an area of 5, so entering the results must overwrite a stale
    // area, not just fill in a missing one.
    EXPECT_EQ(entered.section(3).sectionArea, 0);
    // The entered areas and point count must not feed back into a new calculation.
    EXPECT_EQ(encodeScratchFile(calculateColumn(entered, position.polygons).cases), encodeScratchFile(run.cases));

    // The offsets of the polygon above stay as they were stored, and a second run writes the same file again.
    ColumnModel again = entered;
    enterResults(again, calculateColumn(entered, position.polygons));
    EXPECT_EQ(Kvtwr(again), Kvtwr(entered));
    ColumnModel withoutResults = entered;
    withoutResults.resultPointCount = position.model.resultPointCount;
    for (std::size_t s = 0; s < entered.sections.size(); ++s)
        withoutResults.sections[s].sectionArea = position.model.sections[s].sectionArea;
    // With the point count and the areas put back, equal bytes show that nothing else in the
    // written model was touched.
    EXPECT_EQ(Kvtwr(withoutResults), Kvtwr(position.model));
}

TEST(Calculation, RefusesWhatItCannotRead) {
    ColumnPosition position = hallColumn();
    // Three points on one line enclose no area, although the record itself is filled in.
    const PolygonRecord noArea = polygonOf({{0, 0}, {1, 1}, {2, 2}}, {{1, 1, 1}});
    for (const Polygons& polygons : {Polygons(), Polygons(1), Polygons{noArea}}) {
        const ColumnResults run = calculateColumn(position.model, polygons);
        EXPECT_EQ(run.status, RunStatus::UnreadablePolygon);
        // `Each` also holds for an empty list, so the count has to be asserted first.
        ASSERT_EQ(run.cases.size(), 3u);
        EXPECT_THAT(run.cases, testing::Each(testing::Field(&CaseResults::result, CaseResult::NotCalculated)));
    }
    position.model.segments[0].sectionNo = 3;
    EXPECT_EQ(calculateColumn(position.model, position.polygons).status, RunStatus::DefectiveModel);
}

TEST(Calculation, ReportsItsSteps) {
    struct Recorder : Progress {
        void show(std::string_view loadCase, std::string_view step) override {
            // The views may not outlive the call, so their text is copied.
            lines.push_back(std::string(loadCase) + '|' + std::string(step));
        }
        std::vector<std::string> lines;
    } progress;
    ASSERT_EQ(calculateColumn(threeCases(0).model, {}, progress).status, RunStatus::Complete);
    EXPECT_THAT(progress.lines, testing::IsSupersetOf({" 1: Wind                |Querschnittswerte",
                                                       " 1: Wind                |Normalkraftermittlung",
                                                       " 2: Moment              |Bemessung  I. Ord.",
                                                       " 3: Wind                |Bemessung II. Ord. -  1"}));
}

TEST(AxisSwap, IsItsOwnInverse) {
    std::mt19937 random(2);
    for (int number = 0; number < 50; ++number) {
        const ColumnPosition original = randomColumn(random);
        ColumnPosition position = original;
        ASSERT_TRUE(Tauyzp(position.model, position.polygons));
        ASSERT_TRUE(Tauyzp(position.model, position.polygons));
        // Exact equality is possible because swapping coordinates does not round them.
        EXPECT_EQ(position.model, original.model);
        EXPECT_EQ(position.polygons, original.polygons);
    }
}

TEST(AxisSwap, MirrorsAPolygonOnceAndKeepsItCounterClockwise) {
    ColumnPosition position = ColumnBuilder().segment(3, polygonOf({{0, 0}, {3, 1}, {1, 2}}, {{1.5f, 1, 4}})).build();
    // Two sections now share one polygon. Mirroring it once per section would turn it back into
    // the original.
    position.model.sections.push_back(position.model.sections.front());
    ASSERT_TRUE(Tauyzp(position.model, position.polygons));
    // Swapping y and z gives (0,0), (1,3), (2,1), which runs clockwise; reversing the points after
    // the first restores the direction. The bar swaps its coordinates and keeps its area of 4.
    EXPECT_EQ(position.polygons.front(), polygonOf({{0, 0}, {2, 1}, {1, 3}}, {{1, 1.5f, 4}}));
}

TEST(ScratchFile, HoldsEighteenItemsForEachPoint) {
    const ResultPoint point = {.firstOrder = {1, 2, 3, 4, 5, 13, 14, 16, PointStatus::NotSolved},
                               .secondOrder = {.n = 21},
                               .strains = {6, 7, 8},
                               .imperfY = 9,
                               .imperfZ = 10,
                               .initialY = 11,
                               .initialZ = 12,
                               .envelopeBefore = {17, 18}};
    base::SequentialReader file(encodeScratchFile({{CaseResult::BestPassTaken, true, true, {point}}}));
    // The initializer list keeps the zero bytes, at which a string literal would end.
    EXPECT_EQ(file.nextRecord().nextText(4), std::string({1, 0, 6, 0}));

    base::RecordReader slots = file.nextRecord();
    EXPECT_EQ(slots.remaining(), 2 * 68);
    for (int item = 1; item <= 14; ++item)
        EXPECT_EQ(slots.next<float>(), item);
    // Items 15 to 18 take 2 + 4 + 4 + 2 bytes and, after 14 floats, complete the 68 bytes of the
    // first slot. The 21 is therefore already the first item of the second slot, the second-order
    // `n`.
    EXPECT_EQ(slots.nextText(16),
              base::RecordWriter().write(std::int16_t{3}, 16.f, 17.f, std::int16_t{18}, 21.f).bytes());
}

TEST(ScratchFile, GivesTheCasesBackOnlyForTheirModel) {
    const ColumnPosition position = hallColumn();
    std::vector<CaseResults> cases = calculateColumn(position.model, position.polygons).cases;
    // The three cases cover an empty one, one without second order or foot envelope, and a
    // complete one.
    cases[0] = {};
    cases[1].hasSecondOrder = false;
    cases[1].footEnvelope.reset();
    cases[2].footEnvelope = FootMoments{.my = 12.5f, .mz = -7.25f};
    const std::string file = encodeScratchFile(cases);

    const std::vector<CaseResults> read = decodeScratchFile(file, position.model).value();
    EXPECT_EQ(encodeScratchFile(read), file);
    EXPECT_EQ(read[1].footEnvelope, std::nullopt);
    EXPECT_EQ(read[2].footEnvelope, cases[2].footEnvelope);
    // Index 4 is the fifth and last point of segment 1, where a wrong count of points per segment
    // would show.
    const ResultPoint& joint = read[2].points[4];
    EXPECT_EQ(std::tuple(joint.segmentNo, joint.elementNo, joint.isLast), std::tuple(1, 4, true));
    EXPECT_EQ(joint.secondOrder, cases[2].points[4].secondOrder);

    EXPECT_FALSE(decodeScratchFile(file.substr(0, file.size() - 10), position.model));
    // Both models have three load cases, so the number of cases alone cannot tell them apart.
    EXPECT_FALSE(decodeScratchFile(file, threeCases(0).model));
}

}
}

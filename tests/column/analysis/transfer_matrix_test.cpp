/*
 * Holds two routes to one result against each other: the carry of a field by series and by closed
 * form, then the load and stiffness of a segment taken as one field and as eight.
 */
#include "column/analysis/transfer_matrix.h"

#include <gtest/gtest.h>

#include <vector>

namespace column {
namespace {

constexpr Field loadedField = {.length = 2,
                               .axialForce = -250,
                               .rigidity = 1000,
                               .inclination = 0.01,
                               .loadStart = 3,
                               .loadEnd = 7,
                               .curvature = 0.002};

TEST(TransferMatrix, SeriesAndClosedFormMeet) {
    Field beyond = loadedField; // which has L² N / EI = -1
    // A millionth more force takes the value just past -1, so the two calls use different branches
    // while their true results barely differ.
    beyond.axialForce *= 1 + 1e-6;
    const Vector4 start = {0.01, 0.02, 30, 40};
    const Vector4 bySeries = Abma4(loadedField).carry(start);
    const Vector4 byClosedForm = Abma4(beyond).carry(start);
    for (std::size_t i = 0; i < start.size(); ++i)
        EXPECT_NEAR(bySeries[i], byClosedForm[i], 1e-5 * std::abs(bySeries[i])) << i;
}

TEST(TransferMatrix, DividingASegmentChangesNothing) {
    Field whole = loadedField;
    // The whole now has L² N / EI = -8 and an eighth of it -1/8, so this comparison also spans
    // both branches.
    whole.axialForce = -2000;
    std::vector<Field> eighths(8, whole);
    for (int k = 0; k < 8; ++k) {
        eighths[k].length = whole.length / 8;
        // Each eighth takes its share of the linear load: the first runs from 3 to 3.5, the last
        // from 6.5 to 7.
        eighths[k].loadStart = whole.loadStart + (whole.loadEnd - whole.loadStart) * k / 8;
        eighths[k].loadEnd = whole.loadStart + (whole.loadEnd - whole.loadStart) * (k + 1) / 8;
    }
    const SegmentRelation one = Stama({&whole, 1}, {}).value();
    const SegmentRelation eight = Stama(eighths, {}).value();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(eight.load[i], one.load[i], 1e-4 * std::abs(one.load[i]));
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(eight.stiffness[i][j], one.stiffness[j][i], 1e-4 * std::abs(one.stiffness[j][i]));
    }
}

TEST(TransferMatrix, AnInfinitelyStiffSegmentIsSingular) {
    const Field rigid = {.length = 1, .rigidity = INFINITY};
    EXPECT_FALSE(Stama({&rigid, 1}, {}));
}

}
}

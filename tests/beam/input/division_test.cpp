/*
 * Tests how a regular division of the beam places result points among those the user entered. Some
 * tests call Nteltl and verifyDivision directly, others go through the masks for output and for
 * parts. Points remember the division that made them, which is how a new division can replace the
 * old points and leave the user's own.
 */
#include "beam/input/division.h"
#include "beam/input/input_fixture.h"
#include "support/beam_models.h"

namespace beam {
namespace {

using enum Division;
using testing::ElementsAre;
using Point = ResultPoint;

Model beamWithPoints(std::vector<Point> points) {
    // The beam is 10 m long, so fifths fall on every 2 m and quarters on every 2.5 m.
    Model beam = support::BeamBuilder().part(10).bedding(9000).force(5, 1).build();
    beam.hasResultPoints = Switch::Yes;
    beam.division = None;
    beam.resultPoints = std::move(points);
    return beam;
}

// Points at 0.33, 0.63 and so on; even 32 of them end at 9.63, so none falls on a beam end.
std::vector<Point> ownPoints(int count) {
    std::vector<Point> points;
    for (int i = 1; i <= count; ++i)
        points.push_back({0.03f + 0.3f * static_cast<float>(i)});
    return points;
}

TEST(BeamDivision, ReplacesItsOwnPointsAndAbsorbsCloseOnes) {
    Model beam = beamWithPoints({{7}, {3.995f}, {11}});
    ASSERT_TRUE(Nteltl(beam, Fifths));
    // 3.995 is absorbed by the division's 4, 11 lies off the beam and is dropped, and 7 stays as
    // an own point.
    EXPECT_THAT(column(beam.resultPoints, &Point::x), ElementsAre(0, 2, 4, 6, 7, 8, 10));
    ASSERT_TRUE(Nteltl(beam, Quarters));
    EXPECT_THAT(beam.resultPoints, ElementsAre(Point{0, Quarters}, Point{2.5f, Quarters}, Point{5, Quarters}, Point{7},
                                               Point{7.5f, Quarters}, Point{10, Quarters}));

    verifyDivision(beam);
    EXPECT_EQ(beam.division, Quarters);
    beam.resultPoints.erase(beam.resultPoints.begin() + 1);
    verifyDivision(beam);
    EXPECT_EQ(beam.division, Whole);
    // Without the point at 2.5 the quarters are incomplete. The points at 5 and 7.5 become own
    // points, and only the ends still belong to a division.
    EXPECT_THAT(column(beam.resultPoints, &Point::generatedBy), ElementsAre(Whole, None, None, None, Whole));
}

using ResultPointsMask = BeamChapterTest;

TEST_F(ResultPointsMask, ADivisionThatDoesNotFitIsRefused) {
    model = beamWithPoints(ownPoints(12));
    // Otherwise the chapter would go on to the switches of each combination, for which the script
    // has no keys.
    model.output[Output::EachCombination] = Switch::No;
    (void)edit(Ausumf, "{Enter}7{Enter}{Expect mehr als 32}x{PgDn}{Enter}");
    EXPECT_EQ(model.division, Whole);
    EXPECT_EQ(model.resultPoints.size(), 14u) << "an input without a division keeps its points and gets the ends";
}

TEST_F(ResultPointsMask, PointsAreInsertedUpToTheLimitAndTheEndsStay) {
    model = beamWithPoints({});
    model.output[Output::EachCombination] = Switch::No;
    host.play("{Enter}{Alt+L}{Alt+E}").then([this] {
        // The {Alt+L} on an end has no effect, and the insertion lands halfway between 0 and 10.
        EXPECT_THAT(model.resultPoints, ElementsAre(Point{0, Whole}, Point{5}, Point{10, Whole}));
    });
    // 10 is refused because the ends are result points anyway. From three points, 29 of the 35
    // insertions reach the limit of 32.
    host.play("{Enter}10{Enter}{Expect immer Ausgabepunkte}x7{Enter}{Up}" + times(35, "{Alt+E}")).then([this] {
        EXPECT_EQ(std::ssize(model.resultPoints), maxResultPoints);
    });
    (void)edit(Ausumf, times(30, "{Alt+L}") + "{Enter}");
    // Thirty deletions from 32 points leave just the two ends.
    EXPECT_THAT(column(model.resultPoints, &Point::x), ElementsAre(0, 10));
}

TEST_F(ResultPointsMask, MovingOrDeletingAPointOfTheDivisionEndsItAndTheTableStartsAfresh) {
    const auto placesAfter = [this](const std::string& keys) {
        model = beamWithPoints({});
        model.output[Output::EachCombination] = Switch::No;
        (void)edit(Ausumf, "{Enter}3{Enter}{Enter}" + keys + "{Expect 1 Teil}{Enter}1{Enter}{PgDn}{Enter}");
        EXPECT_EQ(model.division, Whole);
        return column(model.resultPoints, &Point::x);
    };
    // Quarters give 2.5, 5 and 7.5. Moving 2.5 to 9 ends the division and the table restarts at
    // its first inner point, now 5, which becomes 1.
    EXPECT_THAT(placesAfter("9{Enter}"), ElementsAre(0, 1, 7.5, 9, 10));
    EXPECT_THAT(placesAfter("{Alt+L}"), ElementsAre(0, 1, 7.5, 10));
}

TEST_F(ResultPointsMask, TheDivisionFollowsTheLengthHoweverThePartsAreLeft) {
    for (const std::string leave : {"{PgDn}{Enter}", "{PgUp}", "{Esc}"}) {
        model = beamWithPoints({{1}});
        ASSERT_TRUE(Nteltl(model, Whole));
        (void)edit(Abschn, "12{Enter}" + leave);
        EXPECT_THAT(column(model.resultPoints, &Point::x), ElementsAre(0, 1, 12)) << leave;
        ASSERT_TRUE(Nteltl(model, Thirds));
        (void)edit(Abschn, "15{Enter}" + leave);
        // Thirds of 12 m lay at 4 and 8; with 15 m they move to 5 and 10, while the own point at 1
        // stays.
        EXPECT_THAT(column(model.resultPoints, &Point::x), ElementsAre(0, 1, 5, 10, 15)) << leave;
    }

    // All 32 places are taken, so renewing the thirds on leaving fails, and the points must come
    // through unchanged.
    model = beamWithPoints(ownPoints(32));
    model.division = Thirds;
    (void)edit(Abschn, "{PgUp}{Expect mehr als 32}x");
    EXPECT_EQ(model.resultPoints, ownPoints(32));
}

}
}

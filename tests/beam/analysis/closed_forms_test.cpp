#include "checks.h"

#include "base/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace beam::checks {
namespace {

constexpr float modulus = 20000;

/// 1 / L of the usual beam, which is 1 m wide.
const double lambda = std::pow(modulus / (4 * usualStiffness), 0.25);

BeamBuilder usualBeam(float length) {
    return BeamBuilder().part(length).bedding(modulus);
}

BeamBuilder stiffBeam() {
    return BeamBuilder().part(4, rectangle(200, 400)).bedding(5000);
}

BeamBuilder unbeddedBeam() {
    return BeamBuilder().part(10).bedding(noBedding);
}

TEST(Hetenyi, CentralLoadOnAFiniteBeam) {
    const Course course = courseOf(usualBeam(10).force(5, 500));
    const double u = 10 * lambda;
    const double denominator = std::sinh(u) + std::sin(u);
    const double deflection = 500 * lambda / (2 * modulus) * (std::cosh(u) + std::cos(u) + 2) / denominator;
    const double atEnd = 2 * 500 * lambda / modulus * std::cosh(u / 2) * std::cos(u / 2) / denominator;
    const double moment = 500 / (4 * lambda) * (std::cosh(u) - std::cos(u)) / denominator;

    EXPECT_NEAR(valuesAt(course, 5).deflection, deflection, 1e-4 * deflection);
    EXPECT_NEAR(valuesAt(course, 0).deflection, atEnd, 1e-4 * deflection);
    EXPECT_NEAR(valuesAt(course, 5).moment, moment, 1e-4 * moment);
    EXPECT_NEAR(valuesAt(course, 5, Side::Left).shear, 250, 0.025);
    EXPECT_NEAR(valuesAt(course, 5, Side::Right).shear, -250, 0.025);
}

TEST(Hetenyi, EndLoadOnALongBeam) {
    const Course course = courseOf(usualBeam(60).force(0, 500));
    const auto wave = [](double factor, double cosine, double sine) {
        return [=](float x, Side) {
            return factor * std::exp(-lambda * x) * (cosine * std::cos(lambda * x) + sine * std::sin(lambda * x));
        };
    };
    EXPECT_LT(deviation(course, &Values::pressure, wave(2 * 500 * lambda, 1, 0)), 1e-4);
    EXPECT_LT(deviation(course, &Values::moment, wave(-500 / lambda, 0, 1)), 1e-4);
    EXPECT_LT(deviation(course, &Values::shear, wave(-500, 1, -1)), 1e-4);
}

TEST(Hetenyi, MomentInALongBeam) {
    const Course course = courseOf(usualBeam(100).moment(50, 300));
    const auto antimetric = [](double factor, double (*wave)(double)) {
        return [=](float x, Side side) {
            const double distance = lambda * std::abs(x - 50);
            return (x > 50 || (x == 50 && side == Side::Right) ? factor : -factor) * std::exp(-distance) *
                   wave(distance);
        };
    };
    EXPECT_LT(deviation(course, &Values::deflection, antimetric(300 * lambda * lambda / modulus, std::sin)), 1e-4);
    EXPECT_LT(deviation(course, &Values::moment, antimetric(150, std::cos)), 1e-4);
}

TEST(Hetenyi, UniformLoadOnAPartOfALongBeam) {
    // q over 10 m in the middle of 100 m, its ends at the distances a and b from x: inside the load
    // w = q / 2kb (2 - D(a) - D(b)) and M = q / 4 lambda^2 (B(a) + B(b)), outside, a the nearer,
    // w = q / 2kb (D(a) - D(b)) and M = -q / 4 lambda^2 (B(a) - B(b)), with D = e^-u cos u and B = e^-u sin u of
    // u = lambda times the distance.
    constexpr double q = 100;
    const Course course = courseOf(usualBeam(100).line(45, 55, q, q));
    const auto wave = [](double (*shape)(double), double distance) {
        return std::exp(-lambda * distance) * shape(lambda * distance);
    };
    const auto byLoad = [&](double inside, double outside, double (*shape)(double)) {
        return [=](float x, Side) {
            const double a = std::abs(x - 45.0), b = std::abs(x - 55.0);
            if (x > 45 && x < 55)
                return inside * (wave(shape, a) + wave(shape, b));
            return outside * (wave(shape, std::min(a, b)) - wave(shape, std::max(a, b)));
        };
    };
    const auto deflection = [&](float x, Side side) {
        const double within = x > 45 && x < 55 ? 2 * q / (2 * modulus) : 0;
        return within + byLoad(-q / (2 * modulus), q / (2 * modulus), std::cos)(x, side);
    };
    const double bending = q / (4 * lambda * lambda);
    EXPECT_LT(deviation(course, &Values::deflection, deflection), 1e-4);
    EXPECT_LT(deviation(course, &Values::moment, byLoad(bending, -bending, std::sin)), 1e-4);
}

TEST(BeddedBeam, UnderAUniformLoadBetweenTwoPinnedEnds) {
    // From the middle, xi = lambda times the distance and c = lambda l / 2: w = q / kb (1 + A cosh xi cos xi +
    // B sinh xi sin xi) and M = -q / 2 lambda^2 (B cosh xi cos xi - A sinh xi sin xi), with w and M of nothing at the
    // ends: A = -cosh c cos c / N, B = -sinh c sin c / N, N = cosh^2 c cos^2 c + sinh^2 c sin^2 c. The soil carries
    // q l (1 + (A (cosh c sin c + sinh c cos c) + B (cosh c sin c - sinh c cos c)) / 2c).
    constexpr double q = 80;
    for (const float length : {4.0f, 12.0f, 24.0f}) {
        SCOPED_TRACE(length);
        const Model model = usualBeam(length)
                                .support(SupportType::Pinned, 0)
                                .support(SupportType::Pinned, length)
                                .line(0, length, q, q)
                                .build();
        const Results results = calculated(model);
        const Course& course = results.combinations.front().course;
        const double c = lambda * length / 2;
        const double n = base::square(std::cosh(c) * std::cos(c)) + base::square(std::sinh(c) * std::sin(c));
        const double a = -std::cosh(c) * std::cos(c) / n, b = -std::sinh(c) * std::sin(c) / n;
        const auto at = [&](float x) { return lambda * (x - length / 2.0); };
        const auto deflection = [&](float x, Side) {
            const double xi = at(x);
            return q / modulus * (1 + a * std::cosh(xi) * std::cos(xi) + b * std::sinh(xi) * std::sin(xi));
        };
        const auto moment = [&](float x, Side) {
            const double xi = at(x);
            return -q / (2 * lambda * lambda) * (b * std::cosh(xi) * std::cos(xi) - a * std::sinh(xi) * std::sin(xi));
        };
        EXPECT_LT(deviation(course, &Values::deflection, deflection), 1e-4);
        EXPECT_LT(deviation(course, &Values::moment, moment), 1e-4);

        const double coshSin = std::cosh(c) * std::sin(c), sinhCos = std::sinh(c) * std::cos(c);
        const double soil = q * length * (1 + (a * (coshSin + sinhCos) + b * (coshSin - sinhCos)) / (2 * c));
        const auto& reactions = results.combinations.front().reactions;
        EXPECT_NEAR(reactions.at(0).force[0], (q * length - soil) / 2, 1e-4 * q * length);
        EXPECT_NEAR(reactions.at(1).force[0], (q * length - soil) / 2, 1e-4 * q * length);
    }
}

TEST(BeddedBeam, AFullUniformLoadDoesNotBendIt) {
    const Course course = courseOf(BeamBuilder().part(10, rectangle(80, 60)).bedding(modulus).line(0, 10, 100, 100));
    EXPECT_LT(deviation(course, &Values::pressure, [](float, Side) { return 125; }), 1e-3);
    EXPECT_LT(peakOf(course, &Values::moment), 1e-4 * 100 * 10 * 10);
}

TEST(BeddedBeam, IsReciprocalAndMirrorSymmetric) {
    const auto haunched = BeamBuilder().part(4).haunch(6, rectangle(100, 60), rectangle(140, 90)).bedding(modulus);
    const Course loadedAtTwo = courseOf(BeamBuilder(haunched).force(2, 100).point(7));
    const Course loadedAtSeven = courseOf(BeamBuilder(haunched).force(7, 100).point(2));
    EXPECT_NEAR(valuesAt(loadedAtTwo, 7).deflection, valuesAt(loadedAtSeven, 2).deflection,
                1e-4 * peakOf(loadedAtTwo, &Values::deflection));

    const Course left = courseOf(usualBeam(10).force(1.5f, 400).moment(4, 80));
    const Course right = courseOf(usualBeam(10).force(8.5f, 400).moment(6, -80));
    const auto mirrored = [&](float x, Side side) {
        return valuesAt(right, 10 - x, side == Side::Left ? Side::Right : Side::Left).moment;
    };
    EXPECT_LT(deviation(left, &Values::moment, mirrored), 1e-4);
}

TEST(BeddedBeam, TwentyEqualPartsAreOne) {
    BeamBuilder parts;
    BeamBuilder whole = usualBeam(10);
    for (int i = 0; i < maxParts; ++i) {
        parts.part(0.5f);
        whole.point(0.25f + 0.5f * i);
    }
    const Course expected = courseOf(whole.force(3, 500));
    const Course found = courseOf(parts.bedding(modulus).force(3, 500));
    for (float x = 0.25f; x < 10; x += 0.5f)
        EXPECT_NEAR(valuesAt(found, x).moment, valuesAt(expected, x).moment, 1e-4 * peakOf(expected, &Values::moment));
}

TEST(RigidBeam, PressesLinearly) {
    const Course course = courseOf(stiffBeam().force(2.5f, 800));
    const auto linear = [](float x, Side) { return 800 / 8.0 + 800 * 0.5 / (2 * 64 / 12.0) * (x - 2); };
    EXPECT_LT(deviation(course, &Values::pressure, linear), 1e-3);
}

TEST(RigidBeam, LiftsOffOutsideTheKern) {
    const auto eccentric = stiffBeam().force(0.6f, 800);
    const Course course = courseOf(BeamBuilder(eccentric).uplift(UpliftMode::Iterate));
    const double edgePressure = 2 * 800 / (3 * 0.6 * 2);
    const auto triangle = [&](float x, Side) { return edgePressure * std::max(1 - x / 1.8, 0.0); };

    EXPECT_NEAR(valuesAt(course, 0).pressure, edgePressure, 0.01 * edgePressure);
    EXPECT_LT(deviation(course, &Values::pressure, triangle), 0.02);

    // The contact ends at three times the distance of the load from the edge, within the segment that lifts last.
    const std::vector<NodeSide> sides = resultSides(course.nodes);
    const auto lifted = std::ranges::find_if(sides, [&](NodeSide at) { return course.values[at][0].pressure == 0; });
    ASSERT_TRUE(lifted != sides.begin() && lifted != sides.end());
    const float freeFrom = course.nodes[lifted->node].x;
    EXPECT_NEAR(freeFrom, 3 * 0.6, freeFrom - course.nodes[std::prev(lifted)->node].x);

    // One correction leaves the 2.95 m that the first solution presses on, as a rigid footing in tension.
    const double contact = 2 + 16 / (12 * 1.4);
    const double once = 800 / (2 * contact) * (1 + 6 * (contact / 2 - 0.6) / contact);
    EXPECT_NEAR(valuesAt(courseOf(BeamBuilder(eccentric).uplift(UpliftMode::OneCorrection)), 0).pressure, once,
                0.01 * once);
}

/// The soil pressure of a rigid beam of width `width` under a force `force` at `at`, on bedding that varies linearly
/// between the points: w = a + c x from the balance of force and moment of the integrals of k x^n, which Simpson's
/// rule takes exactly on each stretch, as k x^2 is cubic there.
std::function<double(float, Side)> rigidPressure(const std::vector<Profile>& points, int set, double width, double at,
                                                 double load) {
    const auto modulus = [&points, set](float x, Side side) {
        auto right = std::ranges::lower_bound(points.begin() + 1, points.end(), x, {}, &Profile::x);
        if (side == Side::Right && right->x == x && right + 1 != points.end())
            ++right;
        const auto left = right - 1;
        return left->modulusRight[set] + (right->modulusLeft[set] - left->modulusRight[set]) * (x - double{left->x}) /
                                             (right->x - double{left->x});
    };
    std::array<double, 3> moments{};
    for (auto left = points.begin(); left + 1 != points.end(); ++left) {
        const double x0 = left->x, x1 = (left + 1)->x, xm = (x0 + x1) / 2;
        const std::array<double, 3> k{left->modulusRight[set],
                                      (left->modulusRight[set] + (left + 1)->modulusLeft[set]) / 2,
                                      (left + 1)->modulusLeft[set]};
        for (int n = 0; n < 3; ++n)
            moments[n] +=
                (x1 - x0) / 6 * (k[0] * std::pow(x0, n) + 4 * k[1] * std::pow(xm, n) + k[2] * std::pow(x1, n));
    }
    const double force = load / width, moment = load * at / width;
    const double determinant = moments[0] * moments[2] - moments[1] * moments[1];
    const double a = (force * moments[2] - moment * moments[1]) / determinant;
    const double c = (moment * moments[0] - force * moments[1]) / determinant;
    return [=](float x, Side side) { return modulus(x, side) * (a + c * x); };
}

TEST(RigidBeam, ListsTheEnteredModulusWhereItVaries) {
    // A modulus rising to three times its start; in two sets one that rises, jumps at 2.4 m and falls. The steps of
    // 0.8 m would list the moduli of their middles, 20 % off at the start of the first, and the force at 2.2 m cuts a
    // step into two unequal segments, whose mean modulus is not the one at the force.
    const std::vector<std::vector<Profile>> cases{
        {{0, {}, {10000, 10000}}, {4, {30000, 30000}, {}}},
        {{0, {}, {10000, 5000}}, {2.4f, {20000, 12000}, {40000, 36000}}, {4, {30000, 6000}, {}}}};
    for (const auto& points : cases) {
        Model model = stiffBeam().force(2.2f, 600).build();
        model.profiles = points;
        const Results results = calculated(model);
        const Course& course = results.combinations.front().course;
        for (int set = 0; set < course.columnCount; ++set) {
            SCOPED_TRACE(set);
            const auto expected = rigidPressure(points, set, 2, 2.2, 600);
            EXPECT_LT(deviation(course, &Values::pressure, expected, set), 0.005);
            for (const Profile& point : points) {
                for (const Side side : {Side::Left, Side::Right}) {
                    if ((point.x == 0 && side == Side::Left) || (point.x == 4 && side == Side::Right))
                        continue;
                    const double wanted = expected(point.x, side);
                    EXPECT_NEAR(valuesAt(course, point.x, side, set).pressure, wanted, 0.005 * wanted) << point.x;
                }
            }
        }
    }
}

TEST(UnbeddedBeam, IsAnOrdinaryBeamOnItsSupports) {
    using enum SupportType;
    constexpr double qll = 50 * 10 * 10;
    const struct {
        SupportType left, right;
        double endMoment, midMoment, leftReaction;
    } cases[] = {
        {Pinned, Pinned, 0, qll / 8, 250},
        {Fixed, Fixed, -qll / 12, qll / 24, 250},
        {Fixed, Pinned, -qll / 8, qll / 16, 312.5},
        {Fixed, Guided, -qll / 3, qll / 24, 500},
    };
    for (const auto& [left, right, endMoment, midMoment, leftReaction] : cases) {
        const Model model = unbeddedBeam().support(left, 0).support(right, 10).line(0, 10, 50, 50).build();
        const CombinationResults results = calculated(model).combinations.front();
        EXPECT_NEAR(valuesAt(results.course, 0).moment, endMoment, 1e-3 * qll / 12);
        EXPECT_NEAR(valuesAt(results.course, 5).moment, midMoment, 1e-3 * qll / 12);
        EXPECT_NEAR(results.reactions.at(0).force[0], leftReaction, 0.25);
        EXPECT_EQ(peakOf(results.course, &Values::pressure), 0);
    }
}

TEST(UnbeddedBeam, StopsWhereNothingHoldsIt) {
    // Each of these floats on the bedding that stands for none, kilometres deep, with no pressure or reaction listed.
    using enum SupportType;
    const BeamBuilder loaded = unbeddedBeam().force(3, 100);
    const BeamBuilder floating[] = {
        loaded,
        BeamBuilder(loaded).support(Pinned, 0),
        BeamBuilder(loaded).support(Guided, 0),
        BeamBuilder(loaded).support(Springs, 0, 0.001f, 0.001f),
        BeamBuilder(loaded).support(Pinned, 0).support(Pinned, 10).support(Hinge, 5),
        unbeddedBeam().support(Pinned, 5).moment(2, 50),
    };
    for (const BeamBuilder& builder : floating)
        EXPECT_EQ(stopOf(builder.build()), Stop{Message::Singular});

    // A weak rotational spring holds a cantilever, however far it turns: 0.3 rad under 300 kNm.
    const Course held = courseOf(BeamBuilder(loaded).support(Pinned, 0, 0, 1000));
    const double tip = 300.0 / 1000 * 10 + 100 * 3 * 3 * (3 * 10 - 3) / (6 * usualStiffness);
    EXPECT_NEAR(valuesAt(held, 10, Side::Left).deflection, tip, 1e-3 * tip);
}

TEST(UnbeddedBeam, TwoColumnsOnOneNodeAddTheirSprings) {
    constexpr double vertical = 2 * 30.0e6 * 0.09 / 3;
    constexpr double rotational = (3 + 4) * 30.0e6 * 6.75e-4 / 3;
    BeamBuilder builder = unbeddedBeam().force(10, 10);
    builder.column(SupportType::ColumnAbove, 0, ColumnEnd::Hinged)
        .column(SupportType::ColumnBelow, 0, ColumnEnd::Fixed);
    const CombinationResults results = calculated(builder.build()).combinations.front();

    const double tip = 10 / vertical + 10 * 100 / rotational + 10 * 1000 / (3 * usualStiffness);
    EXPECT_NEAR(valuesAt(results.course, 0).deflection, 10 / vertical, 1e-3 * 10 / vertical);
    EXPECT_NEAR(valuesAt(results.course, 10, Side::Left).deflection, tip, 1e-3 * tip);
    // Their vertical springs are equal, so each carries half of the load.
    EXPECT_NEAR(results.reactions.at(0).force[0], 5, 0.01);
    EXPECT_NEAR(results.reactions.at(1).force[0], 5, 0.01);
}

TEST(BeddedBeam, FollowsAVaryingModulusInBothSets) {
    Model model = usualBeam(12).force(2, 400).line(3, 11, 20, 90).build();
    model.profiles = {{0, {}, {10000, 30000}}, {5, {16000, 30000}, {40000, 60000}}, {12, {30000, 80000}}};
    for (const int set : {0, 1}) {
        const Values deviations = deviationFromFiniteElements(model, set);
        EXPECT_LT(std::max({deviations.deflection, deviations.moment, deviations.shear}), 0.005);
        EXPECT_LT(deviations.pressure, 0.01);
    }
}

TEST(FlexibleBeam, LiftsOffAsFiniteElementsWithoutTensionDo) {
    const Model model =
        usualBeam(20).uplift(UpliftMode::Iterate).force(3, 900).moment(3, -200).line(0, 20, 3, 3).build();
    const Values deviations = deviationFromFiniteElements(model);

    EXPECT_EQ(valuesAt(calculated(model).combinations.front().course, 13).pressure, 0);
    EXPECT_LT(std::max({deviations.pressure, deviations.moment, deviations.shear}), 0.02);
}

}
}

/*
 * Draws beams from seeded random numbers and calculates them, comparing the results with finite
 * elements, with equilibrium and with their own encoded copy. One generator object builds a model
 * by laying its parts first, then bedding, supports and loads, since each later step reads the
 * length or the support positions left by an earlier one. The tests run over fixed ranges of seeds
 * and put the seed into the trace, so that a failing beam can be drawn again. The last test
 * instead overwrites single bytes of encoded models and loads what comes out.
 */
#include "checks.h"

#include "beam/analysis/scratch_file.h"
#include "beam/model/model_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace beam::checks {
namespace {

/// Beams that pass the input's checks, with positions on a grid of 5 cm.
class RandomBeams {
public:
    explicit RandomBeams(unsigned seed) : random_(seed) {}

    // Includes both 0 and `greatest`: upTo(3) gives 0, 1, 2 or 3. An argument of -1 would divide
    // by zero.
    int upTo(int greatest) { return static_cast<int>(random_() % (greatest + 1)); }
    // Takes one of 1001 evenly spaced values, both limits included: between(3, 5) with a draw of
    // 500 gives 4, which as an exponent makes a modulus of 10000.
    float between(float least, float greatest) {
        return least + (greatest - least) * static_cast<float>(upTo(1000)) / 1000;
    }

    // The order of the calls matters twice over: position() needs the parts, and addLoad() needs
    // the finished set of support positions. Any added or moved draw changes the beams behind the
    // seeds.
    Model next(BeddingMethod method, UpliftMode uplift, DesignCode code) {
        builder_ = BeamBuilder().design(code).uplift(uplift);
        taken_.clear();
        addParts();
        if (method == BeddingMethod::Modulus) {
            const float modulus = std::pow(10.0f, between(3, 5));
            builder_.bedding(modulus, modulus * static_cast<float>(1 + upTo(1)));
        } else {
            const float depth = between(1, 4);
            const float modulus = between(5000, 50000);
            builder_.layers(
                {{depth, modulus, modulus * static_cast<float>(1 + upTo(1))}, {depth + between(0, 6), 60000}});
        }
        for (int count = upTo(3); count > 0; --count)
            addSupport();
        builder_.force(position(), between(200, 900));
        for (int count = upTo(5); count > 0; --count)
            addLoad();
        return builder_.combination({LoadCase::Permanent, LoadCase::Live}).combination({LoadCase::Permanent}).build();
    }

private:
    // The parts' lengths are rounded one by one, so the product for the last step can exceed their
    // sum by a rounding error; the minimum keeps it on the beam's end.
    float position() { return std::min(0.05f * static_cast<float>(upTo(steps_)), builder_.build().length()); }

    Section section(bool isTee) {
        const float width = between(30, 120);
        const float height = between(50, 110);
        return isTee ? tee(width, height, width + between(30, 100), between(25, 40)) : rectangle(width, height);
    }

    // One to three parts of 30 to 150 steps each, thus 1.5 to 7.5 m; `steps_` ends as the whole
    // beam's length in steps.
    void addParts() {
        steps_ = 0;
        for (int count = 1 + upTo(2); count > 0; --count) {
            const int steps = 30 + upTo(120);
            const Section start = section(upTo(2) == 0);
            Section end = start;
            // Even the lowest end, 0.85 * 50 = 42.5, stays above 40, the greatest value of the
            // tee's last measure. The factor is drawn for parts without a haunch too.
            end.height *= between(0.85f, 1.2f);
            if (upTo(3) == 0)
                builder_.haunch(0.05f * static_cast<float>(steps), start, end);
            else
                builder_.part(0.05f * static_cast<float>(steps), start);
            steps_ += steps;
        }
    }

    void addSupport() {
        constexpr std::array types{SupportType::Fixed, SupportType::Pinned, SupportType::Guided, SupportType::Springs,
                                   SupportType::Hinge};
        // One support in five goes to the left end, in addition to those that position() puts
        // there.
        const float x = upTo(4) == 0 ? 0 : position();
        // A second support at a taken place is dropped, so a beam may have fewer than were counted
        // out. Comparing floats exactly is enough, as the same step gives the same float.
        if (taken_.insert(x).second)
            builder_.support(types[upTo(4)], x, std::pow(10.0f, between(3, 8)), std::pow(10.0f, between(2, 7)));
    }

    void addLoad() {
        const LoadCase loadCase = upTo(1) == 0 ? LoadCase::Permanent : LoadCase::Live;
        const float x = position();
        const float other = position();
        // A moment that would fall on a support, where it might meet a hinge, and a line load
        // without length both become a force.
        const int kind = upTo(2);
        if (kind == 0 && !taken_.contains(x))
            builder_.moment(x, between(-200, 200), loadCase);
        else if (kind == 1 && x != other)
            builder_.line(std::min(x, other), std::max(x, other), between(0, 150), between(0, 150), loadCase);
        else
            builder_.force(x, between(-50, 600), loadCase);
    }

    std::mt19937 random_;
    BeamBuilder builder_;
    // Where the current beam has its supports.
    std::set<float> taken_;
    int steps_ = 0;
};

constexpr Stop tooManyNodes{Message::TooManyNodes};

void expectAgreement(const Model& model) {
    const Values deviations = deviationFromFiniteElements(model);
    for (const Quantity quantity : {&Values::deflection, &Values::moment, &Values::shear})
        EXPECT_LT(deviations.*quantity, 0.005);
}

TEST(RandomBeams, AgreeWithFiniteElements) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        expectAgreement(RandomBeams(seed).next(BeddingMethod::Modulus, UpliftMode::AllowTension, DesignCode::None));
    }
}

TEST(RandomBeams, AgreeWithFiniteElementsOnSupportsAlone) {
    for (unsigned seed = 1000; seed < 1300; ++seed) {
        SCOPED_TRACE(seed);
        Model model = RandomBeams(seed).next(BeddingMethod::Modulus, UpliftMode::AllowTension, DesignCode::None);
        // Without soil the supports alone must hold the beam: with fewer than two it may be free
        // to turn, and a hinge may make it a mechanism.
        if (model.supports.size() < 2 || std::ranges::count(model.supports, SupportType::Hinge, &Support::type) > 0)
            continue;
        // Both sides of every profile point lose both moduli, or some soil would go on carrying.
        for (Profile& point : model.profiles)
            point.modulusLeft = point.modulusRight = {noBedding, noBedding};
        expectAgreement(model);
    }
}

TEST(RandomBeams, AreInEquilibriumOrStopWithAMessage) {
    constexpr std::array modes{UpliftMode::AllowTension, UpliftMode::OneCorrection, UpliftMode::Iterate};
    int solved = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        RandomBeams random(seed);
        // As 4 and 3 have no common divisor, twelve successive seeds pair both methods with all
        // three modes; seed 8, for example, iterates on soil layers.
        const auto method = seed % 4 == 0 ? BeddingMethod::SoilLayers : BeddingMethod::Modulus;
        // The argument takes the generator's first number before next() starts, so a seed gives
        // another beam here than in the tests above.
        const Model model = random.next(method, modes[seed % 3], static_cast<DesignCode>(1 + random.upTo(3)));
        const Outcome outcome = Mivork(model);
        if (const Stop* stop = std::get_if<Stop>(&outcome)) {
            EXPECT_TRUE(*stop == tooManyNodes || stop->message == Message::SettlementDiverges) << stop->firstText();
            continue;
        }

        // A NaN is unequal to itself, wherever in the results it may be.
        const Results& results = std::get<Results>(outcome);
        EXPECT_TRUE(decodeScratchFile(encodeScratchFile(results), results) == results);
        // On soil layers a footing beside soil in tension can hardly settle, and its modulus becomes so large that the
        // trapezoid rule overrates its pressure; the shear forces are still in equilibrium.
        EXPECT_LT(imbalance(model), model.usesSoilLayers() ? 0.02 : 0.005);
        // What the lists show adds up as well where the soil keeps its tension; the trapezoids between the listed
        // nodes do not follow a contact that ends between them, nor the pressure where one footing meets the next.
        if (!model.usesSoilLayers() && model.upliftMode == UpliftMode::AllowTension) {
            EXPECT_LT(listedImbalance(model), 0.005);
        }
        ++solved;
    }
    // Of 200 beams at most nine may stop, so the test cannot pass by refusing its input.
    EXPECT_GT(solved, 190);
}

TEST(RandomBeams, ADamagedFileIsRejectedOrCalculatedWithoutHarm) {
    const std::array sound{
        Datout(support::foundationBeam(DesignCode::Din1045)), Datout(support::foundationBeam(DesignCode::GlobalFactor)),
        Datout(RandomBeams(7).next(BeddingMethod::SoilLayers, UpliftMode::Iterate, DesignCode::PartialFactor))};
    std::mt19937 random(1);
    int rejected = 0;
    for (int trial = 0; trial < 900; ++trial) {
        std::string bytes = sound[trial % sound.size()];
        // Only the first half of the bytes is hit. The new byte may equal the old one, which
        // leaves that copy undamaged.
        bytes[random() % (bytes.size() / 2)] = static_cast<char>(random());
        const auto loaded = Datinp(bytes);
        // An empty `loaded` counts as rejected at once, so its model is read only if there is one.
        rejected += !loaded || stopOf(loaded->model);
    }
    EXPECT_GT(rejected, 200);
}

}
}

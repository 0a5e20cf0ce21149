#include "calculation_fixture.h"

#include "base/text.h"
#include "beam/analysis/calculation.h"
#include "support/layered_soil_beam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>

namespace beam {
namespace {

using support::BeamBuilder;
using support::PrintedList;
using support::PrintedTable;

/// Seeded draws: a number from 0 to `greatest`, or on a grid of a thousandth between two values.
class Draws {
public:
    explicit Draws(unsigned seed) : random_(seed) {}
    int upTo(int greatest) { return static_cast<int>(random_() % (greatest + 1)); }
    float between(float least, float greatest) {
        return least + (greatest - least) * static_cast<float>(upTo(1000)) / 1000;
    }
    bool chance(float share) { return between(0, 1) < share; }

private:
    std::mt19937 random_;
};

/// Which beams are drawn: those of the first draws alone, or with what they leave out drawn beside them.
enum class Variety { Classic, Widened };

/// Beams of one to three parts on given bedding or on one to eight layers, one bedding set, no design, soil tension
/// allowed on layers. Supports, springs, columns, hinges, forces and moments fall on a grid of 5 cm, near each other
/// and on part borders; 31 result points evenly along the beam.
///
/// Widened, the beams also get, from a stream of draws of their own so that the classic draws of a seed stay the
/// beam that they were: haunches, strips and sections given by E and I; beams as short as 45 cm and up to five parts
/// long; bedding that varies along the beam and jumps; soil profiles inside the beam and a last layer that ends
/// 20 to 60 m deep; a second, stiffer bedding set; supports that belong to the live load case and a combination with
/// it; loads that lift, moments on supports and forces on the ends.
class RandomBeams {
public:
    explicit RandomBeams(unsigned seed, Variety variety = Variety::Classic)
        : main_(seed), extra_(seed * 2654435761u + 12345u), widened_(variety == Variety::Widened) {}

    Model next() {
        builder_ = BeamBuilder();
        const bool onLayers = upTo(1) == 0;
        builder_.uplift(!onLayers && upTo(2) == 0 ? UpliftMode::Iterate : UpliftMode::AllowTension);
        borders_ = {0};
        // A widened beam is at times a short one.
        const float scale = widened_ && extra_.chance(0.15f) ? extra_.between(0.15f, 0.4f) : 1;
        for (int count = 1 + upTo(2); count > 0; --count) {
            const float width = between(60, 160);
            const float height = between(50, 100);
            const float length = 0.05f * static_cast<float>(60 + upTo(120));
            addPart(onGrid(length * scale), upTo(2) == 0 ? support::tee(40, height, width, between(20, 35))
                                                         : support::rectangle(width, height));
        }
        for (int count = widened_ && extra_.chance(0.3f) ? 1 + extra_.upTo(1) : 0; count > 0; --count)
            addPart(onGrid(extra_.between(1, 9)), support::rectangle(extra_.between(60, 160), extra_.between(50, 100)));
        length_ = builder_.build().length();
        borders_.back() = length_;
        if (onLayers)
            builder_.layers({{1, 10000}});
        else
            builder_.bedding(std::pow(10.0f, between(3.5f, 5)));
        for (int count = upTo(3); count > 0; --count)
            addSupport();
        builder_.force(place(), between(200, 900));
        for (int count = upTo(5); count > 0; --count)
            addLoad();
        for (int count = widened_ ? extra_.upTo(3) : 0; count > 0; --count)
            addWidenedLoad();
        for (int point = 1; point <= 31; ++point)
            builder_.point(onGrid(length_ * static_cast<float>(point) / 32));
        if (widened_ && extra_.chance(0.5f))
            builder_.combination({LoadCase::Permanent, LoadCase::Live}, "Volllast");
        Model model = builder_.build();
        if (onLayers)
            layLayers(model);
        if (widened_)
            widen(model);
        return model;
    }

    int upTo(int greatest) { return main_.upTo(greatest); }
    float between(float least, float greatest) { return main_.between(least, greatest); }

private:
    static float onGrid(float x) { return 0.05f * std::round(x / 0.05f); }

    /// A widened beam's part is at times haunched towards another height and width, a strip, or given by E and I.
    void addPart(float length, const Section& section) {
        length = std::max(length, 0.15f);
        borders_.push_back(borders_.back() + length);
        const int shape = widened_ ? extra_.upTo(9) : 9;
        if (shape <= 2) {
            Section end = section;
            end.height = std::max(section.height * extra_.between(0.6f, 1.5f), section.flangeThickness + 10);
            const float widening = extra_.between(0.8f, 1.25f);
            (section.flangeWidth > 0 ? end.flangeWidth : end.width) *= widening;
            end.beddedWidth *= widening;
            builder_.haunch(length, section, end);
        } else if (shape == 3) {
            builder_.strip(length, section.beddedWidth, section.height);
        } else if (shape == 4) {
            Section given = support::rectangle(section.beddedWidth, section.height);
            given.elasticity = 3e7f;
            given.inertia =
                extra_.between(0.3f, 3) * metres(section.beddedWidth) * std::pow(metres(section.height), 3) / 12;
            builder_.part(length, given);
            stiffnessParts_.push_back(static_cast<int>(borders_.size()) - 1);
        } else {
            builder_.part(length, section);
        }
    }

    /// Anywhere, at a part border, or next to or at a place already taken.
    float place() { return placeBy(main_); }

    float placeBy(Draws& draws) {
        float x = onGrid(draws.between(0, length_));
        switch (draws.upTo(3)) {
        case 0: x = borders_[draws.upTo(static_cast<int>(borders_.size()) - 1)]; break;
        case 1:
            if (!taken_.empty())
                x = taken_[draws.upTo(static_cast<int>(taken_.size()) - 1)] +
                    0.05f * static_cast<float>(draws.upTo(2) - 1);
            break;
        default: break;
        }
        x = std::clamp(onGrid(x), 0.0f, length_);
        taken_.push_back(x);
        return x;
    }

    /// One to eight layers, whose bottoms lie a little deeper or higher at the right end.
    void layLayers(Model& model) {
        const SoilLayer first = model.layers.front();
        model.layers.clear();
        const float scale = between(0.7f, 1.3f);
        float depth = 0;
        for (int layer = 0, count = 1 + upTo(7); layer < count; ++layer) {
            depth += between(0.3f, 4);
            const float modulus = between(5000, 80000);
            model.layers.push_back({first.name, {modulus, modulus}, between(17, 21)});
            model.profiles[0].layerDepth[layer] = depth;
            model.profiles[1].layerDepth[layer] = depth * scale;
        }
    }

    void addSupport() {
        constexpr std::array types{SupportType::Fixed,      SupportType::Pinned, SupportType::Guided,
                                   SupportType::Springs,    SupportType::Hinge,  SupportType::ColumnBelow,
                                   SupportType::ColumnAbove};
        const SupportType type = types[upTo(6)];
        float x = place();
        if (std::ranges::count(supportPlaces_, x) > 0 || (type == SupportType::Hinge && (x <= 0 || x >= length_)))
            return;
        supportPlaces_.push_back(x);
        if (type != SupportType::Hinge)
            holdingPlaces_.push_back(x);
        if (type == SupportType::ColumnBelow || type == SupportType::ColumnAbove)
            builder_.column(type, x, upTo(1) == 0 ? ColumnEnd::Hinged : ColumnEnd::Fixed);
        else
            builder_.support(type, x, std::pow(10.0f, between(3, 7)), std::pow(10.0f, between(2, 6)));
    }

    void addLoad() {
        const LoadCase loadCase = upTo(1) == 0 ? LoadCase::Permanent : LoadCase::Live;
        const int kind = upTo(2);
        if (kind == 0) {
            builder_.moment(place(), between(-300, 300), loadCase);
        } else if (kind == 1) {
            const float a = place(), b = place();
            if (a != b)
                builder_.line(std::min(a, b), std::max(a, b), between(0, 150), between(0, 150), loadCase);
        } else {
            builder_.force(place(), between(-50, 600), loadCase);
        }
    }

    /// A line load that lifts or changes its sign, a moment on a support that is no hinge, or a force on an end.
    void addWidenedLoad() {
        const LoadCase loadCase = extra_.chance(0.5f) ? LoadCase::Permanent : LoadCase::Live;
        const int kind = extra_.upTo(2);
        if (kind == 0) {
            const float a = placeBy(extra_), b = placeBy(extra_);
            if (a != b)
                builder_.line(std::min(a, b), std::max(a, b), extra_.between(-60, 40), extra_.between(-60, 100),
                              loadCase);
        } else if (kind == 1 && !holdingPlaces_.empty()) {
            // A moment on a hinge would have no side to act on.
            const float x = holdingPlaces_[extra_.upTo(static_cast<int>(holdingPlaces_.size()) - 1)];
            builder_.moment(x, extra_.between(-300, 300), loadCase);
        } else {
            builder_.force(extra_.chance(0.5f) ? 0 : length_, extra_.between(-50, 400), loadCase);
        }
    }

    void widen(Model& model) {
        for (const int number : stiffnessParts_)
            model.parts[number - 1].shape = SectionShape::Stiffness;
        for (Support& support : model.supports)
            support.loadCase = extra_.chance(0.25f) ? LoadCase::Live : support.loadCase;
        if (model.usesSoilLayers())
            widenLayers(model);
        else if (extra_.chance(0.5f))
            varyBedding(model);
        if (extra_.chance(0.25f))
            addUpperSet(model);
    }

    /// A second bedding set, stiffer by one factor along the whole beam.
    void addUpperSet(Model& model) {
        const float factor = extra_.between(1.3f, 3);
        for (Profile& profile : model.profiles) {
            profile.modulusLeft[1] = factor * profile.modulusLeft[0];
            profile.modulusRight[1] = factor * profile.modulusRight[0];
        }
        for (SoilLayer& layer : model.layers)
            layer.modulus[1] = factor * layer.modulus[0];
    }

    /// Interior profiles of their own depths, and at times a last layer that ends 20 to 60 m deep.
    void widenLayers(Model& model) {
        const std::size_t layers = model.layers.size();
        if (extra_.chance(0.3f)) {
            const float bottom = extra_.between(20, 60);
            for (Profile& profile : model.profiles)
                profile.layerDepth[layers - 1] = std::max(bottom, profile.layerDepth[layers - 1]);
        }
        for (int count = extra_.chance(0.5f) ? 1 + extra_.upTo(1) : 0; count > 0; --count) {
            const float x = onGrid(extra_.between(0.1f, 0.9f) * length_);
            const auto after = std::ranges::find_if(model.profiles, [&](const Profile& p) { return p.x >= x; });
            if (after->x - x < 0.05f || x - std::prev(after)->x < 0.05f)
                continue;
            Profile inside = *std::prev(after);
            inside.x = x;
            const float scale = extra_.between(0.6f, 1.5f);
            for (std::size_t layer = 0; layer < layers; ++layer)
                inside.layerDepth[layer] *= scale;
            model.profiles.insert(after, inside);
        }
    }

    /// Two to four further points whose moduli are 0.3 to 3 times the beam's, jumping at times.
    void varyBedding(Model& model) {
        const float modulus = model.profiles.front().modulusRight[0];
        const auto drawn = [&] {
            const float value = modulus * extra_.between(0.3f, 3);
            return PerSet<float>{value, value};
        };
        for (Profile& end : model.profiles)
            end.modulusLeft = end.modulusRight = drawn();
        // Off the grid of the rows, so that no row stands on a jump.
        for (int count = 2 + extra_.upTo(2); count > 0; --count) {
            const float x = onGrid(extra_.between(0.05f, 0.95f) * length_) + 0.025f;
            const auto after = std::ranges::find_if(model.profiles, [&](const Profile& p) { return p.x >= x; });
            if (after->x - x < 0.05f || x - std::prev(after)->x < 0.05f)
                continue;
            Profile inside{.x = x};
            inside.modulusLeft = drawn();
            inside.modulusRight = extra_.chance(0.5f) ? drawn() : inside.modulusLeft;
            model.profiles.insert(after, inside);
        }
    }

    Draws main_;
    Draws extra_;
    bool widened_;
    BeamBuilder builder_;
    float length_ = 0;
    std::vector<float> borders_;
    std::vector<float> taken_;
    std::vector<float> supportPlaces_;
    std::vector<float> holdingPlaces_; ///< of the supports that are no hinges
    std::vector<int> stiffnessParts_;
};

/// Where a case was refused or disagreed, and by how much.
struct Deviations {
    double pulled = 0;             ///< the independent solution's `pulledShare`
    double moment = 0;             ///< from the independent solution, as a part of its peak
    double pressure = 0;           ///< likewise
    double imbalance = 0;          ///< of the printed list's pressures and supports' reactions, as a part of the loads
    double resultantImbalance = 0; ///< of the printed reactions and the soil's resultant
};

/// How many bedding sets the calculation solves: two where the sets differ anywhere.
int beddingSets(const Model& model) {
    const auto differ = [](const PerSet<float>& moduli) { return std::abs(moduli[1] - moduli[0]) > 0.001f; };
    if (model.usesSoilLayers())
        return std::ranges::any_of(model.layers, [&](const SoilLayer& layer) { return differ(layer.modulus); }) ? 2 : 1;
    return std::ranges::any_of(model.profiles,
                               [&](const Profile& p) { return differ(p.modulusLeft) || differ(p.modulusRight); })
               ? 2
               : 1;
}

/// The list's rows of x, w (cm; none where it overflows its field), p and each bedding set's M, the supports' x and
/// each set's A, and each set's soil resultant. With two sets w and p are their means.
struct PrintedResults {
    int sets = 1;
    std::vector<double> x, pressure;
    std::array<std::vector<double>, maxBeddingSets> moment;
    std::vector<std::optional<double>> deflection;
    std::vector<double> reactionX;
    std::array<std::vector<double>, maxBeddingSets> reaction;
    std::array<double, maxBeddingSets> soil{};

    PrintedResults(const PrintedList& list, int setCount) : sets(setCount) {
        const PrintedTable& results = list.chapter("Schnittgrößen").tables.at(0);
        const bool two = sets == 2;
        x = results.numbers(1, 7);
        for (const std::string& row : results.rows)
            deflection.push_back(base::parseReal(base::columns(row, 8, two ? 16 : 18)));
        pressure = two ? results.numbers(17, 25) : results.numbers(19, 30);
        moment[0] = two ? results.numbers(26, 35) : results.numbers(31, 42);
        if (two)
            moment[1] = results.numbers(46, 56);
        const auto headings = list.headings();
        if (std::ranges::any_of(headings,
                                [](const std::string& heading) { return heading.starts_with("Auflagerkr"); })) {
            const PrintedTable& reactions = list.chapter("Auflagerkräfte").tables.at(0);
            const std::size_t soilRow = reactions.rows.size() - 1;
            EXPECT_THAT(reactions.rows.at(soilRow), testing::HasSubstr("Boden, Resultierende"));
            for (std::size_t row = 0; row < soilRow; ++row)
                reactionX.push_back(reactions.number(row, 25, 31));
            for (int set = 0; set < sets; ++set) {
                const int from = set == 0 ? 36 : 49;
                for (std::size_t row = 0; row < soilRow; ++row)
                    reaction[set].push_back(reactions.number(row, from, from + 9));
                soil[set] = reactions.number(soilRow, from, from + 9);
            }
        }
    }

    /// The reactions of the sets' mean, as the mean pressures carry what the supports leave.
    [[nodiscard]] double meanReactions() const {
        double sum = 0;
        for (int set = 0; set < sets; ++set)
            sum += std::accumulate(reaction[set].begin(), reaction[set].end(), 0.0);
        return sum / sets;
    }
};

/// The given bedding modulus at x, kN/m3.
double beddingAt(const Model& model, double x) {
    std::size_t right = 1;
    while (right + 1 < model.profiles.size() && x > model.profiles[right].x)
        ++right;
    const Profile &before = model.profiles[right - 1], &after = model.profiles[right];
    return before.modulusRight[0] +
           (after.modulusLeft[0] - before.modulusRight[0]) * (x - before.x) / (after.x - before.x);
}

/// Whether the given bedding modulus changes along the beam.
bool beddingVaries(const Model& model) {
    const float first = model.profiles.front().modulusRight[0];
    return std::ranges::any_of(model.profiles, [&](const Profile& profile) {
        return profile.modulusLeft[0] != first || profile.modulusRight[0] != first;
    });
}

/// Whether the soil under a beam may only push, so that it lifts off.
bool liftsOff(const Model& model) {
    return !model.usesSoilLayers() && model.upliftMode != UpliftMode::AllowTension;
}

/// The printed pressures, where the beam has lifted off each standing for the pull k w that its printed deflection
/// would make, so that a parabola through them finds a border of contact between the rows.
std::vector<double> pressuresWithPull(const Model& model, const PrintedResults& printed) {
    std::vector<double> p = printed.pressure;
    for (std::size_t row = 0; liftsOff(model) && row < p.size(); ++row) {
        if (p[row] == 0)
            p[row] = beddingAt(model, printed.x[row]) * std::min(printed.deflection[row].value_or(0), 0.0) / 100;
    }
    return p;
}

/// The row beside rows i and i + 1 through which the pressure's parabola runs, on the same side of any kink; i itself
/// where the pressure runs straight between the two, as on layers, whose pressure jumps from footing to footing.
/// Across a border of contact it is the pressed side's: a lifted row's pull rests on a deflection that the list
/// rounds to 0.01 cm, which on stiff bedding is as much as the pressure beside the border.
std::size_t thirdRow(const Model& model, const PrintedResults& printed, std::size_t i) {
    const std::vector<double>& x = printed.x;
    // The deflection kinks at a hinge.
    const auto hingeAt = [&](double at) {
        return std::ranges::any_of(model.supports, [&](const Support& support) {
            return support.type == SupportType::Hinge && std::abs(support.x - at) < 0.0005;
        });
    };
    if (model.usesSoilLayers())
        return i;
    const bool after = i + 2 < x.size() && x[i + 2] > x[i + 1] && !hingeAt(x[i + 1]);
    const bool before = i > 0 && x[i - 1] < x[i] && !hingeAt(x[i]);
    const std::vector<double>& p = printed.pressure;
    if (liftsOff(model) && before && p[i] > 0 && p[i + 1] == 0 && p[i - 1] > 0)
        return i - 1;
    if (after)
        return i + 2;
    return before ? i - 1 : i;
}

/// The pressure at `at` between rows i and i + 1: straight, or along the parabola through them and `third`.
double pressureBetween(const std::vector<double>& x, const std::vector<double>& p, std::size_t i, std::size_t third,
                       double at) {
    if (third == i)
        return p[i] + (p[i + 1] - p[i]) * (at - x[i]) / (x[i + 1] - x[i]);
    const std::array<std::size_t, 3> rows{i, i + 1, third};
    double sum = 0;
    for (const std::size_t row : rows) {
        double basis = 1;
        for (const std::size_t other : rows) {
            if (other != row)
                basis *= (at - x[other]) / (x[row] - x[other]);
        }
        sum += basis * p[row];
    }
    return sum;
}

/// The soil's force between two printed rows, kN: the pressure between them (on given bedding k w, with the
/// smooth deflection's parabola through the rows' p / k, on layers straight), integrated by Gauss in pieces, since it
/// kinks at a border of contact and kinks or jumps with the bedding at its points. Where the soil takes no tension,
/// the beam has lifted off between two rows without pressure.
double soilForce(const Model& model, const PrintedResults& printed, std::size_t i) {
    const std::vector<double>& x = printed.x;
    const double start = x[i], end = x[i + 1];
    if (end <= start || (liftsOff(model) && printed.pressure[i] == 0 && printed.pressure[i + 1] == 0))
        return 0;
    const bool bedded = !model.usesSoilLayers();
    std::vector<double> interpolated = pressuresWithPull(model, printed);
    for (std::size_t row = 0; bedded && row < interpolated.size(); ++row)
        interpolated[row] /= beddingAt(model, x[row]);
    const std::size_t third = thirdRow(model, printed, i);
    const auto pressureAt = [&](double at) {
        const double value = pressureBetween(x, interpolated, i, third, at);
        return bedded ? value * beddingAt(model, at) : value;
    };
    std::vector<double> stops{start};
    for (const Profile& profile : model.profiles) {
        if (profile.x > start && profile.x < end)
            stops.push_back(profile.x);
    }
    stops.push_back(end);
    constexpr std::array<std::pair<double, double>, 3> gauss{
        {{0.1127016653792583, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346207417, 5.0 / 18}}};
    constexpr int pieces = 16;
    double force = 0;
    for (std::size_t stretch = 0; stretch + 1 < stops.size(); ++stretch) {
        const double piece = (stops[stretch + 1] - stops[stretch]) / pieces;
        for (int k = 0; k < pieces; ++k) {
            for (const auto& [t, weight] : gauss) {
                const double at = stops[stretch] + (k + t) * piece;
                const double pressure = pressureAt(at);
                force += weight * piece * (liftsOff(model) ? std::max(pressure, 0.0) : pressure) *
                         support::widthAt(model, at);
            }
        }
    }
    return force;
}

/// The forces of the only combination's loads, kN.
double loadsOf(const Model& model) {
    const LoadCaseSet cases = model.combinations.front().cases;
    double loads = 0;
    for (const Load& load : model.loads) {
        if (!cases.contains(load.loadCase))
            continue;
        if (load.kind == LoadKind::Force)
            loads += load.value;
        if (load.kind == LoadKind::Line)
            loads += (load.value + load.endValue) / 2 * (load.endX - load.x);
    }
    return loads;
}

/// The loads of the only combination less the printed soil pressures and reactions, as a part of the loads.
double imbalanceOf(const Model& model, const PrintedResults& printed) {
    const double loads = loadsOf(model);
    double carried = 0;
    for (std::size_t i = 0; i + 1 < printed.x.size(); ++i)
        carried += soilForce(model, printed, i);
    return std::abs(loads - carried - printed.meanReactions()) / std::abs(loads);
}

/// The independent solution of one bedding set at the printed rows, and the share of its soil that pulls.
std::pair<std::function<Values(double, Side)>, double>
referenceOf(const Model& model, int set, const std::vector<float>& stations, int stripsPerLength) {
    const LoadCaseSet cases = model.combinations.front().cases;
    if (model.usesSoilLayers()) {
        auto solution = std::make_shared<support::LayeredSoilBeam>(model, cases, set, stations, stripsPerLength);
        return {[solution](double x, Side side) { return solution->at(x, side); }, solution->pulledShare()};
    }
    auto solution =
        std::make_shared<support::FiniteElementBeam>(support::withColumnsAsSprings(model), cases, set, stations);
    return {[solution](double x, Side side) { return solution->at(x, side); }, 0.0};
}

/// The independent solution at the printed rows, of each bedding set; a row that stands twice at one place is left,
/// then right of it. The printed pressure is compared with the sets' mean.
Deviations deviationsOf(const Model& model, const PrintedResults& printed, int stripsPerLength) {
    const std::vector<float> stations(printed.x.begin(), printed.x.end());
    std::vector<std::function<Values(double, Side)>> references;
    double pulled = 0;
    for (int set = 0; set < printed.sets; ++set) {
        auto [reference, pulledShare] = referenceOf(model, set, stations, stripsPerLength);
        references.push_back(std::move(reference));
        pulled = std::max(pulled, pulledShare);
    }
    double peakMoment = 0, peakPressure = 0, worstMoment = 0, worstPressure = 0;
    for (std::size_t i = 0; i < printed.x.size(); ++i) {
        const bool twice = (i > 0 && printed.x[i - 1] == printed.x[i]);
        const bool first = i + 1 < printed.x.size() && printed.x[i + 1] == printed.x[i];
        double meanPressure = 0;
        for (int set = 0; set < printed.sets; ++set) {
            const Values wanted = references[set](printed.x[i], first || !twice ? Side::Left : Side::Right);
            const Values other = references[set](printed.x[i], Side::Right);
            const double listed = printed.moment[set][i];
            peakMoment = std::max({peakMoment, std::abs(double{wanted.moment}), std::abs(double{other.moment})});
            worstMoment =
                std::max(worstMoment, std::min(std::abs(listed - wanted.moment), std::abs(listed - other.moment)));
            meanPressure += wanted.pressure / printed.sets;
        }
        peakPressure = std::max(peakPressure, std::abs(meanPressure));
        worstPressure = std::max(worstPressure, std::abs(printed.pressure[i] - meanPressure));
    }
    // The list rounds to 0.01 kNm; a beam that hardly bends is compared with a peak of at least 1 kNm.
    const double loads = loadsOf(model);
    double resultantImbalance = 0;
    for (int set = 0; set < printed.sets; ++set) {
        const double carried =
            printed.soil[set] + std::accumulate(printed.reaction[set].begin(), printed.reaction[set].end(), 0.0);
        resultantImbalance = std::max(resultantImbalance, std::abs(loads - carried) / std::abs(loads));
    }
    return {pulled, worstMoment / std::max(peakMoment, 1.0), worstPressure / std::max(peakPressure, 1.0),
            imbalanceOf(model, printed), resultantImbalance};
}

/// What a run found, for its summary.
struct Tally {
    int beams = 0, refused = 0, tipped = 0, tippedOnLayers = 0, onLayers = 0, beyondModuli = 0, twoSets = 0;
    Deviations onBedding, onVaryingBedding, withinModuli, beyond;

    void add(const Model& model, const Deviations& found) {
        Deviations& worst = model.usesSoilLayers() ? found.pulled <= pulledLimit ? withinModuli : beyond
                            : beddingVaries(model) ? onVaryingBedding
                                                   : onBedding;
        worst = {std::max(worst.pulled, found.pulled), std::max(worst.moment, found.moment),
                 std::max(worst.pressure, found.pressure), std::max(worst.imbalance, found.imbalance),
                 std::max(worst.resultantImbalance, found.resultantImbalance)};
        onLayers += model.usesSoilLayers() ? 1 : 0;
        twoSets += beddingSets(model) == 2 ? 1 : 0;
        beyondModuli += model.usesSoilLayers() && found.pulled > pulledLimit ? 1 : 0;
    }

    /// Up to this share of pulled soil a bedding modulus alone can follow the soil; beyond it the footings rest
    /// where they must.
    static constexpr double pulledLimit = 0.005;
};

TEST(LayeredSoilBeam, MatchesTheThickLayerOfAFineIntegration) {
    // 8 m, EI = 3e7 x 0.014 kNm2, 80 cm wide, 20 m of Es = 40000 kN/m2: min M = -609.9 kNm at fine sublayers.
    Section section = support::rectangle(80, 60);
    section.elasticity = 3e7f;
    section.inertia = 0.014f;
    Model model = BeamBuilder().part(8, section).force(7.9f, 900).force(2, 700).layers({{20, 40000}}).build();
    model.parts[0].shape = SectionShape::Stiffness;
    std::vector<float> stations;
    for (int i = 0; i <= 160; ++i)
        stations.push_back(0.05f * static_cast<float>(i));
    const support::LayeredSoilBeam reference(model, model.combinations.front().cases, 0, stations);
    double least = 0;
    for (const float x : stations)
        least = std::min(least, double{reference.at(x, Side::Right).moment});
    EXPECT_NEAR(least, -609.9, 0.01 * 609.9);
}

class RandomBeamsOnSoilTest : public BeamCalculationTest {
protected:
    /// How many beams: 300 and more for a full run, given in TESSORA_RANDOM_BEAMS, from the seed in
    /// TESSORA_RANDOM_FIRST or 0; TESSORA_RANDOM_SEED runs one. A full run takes strips of a 240th
    /// (TESSORA_SOIL_STRIPS=240): beside a steep pressure those of a 60th are out by up to 9 % themselves.
    static std::pair<unsigned, unsigned> seeds() {
        if (const char* one = std::getenv("TESSORA_RANDOM_SEED"))
            return {static_cast<unsigned>(std::atoi(one)), static_cast<unsigned>(std::atoi(one)) + 1};
        const char* count = std::getenv("TESSORA_RANDOM_BEAMS");
        const char* first = std::getenv("TESSORA_RANDOM_FIRST");
        const unsigned base = first ? static_cast<unsigned>(std::atoi(first)) : 0;
        return {base, base + (count ? static_cast<unsigned>(std::atoi(count)) : 40)};
    }

    /// Calculates and lists one random beam and compares it; a beam that tips over must be marked. On layers the
    /// independent solution's strips are at most the beam's length over `stripsPerLength`.
    void check(unsigned seed, Tally& tally, int stripsPerLength = support::defaultStripsPerLength(),
               Variety variety = Variety::Classic) {
        SCOPED_TRACE(seed);
        const Model model = RandomBeams(seed, variety).next();
        ++tally.beams;
        const Outcome outcome = Mivork(model);
        if (const Stop* stop = std::get_if<Stop>(&outcome)) {
            using enum Message;
            EXPECT_THAT((std::array{TooManyNodes, SettlementDiverges, SupportsShareNode, MomentOnHinge}),
                        testing::Contains(stop->message))
                << stop->firstText();
            ++tally.refused;
            return;
        }
        const PrintedList list = listOf(model);
        // A beam that tips over on soil without tension is listed with the warning, and no solution is right.
        if (std::get<Results>(outcome).combinations.front().upliftFailed) {
            EXPECT_TRUE(list.mentions("ACHTUNG: Die Abhebe-Iteration findet keine L"));
            ++tally.tipped;
            tally.tippedOnLayers += model.usesSoilLayers();
            return;
        }

        const Deviations found = deviationsOf(model, PrintedResults(list, beddingSets(model)), stripsPerLength);
        tally.add(model, found);
        EXPECT_LT(found.resultantImbalance, 0.005);
        if (!model.usesSoilLayers()) {
            EXPECT_LT(found.moment, 0.01);
            // Where the bedding varies, each segment of the calculation beds on the modulus at its middle, and a
            // row lists that modulus times the deflection: beside a steep change of the bedding its pressure is not
            // k w of the row, and the rows balance the loads to some per cent only, which the summary shows. Their
            // moments and the soil's resultant are held as on constant bedding.
            // With two sets the list gives the mean pressure; where the soil lifts that is no one deflection's.
            if (!beddingVaries(model) && (beddingSets(model) == 1 || !liftsOff(model))) {
                EXPECT_LT(found.imbalance, 0.005);
            }
        } else {
            EXPECT_LT(found.moment, 0.03) << "soil pulling where it settles: " << found.pulled;
        }
    }
};

TEST_F(RandomBeamsOnSoilTest, AgreeWithAnIndependentSolutionAndBalanceTheirLists) {
    Tally tally;
    for (auto [seed, end] = seeds(); seed < end; ++seed)
        check(seed, tally, support::defaultStripsPerLength(), Variety::Widened);
    const auto show = [](const char* name, const Deviations& worst) {
        std::printf("%s: worst moment %.4f, pressure %.4f, imbalance %.4f, with the soil's resultant %.4f\n", name,
                    worst.moment, worst.pressure, worst.imbalance, worst.resultantImbalance);
    };
    std::printf("%d beams, %d on layers, %d of them beyond bedding moduli, %d on two bedding sets; %d refused, %d "
                "tipped over, %d of them on layers\n",
                tally.beams, tally.onLayers, tally.beyondModuli, tally.twoSets, tally.refused, tally.tipped,
                tally.tippedOnLayers);
    show("on bedding", tally.onBedding);
    show("on varying bedding", tally.onVaryingBedding);
    show("on layers", tally.withinModuli);
    show("beyond moduli", tally.beyond);
}

TEST_F(RandomBeamsOnSoilTest, FollowTheSoilWhereItsPressureChangesSteeply) {
    // Forces at or near the free ends of overhangs beside a column, a pinned or a fixed support, the shortest of them
    // 30 cm long. Footings of a 30th of the length put the moments out by 6 to 16 %; the independent solution takes
    // strips of a 240th here, since at a 60th it is out by nearly as much itself. Two hinges 5 cm apart under a force
    // of 716 kN, the soil beyond them pulling: footings of a 90th beside them were out by 4.6 %. A 20 cm arm beyond a
    // hinge, turned up by a moment of 117 kNm, presses its end into the soil by more than 10,000 kN/m2, which the
    // list's field of eight prints with fewer decimals rather than as asterisks.
    Tally tally;
    for (const unsigned seed : {147u, 249u, 306u, 3405u, 3383u})
        check(seed, tally, 240);
    EXPECT_EQ(tally.onLayers, 5);
}

TEST_F(RandomBeamsOnSoilTest, KeepTheFootingsModuliWithinTheSoilsWhereSettlementOrPressurePassesZero) {
    // A free beam of 6.35 m under one force at 5.40 m on a soft third layer, whose left end rises: on footings of a
    // 90th beside the peaks, the footing where the settlement passes zero took a modulus of 6e6 kN/m3 and held the
    // beam against turning, 5.4 % of the peak moment. Beside a clamp, an arm that nothing loads settled with the soil
    // at a modulus of 0.001 kN/m3 and was listed without pressure, 3.5 %; and a beam of 16 m on six layers whose left
    // half rises, 3.4 %. On the finer footings that these beams now get the moduli stay tame, but a beam with many
    // supports and forces still gets those of a 90th.
    Tally tally;
    for (const unsigned seed : {2368u, 2448u, 1090u})
        check(seed, tally, 240);
    EXPECT_EQ(tally.onLayers, 3);
}

TEST_F(RandomBeamsOnSoilTest, CarryShortLineLoadsBesideASupportAsTheyStand) {
    // Lumped at nodes between the listed ones, these line loads put the moments out by 1.0 to 1.8 % of the peak. The
    // third beam hardly bends: its peak of 0.07 kNm is compared as 1 kNm, and the list rounds to 0.01.
    Tally tally;
    for (const unsigned seed : {1053u, 1304u, 2766u})
        check(seed, tally);
    EXPECT_EQ(tally.onLayers, 0);
    EXPECT_LT(tally.onBedding.moment, 0.006);
}

TEST_F(RandomBeamsOnSoilTest, BedAnArmBesideAHingeThatOnlyALineLoadLoads) {
    // An arm between a hinge and a free end that carries a line load alone is loaded, and stays on the soil.
    Tally tally;
    for (const unsigned seed : {554u, 1239u})
        check(seed, tally);
    EXPECT_EQ(tally.tipped, 0);
}

TEST_F(RandomBeamsOnSoilTest, SolveBeamAndSoilThatPullsTogetherWhereTheSettlementsWander) {
    // Beams of 6.2 and 14.6 m on seven and eight layers beside a pinned support, pulling at 2 and 5 % of the soil's
    // force: |p / s| wanders from cycle to cycle and never settles, and they were refused as diverging.
    Tally tally;
    for (const unsigned seed : {4243u, 7307u})
        check(seed, tally, 240);
    EXPECT_EQ(tally.refused, 0);
    EXPECT_EQ(tally.onLayers, 2);
}

TEST_F(RandomBeamsOnSoilTest, SettleTheirContactBesideASupportThatHoldsTheDeflection) {
    // Beside a pinned or fixed support, or where the supports carry nearly all of the loads, the deflection of a
    // segment is of the order of rounding, a millionth of a millimetre. Its sign, which changed from one solution to
    // the next, moved a border of contact to and fro within the segment for 50 solutions, and the beams were marked.
    Tally tally;
    for (const unsigned seed : {2437u, 2808u, 5207u, 6075u})
        check(seed, tally);
    EXPECT_EQ(tally.tipped, 0);
    EXPECT_EQ(tally.onLayers, 0);
}

TEST_F(RandomBeamsOnSoilTest, LiftOffAndTakeContactAgainWhereTheBeamPressesIntoTheSoil) {
    // Beams on given bedding whose contact ends inside a segment, and one whose lifted part has to press again.
    Tally tally;
    for (const unsigned seed : {103u, 195u})
        check(seed, tally);
    EXPECT_EQ(tally.tipped, 0);
    // Beside this beam's last hinge, 2.7 mm deep in the soil, an arm that nothing loads finds no rest on it.
    check(356, tally);
    EXPECT_EQ(tally.tipped, 1);
}

TEST_F(RandomBeamsOnSoilTest, MarkABeamThatStandsOnItsEdge) {
    // A free beam of 16.1 m under 355 kN at its very end and a line load over its last 5 cm: the resultant lies 2 mm
    // inside the edge, so a rigid footing would stand on 6 mm. The iteration came to rest on such a contact, which
    // pressed 19 m into the soil where the other end rose 8,000 km, and its list balanced no moment.
    Tally tally;
    check(12224, tally);
    EXPECT_EQ(tally.tipped, 1);
}

}
}

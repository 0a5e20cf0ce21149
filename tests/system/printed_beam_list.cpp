#include "system/printed_beam_list.h"

#include "base/format.h"
#include "base/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace printed {

using support::filled;
using support::PrintedChapter;
using support::PrintedList;
using support::PrintedTable;
using support::real;
using support::words;

namespace {

/// The number after the last "=" of a line.
double valueAfterEquals(std::string_view line) {
    return real(line.substr(line.rfind('=') + 1));
}

/// "V1     Pos. S1                LF 1 …", then the fetched reaction "… =    510.00", then
/// "Faktor    1.000        angesetzte Last          =    510.00".
void readTakenLoads(const PrintedChapter& loads, std::map<std::string, TakenLoad>& taken) {
    TakenLoad* current = nullptr;
    for (const std::string& line : loads.lines) {
        const std::vector<std::string> parts = words(line);
        if (parts.size() >= 5 && line[0] != ' ' && parts[1] == "Pos.") {
            current = &taken[parts[0]];
            current->source = parts[2];
            current->sourceLoadCase = static_cast<int>(real(parts[4]));
        } else if (current && line.find('=') != line.npos) {
            if (parts.size() > 1 && parts[0] == "Faktor") {
                current->factor = real(parts[1]);
                current->applied = valueAfterEquals(line);
                current = nullptr;
            } else {
                current->fetched = valueAfterEquals(line);
            }
        }
    }
}

/// " 1   0.000   9.000 Linie [kN/m]      24.50     24.50 S"; a bound value stands as its label, "V1".
std::vector<BeamLoad> readLoads(const PrintedChapter& chapter, const std::map<std::string, TakenLoad>& taken) {
    std::vector<BeamLoad> loads;
    for (const std::string& row : filled(chapter.tables.at(0).rows)) {
        const std::vector<std::string> parts = words(base::toUtf8(row));
        BeamLoad load;
        load.x = real(parts.at(1));
        std::size_t next = 2;
        if (parts.at(next) != "Kraft" && parts.at(next) != "Moment")
            load.endX = real(parts.at(next++));
        load.kind = parts.at(next) == "Kraft"    ? BeamLoad::Force
                    : parts.at(next) == "Moment" ? BeamLoad::Moment
                                                 : BeamLoad::Line;
        next += 2;
        const auto found = taken.find(parts.at(next));
        load.value = found != taken.end() ? found->second.applied : real(parts.at(next));
        if (load.kind == BeamLoad::Line)
            load.endValue = real(parts.at(++next));
        load.loadCase = parts.back().at(0);
        loads.push_back(load);
    }
    return loads;
}

}

BeamList::BeamList(const PrintedList& printed) : list(printed) {
    // The table of constant parts, then that of haunched ones, whose second row "R …" gives the right end.
    std::map<int, PrintedPart> byNumber;
    int last = 0;
    for (const PrintedTable& table : list.chapter("Balkenabschnitte").tables) {
        for (const std::string& row : filled(table.rows)) {
            const std::vector<std::string> values = words(row);
            const double width = real(values.back()) / 100;
            if (values.front() == "R") {
                byNumber.at(last).endWidth = width;
                continue;
            }
            last = std::stoi(values.front());
            byNumber[last] = {.length = real(values.at(1)), .startWidth = width, .endWidth = width};
        }
    }
    for (const auto& [number, part] : byNumber) {
        partEnds.push_back((partEnds.empty() ? 0 : partEnds.back()) + part.length);
        parts.push_back(part);
    }
    modulus = real(words(filled(list.chapter("Bettungsmodul").tables.at(0).rows).at(0)).back());
    const PrintedChapter& loadChapter = list.chapter("Belastung");
    readTakenLoads(loadChapter, taken);
    loads = readLoads(loadChapter, taken);
    for (const std::string& row : filled(list.chapter("Lastfallkombinationen").tables.at(0).rows)) {
        std::string cases;
        for (const std::string& part : words(row) | std::views::drop(1)) {
            if (part != "+" && part.size() == 1 && std::string_view("SV123").find(part[0]) != std::string_view::npos)
                cases += part;
            else if (part != "+")
                break;
        }
        combinations.push_back(cases);
    }
}

namespace {

struct ResultRow {
    double x, w, p, m, q;
};

struct Support {
    double x, force;
    bool hinge;
};

/// What the list prints for one combination.
struct CombinationList {
    double factor = 1;
    std::vector<ResultRow> rows;
    std::vector<ResultRow> extremes; ///< least and greatest w, p, M, Q
    std::vector<Support> supports;
    double soil = 0;
};

double factorOf(const PrintedTable& table) {
    for (const std::string& line : table.head) {
        const std::size_t at = line.find("Lastfaktor");
        if (at != line.npos)
            return real(words(line.substr(at)).at(1));
    }
    return 1;
}

CombinationList readCombination(const PrintedList& list, int number) {
    const std::string title = base::format("(A,1X,I2)", "Schnittgrößen und Sohlpressungen, Kombination", number);
    const PrintedChapter& results = list.chapter(title);
    CombinationList printed;
    printed.factor = factorOf(results.tables.at(0));
    results.tables.at(0).expectUnits({"[m]", "[cm]", "[kN/m²]", "[kNm]", "[kN]"});
    results.tables.at(1).expectUnits({"[m]", "[cm]", "[kN/m²]", "[kNm]", "[kN]"});
    for (const std::string& row : filled(results.tables.at(0).rows)) {
        using support::numberAt;
        printed.rows.push_back({numberAt(row, 1, 7), numberAt(row, 8, 18), numberAt(row, 19, 30), numberAt(row, 31, 42),
                                numberAt(row, 43, 54)});
    }
    for (const std::string& row : filled(results.tables.at(1).rows)) {
        using support::numberAt;
        printed.extremes.push_back({numberAt(row, 1, 7), numberAt(row, 24, 30), numberAt(row, 31, 42),
                                    numberAt(row, 43, 54), numberAt(row, 55, 66)});
    }
    const std::string reactionsTitle = base::format("(A,1X,I2)", "Auflagerkräfte (Druck positiv), Kombination", number);
    if (std::ranges::count(list.headings(), reactionsTitle) == 0)
        return printed;
    const PrintedTable& reactions = list.chapter(reactionsTitle).tables.at(0);
    reactions.expectUnits({"[m]", "[kN]"});
    const std::vector<std::string> rows = filled(reactions.rows);
    for (const std::string& row : rows) {
        if (row.find("Boden, Resultierende") != row.npos)
            printed.soil = support::numberAt(row, 36, 45);
        else
            printed.supports.push_back(
                {support::numberAt(row, 25, 31), support::numberAt(row, 36, 45), row.find("Gelenk") != row.npos});
    }
    EXPECT_THAT(rows.back(), testing::HasSubstr("Boden, Resultierende")) << reactionsTitle;
    return printed;
}

/// A haunch's bedded width runs linearly from its start to its end.
double widthAt(const BeamList& beam, double x) {
    const std::size_t number = std::min<std::size_t>(std::ranges::upper_bound(beam.partEnds, x) - beam.partEnds.begin(),
                                                     beam.parts.size() - 1);
    const PrintedPart& part = beam.parts.at(number);
    const double share = std::clamp((x - (beam.partEnds[number] - part.length)) / part.length, 0.0, 1.0);
    return part.startWidth + (part.endWidth - part.startWidth) * share;
}

enum class Side { Left, Right };

/// One row for each x: where the list doubles a row, the one that holds on the given side.
std::vector<ResultRow> oneRowEach(const std::vector<ResultRow>& rows, Side side) {
    std::vector<ResultRow> each;
    for (const ResultRow& row : rows) {
        if (each.empty() || row.x > each.back().x)
            each.push_back(row);
        else if (side == Side::Right)
            each.back() = row;
    }
    return each;
}

/// The pressure between two listed rows: along the cubic through the four rows from `first` where it is smooth there,
/// else straight from `a` to `b`.
struct PressureCurve {
    const std::vector<ResultRow>& rows;
    std::size_t first;
    bool smooth;

    double at(double x, const ResultRow& a, const ResultRow& b) const {
        if (!smooth)
            return a.p + (b.p - a.p) * (x - a.x) / (b.x - a.x);
        double sum = 0;
        for (std::size_t j = first; j < first + 4; ++j) {
            double basis = 1;
            for (std::size_t k = first; k < first + 4; ++k) {
                if (k != j)
                    basis *= (x - rows[k].x) / (rows[j].x - rows[k].x);
            }
            sum += basis * rows[j].p;
        }
        return sum;
    }
};

/// The curve of the pressure between rows i and i + 1: smooth where four rows around them all bear and no hinge
/// stands among them.
PressureCurve curveBetween(const std::vector<ResultRow>& distinct, std::size_t i, const std::vector<double>& hinges) {
    const std::size_t count = distinct.size();
    const std::size_t first = std::min(i == 0 ? 0 : i - 1, count < 4 ? 0 : count - 4);
    const std::size_t last = std::min(count, first + 4);
    const bool smooth =
        last - first == 4 &&
        std::all_of(distinct.begin() + first, distinct.begin() + last,
                    [](const ResultRow& row) { return row.p != 0; }) &&
        std::ranges::none_of(hinges, [&](double x) { return x > distinct[first].x && x < distinct[last - 1].x; });
    return {distinct, first, smooth};
}

/// Where one of two rows bears and the other has lifted, the lifted one moves to the border of contact, where the
/// deflection passes zero. The pressed row's deflection is p / ks, which the list's 0.01 cm round away beside it.
void moveToContactBorder(const BeamList& beam, ResultRow& a, ResultRow& b) {
    if ((a.p == 0) == (b.p == 0))
        return;
    const double wa = a.p == 0 ? a.w : 100 * a.p / beam.modulus;
    const double wb = b.p == 0 ? b.w : 100 * b.p / beam.modulus;
    if (wa * wb < 0) {
        const double edge = a.x + (b.x - a.x) * wa / (wa - wb);
        (a.p == 0 ? a : b) = {.x = edge, .w = 0, .p = 0, .m = 0, .q = 0};
    }
}

/// The integrals of p b and of p b x over the listed rows. On a bedding modulus p = ks w is smooth where the beam
/// bears: between two rows it follows the cubic through them and their neighbours. Where the beam lifts between two
/// rows it falls linearly to the place where the deflection passes zero; next to a hinge it runs linearly.
std::pair<double, double> soilOf(const BeamList& beam, const std::vector<ResultRow>& rows,
                                 const std::vector<double>& hinges) {
    const std::vector<ResultRow> distinct = oneRowEach(rows, Side::Left);
    // The segment right of a doubled row starts from its second row: a pressure that jumps there (at a hinge) acts on
    // its own side only.
    const std::vector<ResultRow> rightOf = oneRowEach(rows, Side::Right);
    constexpr std::array<std::pair<double, double>, 3> gauss{
        {{0.1127016653792583, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346207417, 5.0 / 18}}};
    double force = 0, moment = 0;
    for (std::size_t i = 0; i + 1 < distinct.size(); ++i) {
        ResultRow a = rightOf[i], b = distinct[i + 1];
        const PressureCurve curve = curveBetween(distinct, i, hinges);
        moveToContactBorder(beam, a, b);
        const double h = b.x - a.x;
        for (const auto& [t, weight] : gauss) {
            const double x = a.x + t * h;
            force += weight * h * widthAt(beam, x) * curve.at(x, a, b);
            moment += weight * h * widthAt(beam, x) * curve.at(x, a, b) * x;
        }
    }
    return {force, moment};
}

/// The forces and moments of a combination's loads, and a scale of their size.
struct LoadSums {
    double force = 0, moment = 0, forceScale = 0, momentScale = 0;
};

LoadSums sumsOf(const BeamList& beam, const std::string& cases, double factor) {
    LoadSums sums;
    const double length = beam.partEnds.back();
    for (const BeamLoad& load : beam.loads) {
        if (cases.find(load.loadCase) == std::string::npos)
            continue;
        double force = 0, moment = 0;
        switch (load.kind) {
        case BeamLoad::Force: force = load.value, moment = load.value * load.x; break;
        case BeamLoad::Moment: moment = load.value; break;
        case BeamLoad::Line: {
            const double h = load.endX - load.x;
            force = h * (load.value + load.endValue) / 2;
            moment = h * (load.value * (2 * load.x + load.endX) + load.endValue * (load.x + 2 * load.endX)) / 6;
        }
        }
        sums.force += factor * force;
        sums.moment += factor * moment;
        sums.forceScale += factor * std::abs(force);
        sums.momentScale += factor * (load.kind == BeamLoad::Moment ? std::abs(moment) : std::abs(force) * length / 2);
    }
    return sums;
}

void checkBalance(const BeamList& beam, const CombinationList& printed, const std::string& cases) {
    const LoadSums loads = sumsOf(beam, cases, printed.factor);
    std::vector<double> hinges;
    for (const Support& support : printed.supports) {
        if (support.hinge)
            hinges.push_back(support.x);
    }
    const auto [soilForce, soilMoment] = soilOf(beam, printed.rows, hinges);
    double force = printed.soil, moment = soilMoment;
    for (const Support& support : printed.supports) {
        force += support.force;
        moment += support.force * support.x;
    }
    // The list rounds each reaction to 0.01 kN.
    const double rounding = 0.01 * static_cast<double>(printed.supports.size() + 1);
    EXPECT_NEAR(force, loads.force, 0.005 * loads.forceScale + rounding) << "vertical forces";
    EXPECT_NEAR(moment, loads.moment, 0.005 * loads.momentScale + rounding * beam.partEnds.back())
        << "moments about the left end";
}

/// At every force, moment and support: the shear jumps by the reaction less the force, the moment by the load
/// moment; where neither jumps by more than the list's 0.5 the two sides stand in one row.
void checkJumps(const BeamList& beam, const CombinationList& printed, const std::string& cases) {
    std::map<double, std::pair<double, double>> jumps; // x: shear, moment
    for (const BeamLoad& load : beam.loads) {
        if (cases.find(load.loadCase) == std::string::npos || load.kind == BeamLoad::Line)
            continue;
        auto& [shear, moment] = jumps[load.x];
        if (load.kind == BeamLoad::Force)
            shear -= printed.factor * load.value;
        else
            moment += printed.factor * load.value;
    }
    for (const Support& support : printed.supports)
        jumps[support.x].first += support.force;

    const double length = beam.partEnds.back();
    for (const auto& [x, jump] : jumps) {
        SCOPED_TRACE(testing::Message() << "at x = " << x);
        std::vector<ResultRow> at;
        std::ranges::copy_if(printed.rows, std::back_inserter(at),
                             [x](const ResultRow& row) { return std::abs(row.x - x) < 0.0005; });
        ASSERT_FALSE(at.empty()) << "no row";
        const auto& [shear, moment] = jump;
        const double tolerance = 0.02 + 0.001 * std::abs(shear);
        if (x < 0.0005) {
            EXPECT_NEAR(at.front().q, shear, tolerance);
        } else if (x > length - 0.0005) {
            EXPECT_NEAR(-at.back().q, shear, tolerance);
        } else if (at.size() == 2) {
            EXPECT_NEAR(at[1].q - at[0].q, shear, tolerance) << "shear";
            EXPECT_NEAR(at[1].m - at[0].m, moment, 0.02 + 0.001 * std::abs(moment)) << "moment";
        } else {
            EXPECT_EQ(at.size(), 1u);
            EXPECT_LE(std::abs(shear), 0.5 + tolerance) << "one row for a jump of the shear";
            EXPECT_LE(std::abs(moment), 0.52) << "one row for a jump of the moment";
        }
    }
}

void checkEndsAndHinges(const BeamList& beam, const CombinationList& printed) {
    const double length = beam.partEnds.back();
    EXPECT_NEAR(printed.rows.front().m, 0, 0.005) << "free end at 0";
    EXPECT_NEAR(printed.rows.back().m, 0, 0.005) << "free end at " << length;
    const auto supported = [&](double x) {
        return std::ranges::any_of(printed.supports, [x](const Support& s) { return std::abs(s.x - x) < 0.0005; });
    };
    if (!supported(0)) {
        EXPECT_NEAR(printed.rows.front().q, 0, 0.005) << "shear at the free end 0";
    }
    if (!supported(length)) {
        EXPECT_NEAR(printed.rows.back().q, 0, 0.005) << "shear at the free end " << length;
    }
    for (const Support& hinge : printed.supports) {
        for (const ResultRow& row : printed.rows) {
            if (hinge.hinge && std::abs(row.x - hinge.x) < 0.0005) {
                EXPECT_NEAR(row.m, 0, 0.005) << "at the hinge " << hinge.x;
            }
        }
    }
}

/// p = ks w, with w in cm; without tension no pressure where the beam lifts.
void checkBedding(const BeamList& beam, const CombinationList& printed, bool soilTakesTension) {
    for (const ResultRow& row : printed.rows) {
        const double expected = soilTakesTension || row.w > 0 ? beam.modulus * row.w / 100 : 0;
        EXPECT_NEAR(row.p, expected, beam.modulus * 0.005 / 100 + 0.011) << "at x = " << row.x;
    }
}

void checkExtremes(const CombinationList& printed) {
    ASSERT_EQ(printed.extremes.size(), 8u);
    constexpr std::array quantities{&ResultRow::w, &ResultRow::p, &ResultRow::m, &ResultRow::q};
    constexpr std::array names{"w", "p", "M", "Q"};
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        const auto value = quantities[i];
        const ResultRow& least = printed.extremes[2 * i];
        const ResultRow& greatest = printed.extremes[2 * i + 1];
        for (const ResultRow& row : printed.rows) {
            EXPECT_LE(least.*value, row.*value) << "least " << names[i] << " above the row at " << row.x;
            EXPECT_GE(greatest.*value, row.*value) << "greatest " << names[i] << " below the row at " << row.x;
        }
        for (const ResultRow& extreme : {least, greatest}) {
            // Rows whose sides differ by less than 0.5 kNm or kN stand as one.
            const auto matches = [&](const ResultRow& row) {
                return std::abs(row.x - extreme.x) < 0.0005 && std::abs(row.w - extreme.w) < 0.011 &&
                       std::abs(row.p - extreme.p) < 0.011 + 0.0002 * std::abs(row.p) &&
                       std::abs(row.m - extreme.m) < 0.51 && std::abs(row.q - extreme.q) < 0.51;
            };
            const bool listed = std::ranges::any_of(
                printed.rows, [&](const ResultRow& r) { return std::abs(r.x - extreme.x) < 0.0005; });
            if (listed) {
                EXPECT_TRUE(std::ranges::any_of(printed.rows, matches))
                    << "the extreme of " << names[i] << " at " << extreme.x << " is not its row";
            }
        }
    }
}

}

void checkBeamList(const BeamList& beam, bool soilTakesTension) {
    for (int number = 1; number <= static_cast<int>(beam.combinations.size()); ++number) {
        SCOPED_TRACE(testing::Message() << "combination " << number);
        // The list says that such a combination's results do not hold.
        if (beam.list.mentions(
                base::format("(A,I2)", "ACHTUNG: Die Abhebe-Iteration findet keine Lösung in Kombination", number)))
            continue;
        const CombinationList printed = readCombination(beam.list, number);
        ASSERT_GT(printed.rows.size(), 2u);
        const std::string& cases = beam.combinations[number - 1];
        checkBalance(beam, printed, cases);
        checkJumps(beam, printed, cases);
        checkEndsAndHinges(beam, printed);
        checkBedding(beam, printed, soilTakesTension);
        checkExtremes(printed);
    }
}

}

#include "support/layered_soil_beam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace support {

using namespace beam;

namespace {

/// The places where the beam may kink or its pressure jump: its ends, its parts' borders, supports and loads.
std::vector<double> fixedEdges(const Model& model) {
    std::vector<double> edges{0, model.length()};
    for (int number = 1; number < std::ssize(model.parts); ++number)
        edges.push_back(model.partStart(number + 1));
    for (const Support& support : model.supports)
        edges.push_back(support.x);
    for (const Load& load : model.loads)
        edges.insert(edges.end(), {load.x, load.kind == LoadKind::Line ? load.endX : load.x});
    std::ranges::sort(edges);
    const auto [first, last] = std::ranges::unique(edges, [](double a, double b) { return b - a < 0.001; });
    edges.erase(first, last);
    return edges;
}

/// Strips of at most the length over `perLength`, and at least two between any two fixed edges.
std::vector<double> stripEdges(const Model& model, int perLength) {
    const std::vector<double> fixed = fixedEdges(model);
    const double longest = model.length() / perLength;
    std::vector<double> edges{0};
    for (std::size_t i = 1; i < fixed.size(); ++i) {
        const double gap = fixed[i] - fixed[i - 1];
        const int pieces = std::max(2, static_cast<int>(std::ceil(gap / longest)));
        for (int piece = 1; piece <= pieces; ++piece)
            edges.push_back(fixed[i - 1] + gap * piece / pieces);
    }
    return edges;
}

/// σz / p below the corner (x, y) of a loaded rectangle whose other corner lies above the point, with the signs of x
/// and y: (atan(ab / (zR)) + abz / R (1 / (a² + z²) + 1 / (b² + z²))) / 2π.
double cornerStress(double x, double y, double z) {
    const double a = std::abs(x), b = std::abs(y);
    if (a == 0 || b == 0)
        return 0;
    const double r = std::sqrt(a * a + b * b + z * z);
    const double stress = (std::atan(a * b / (z * r)) + a * b * z / r * (1 / (a * a + z * z) + 1 / (b * b + z * z))) /
                          (2 * std::numbers::pi);
    return (x < 0) == (y < 0) ? stress : -stress;
}

/// Gauss points on 0..1 with their weights.
constexpr std::array<std::array<double, 2>, 4> gauss{{{0.0694318442029737, 0.1739274225687269},
                                                      {0.3300094782075719, 0.3260725774312731},
                                                      {0.6699905217924281, 0.3260725774312731},
                                                      {0.9305681557970263, 0.1739274225687269}}};

/// Depths at which the stress is taken, with the weights of the layer's compression: intervals that grow by half
/// from 1 cm, cut at every layer's bottom.
struct DepthPoint {
    double depth;
    double weight; ///< m / (kN/m2)
};

std::vector<DepthPoint> depthRule(const std::vector<double>& bottoms, const std::vector<double>& moduli) {
    std::vector<DepthPoint> points;
    double top = 0;
    for (std::size_t layer = 0; layer < bottoms.size(); ++layer) {
        const double bottom = bottoms[layer];
        for (double from = top, step = 0.01; from < bottom - 1e-9;) {
            const double to = std::min(bottom, std::max(from + step, 1.5 * from));
            for (const auto& [t, weight] : gauss)
                points.push_back({from + t * (to - from), weight * (to - from) / moduli[layer]});
            from = to;
        }
        top = std::max(top, bottom);
    }
    return points;
}

double between(double first, double second, double start, double end, double x) {
    return end == start ? first : first + (second - first) * (x - start) / (end - start);
}

}

/// Strips of the beam on the layered half-space.
class Strips {
public:
    Strips(const Model& model, int set, int perLength) : count_(0), edges_(stripEdges(model, perLength)) {
        count_ = static_cast<int>(edges_.size()) - 1;
        for (int i = 0; i < count_; ++i)
            widths_.push_back(widthAt(model, centre(i)));
        flexibility_.assign(count_ * count_, 0);
        for (int i = 0; i < count_; ++i) {
            const std::vector<DepthPoint> rule = depthRule(bottomsAt(model, centre(i)), moduliOf(model, set));
            for (int j = 0; j < count_; ++j)
                flexibility_[i * count_ + j] = settlement(i, j, rule);
        }
    }

    int count() const { return count_; }
    double edge(int i) const { return edges_[i]; }
    double centre(int i) const { return (edges_[i] + edges_[i + 1]) / 2; }

    double flexibility(int i, int j) const { return flexibility_[i * count_ + j]; }

    /// The settlement of strip i under these pressures, m.
    double settlementOf(int i, const std::vector<double>& pressures) const {
        double sum = 0;
        for (int j = 0; j < count_; ++j)
            sum += flexibility_[i * count_ + j] * pressures[j];
        return sum;
    }

    /// The settlements under these pressures, m.
    std::vector<double> settlements(const std::vector<double>& pressures) const {
        std::vector<double> found(count_);
        for (int i = 0; i < count_; ++i) {
            for (int j = 0; j < count_; ++j)
                found[i] += flexibility_[i * count_ + j] * pressures[j];
        }
        return found;
    }

private:
    static std::vector<double> bottomsAt(const Model& model, double x) {
        std::size_t right = 1;
        while (right + 1 < model.profiles.size() && x > model.profiles[right].x)
            ++right;
        const Profile &before = model.profiles[right - 1], &after = model.profiles[right];
        std::vector<double> bottoms;
        for (std::size_t layer = 0; layer < model.layers.size(); ++layer)
            bottoms.push_back(between(before.layerDepth[layer], after.layerDepth[layer], before.x, after.x, x));
        return bottoms;
    }

    static std::vector<double> moduliOf(const Model& model, int set) {
        std::vector<double> moduli;
        for (const SoilLayer& layer : model.layers)
            moduli.push_back(layer.modulus[set]);
        return moduli;
    }

    /// Below the line at 0.37 of the width from the axis of strip i, where a rigid strip settles as it does on
    /// average; per unit pressure on strip j.
    double settlement(int i, int j, const std::vector<DepthPoint>& rule) const {
        const double x1 = edges_[j] - centre(i), x2 = edges_[j + 1] - centre(i);
        const double y = 0.37 * widths_[i];
        const double y1 = -widths_[j] / 2 - y, y2 = widths_[j] / 2 - y;
        double sum = 0;
        for (const auto& [depth, weight] : rule) {
            const double stress = cornerStress(x2, y2, depth) - cornerStress(x1, y2, depth) -
                                  cornerStress(x2, y1, depth) + cornerStress(x1, y1, depth);
            sum += weight * stress;
        }
        return sum;
    }

    int count_;
    std::vector<double> edges_;
    std::vector<double> widths_;
    std::vector<double> flexibility_;
};

namespace {

/// The model bedded on the strips with these moduli.
Model bedded(Model model, const Strips& strips, const std::vector<double>& moduli, int set) {
    model.beddingMethod = BeddingMethod::Modulus;
    model.upliftMode = UpliftMode::AllowTension;
    model.profiles.clear();
    for (int i = 0; i <= strips.count(); ++i) {
        Profile& profile = model.profiles.emplace_back();
        profile.x = static_cast<float>(strips.edge(i));
        profile.modulusLeft[set] = static_cast<float>(moduli[std::max(i - 1, 0)]);
        profile.modulusRight[set] = static_cast<float>(moduli[std::min(i, strips.count() - 1)]);
    }
    return model;
}

}

int defaultStripsPerLength() {
    const char* given = std::getenv("TESSORA_SOIL_STRIPS");
    const int count = given ? std::atoi(given) : 0;
    return count > 0 ? count : 60;
}

double widthAt(const Model& model, double x) {
    double start = 0;
    for (int number = 1; number <= std::ssize(model.parts); ++number) {
        const Part& part = model.part(number);
        if (x <= start + part.length || number == std::ssize(model.parts)) {
            if (!part.isHaunched())
                return part.section.beddedWidth / 100.0;
            const Haunch& haunch = *model.haunchOf(number);
            return between(haunch.start.beddedWidth, haunch.end.beddedWidth, 0, part.length, x - start) / 100;
        }
        start += part.length;
    }
    return 0;
}

Model withColumnsAsSprings(Model model) {
    for (const Column& column : model.columns) {
        Support& support = model.supports.at(column.supportNumber - 1);
        support.verticalSpring = column.elasticity * column.area / column.length;
        if (column.farEnd != ColumnEnd::Unset)
            support.rotationalSpring =
                (column.farEnd == ColumnEnd::Hinged ? 3 : 4) * column.elasticity * column.inertia / column.length;
        support.type = SupportType::Springs;
    }
    model.columns.clear();
    return model;
}

namespace {

/// Gauss elimination with the greatest pivot of each column.
std::vector<double> solved(std::vector<std::vector<double>> rows, std::vector<double> right) {
    const std::size_t size = right.size();
    for (std::size_t pivot = 0; pivot < size; ++pivot) {
        std::size_t best = pivot;
        for (std::size_t row = pivot + 1; row < size; ++row)
            best = std::abs(rows[row][pivot]) > std::abs(rows[best][pivot]) ? row : best;
        std::swap(rows[pivot], rows[best]);
        std::swap(right[pivot], right[best]);
        for (std::size_t row = pivot + 1; row < size; ++row) {
            const double factor = rows[row][pivot] / rows[pivot][pivot];
            for (std::size_t column = pivot; column < size; ++column)
                rows[row][column] -= factor * rows[pivot][column];
            right[row] -= factor * right[pivot];
        }
    }
    std::vector<double> found(size);
    for (std::size_t row = size; row-- > 0;) {
        double sum = right[row];
        for (std::size_t column = row + 1; column < size; ++column)
            sum -= rows[row][column] * found[column];
        found[row] = sum / rows[row][row];
    }
    return found;
}

/// A uniform pressure on one strip, downwards, as a line load of the beam; kN/m2.
Load stripLoad(const Strips& strips, int strip, double pressure, const Model& model, LoadCase loadCase) {
    const double load = pressure * widthAt(model, strips.centre(strip));
    return {LoadKind::Line,
            loadCase,
            static_cast<float>(strips.edge(strip)),
            static_cast<float>(strips.edge(strip + 1)),
            static_cast<float>(load),
            static_cast<float>(load)};
}

/// The pressures r on the strips that make the deflections of the beam on springs k0 the settlements:
/// (C - k0 C G + G) r = w0 - k0 C w0, with the column j of G the deflections under a unit pressure on strip j.
std::vector<double> pressureCorrections(const Strips& strips, double k0, const std::vector<double>& w0,
                                        const std::vector<std::vector<double>>& unitByStrip) {
    const int count = strips.count();
    std::vector<std::vector<double>> rows(count, std::vector<double>(count));
    std::vector<double> right(count);
    const std::vector<double> settledW0 = strips.settlements(w0);
    for (int i = 0; i < count; ++i) {
        right[i] = w0[i] - k0 * settledW0[i];
        for (int j = 0; j < count; ++j)
            rows[i][j] = strips.flexibility(i, j) + unitByStrip[j][i] - k0 * strips.settlementOf(i, unitByStrip[j]);
    }
    return solved(rows, right);
}

}

LayeredSoilBeam::LayeredSoilBeam(const Model& input, LoadCaseSet cases, int set, const std::vector<float>& stations,
                                 int stripsPerLength)
    : strips_(std::make_shared<Strips>(withColumnsAsSprings(input), set, stripsPerLength)) {
    // The soil's pressure is k0 w + r: springs of one modulus k0 everywhere, and on each strip a pressure r that
    // makes the strips' deflections the settlements, w = C p. With G the deflections of the beam on the springs
    // under a unit pressure on each strip and w0 those under the loads, w = w0 - G r, and so
    //     (C - k0 C G + G) r = w0 - k0 C w0.
    const Model model = withColumnsAsSprings(input);
    const Strips& strips = *strips_;
    const int count = strips.count();
    std::vector<float> all = stations;
    for (int i = 0; i < count; ++i)
        all.push_back(static_cast<float>(strips.centre(i)));
    const std::vector<double> unitSettlements = strips.settlements(std::vector<double>(count, 1.0));
    springs_ = count / std::accumulate(unitSettlements.begin(), unitSettlements.end(), 0.0);
    const Model onSprings = bedded(model, strips, std::vector<double>(count, springs_), set);
    const LoadCase loadCase = *std::ranges::find_if(allLoadCases, [&](LoadCase each) { return cases.contains(each); });

    const auto deflections = [&](const Model& loaded) {
        const FiniteElementBeam beam(loaded, cases, set, all);
        std::vector<double> found;
        for (int i = 0; i < count; ++i)
            found.push_back(beam.at(strips.centre(i), Side::Right).deflection);
        return found;
    };
    // G by columns: the deflections under a unit pressure on strip j.
    std::vector<std::vector<double>> unitByStrip;
    for (int j = 0; j < count; ++j) {
        Model loaded = onSprings;
        loaded.loads = {stripLoad(strips, j, 1, model, loadCase)};
        unitByStrip.push_back(deflections(loaded));
    }
    extra_ = pressureCorrections(strips, springs_, deflections(onSprings), unitByStrip);

    Model loaded = onSprings;
    for (int j = 0; j < count; ++j)
        loaded.loads.push_back(stripLoad(strips, j, -extra_[j], model, loadCase));
    beam_.emplace(loaded, cases, set, all);

    double pulled = 0, total = 0;
    for (int j = 0; j < count; ++j) {
        const Values values = at(strips.centre(j), Side::Right);
        const double force =
            std::abs(values.pressure) * widthAt(model, strips.centre(j)) * (strips.edge(j + 1) - strips.edge(j));
        total += force;
        pulled += values.pressure * values.deflection < 0 ? force : 0;
    }
    pulledShare_ = total > 0 ? pulled / total : 0;
}

Values LayeredSoilBeam::at(double x, Side side) const {
    Values values = beam_->at(x, side);
    const Strips& strips = *strips_;
    int strip = 0;
    while (strip + 1 < strips.count() &&
           (side == Side::Right ? x >= strips.edge(strip + 1) : x > strips.edge(strip + 1)))
        ++strip;
    values.pressure = static_cast<float>(springs_ * values.deflection + extra_[strip]);
    return values;
}

}

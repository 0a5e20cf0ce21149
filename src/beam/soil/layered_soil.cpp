#include "beam/soil/layered_soil.h"

#include <algorithm>

namespace beam {

namespace {

/// The characteristic points of a footing.
std::array<PlanPoint, 2> Sezber(const Footing& footing) {
    const auto pointAt = [&](float fraction) {
        return PlanPoint{footing.start + fraction * footing.length, fraction * footing.width - footing.width / 2};
    };
    return {pointAt(0.13f), pointAt(0.87f)};
}

}

LayeredSoil::LayeredSoil(const Model& model, std::span<const Footing> footings, const Progress& progress)
    : layers_(model.layers) {
    for (const Footing& footing : footings) {
        progress(Counter::SoilSegment, static_cast<int>(columns_.size()) + 1);
        const auto [first, second] = Sezber(footing);
        columns_.push_back({Inisez(model, footings, first), Inisez(model, footings, second)});
    }
}

int LayeredSoil::setCount() const {
    const auto differs = [](const SoilLayer& layer) { return layer.modulus[0] != layer.modulus[1]; };
    return std::ranges::any_of(layers_, differs) ? 2 : 1;
}

std::vector<float> LayeredSoil::Setzen(std::span<const float> pressures, int set) const {
    std::vector<float> settlements;
    settlements.reserve(columns_.size());
    for (const auto& pair : columns_) {
        float sum = 0;
        for (const SoilColumn& column : pair)
            sum += Sezsez(layers_, set, column.sublayers, column.ownWeight, Lassez(column, pressures));
        settlements.push_back(sum / 2);
    }
    return settlements;
}

/// Prepares the soil below one point.
LayeredSoil::SoilColumn LayeredSoil::Inisez(const Model& model, std::span<const Footing> footings, PlanPoint point) {
    SoilColumn column{.sublayers = Strsez(Schsez(model, point.x))};
    column.ownWeight = Spasez(model.layers, column.sublayers);
    column.perUnitPressure.reserve(footings.size());
    for (const Footing& footing : footings)
        column.perUnitPressure.push_back(Steinb(footing, point, column.sublayers));
    return column;
}

/// The stresses below one point from the pressures on all footings.
Stresses LayeredSoil::Lassez(const SoilColumn& column, std::span<const float> pressures) {
    Stresses sum{};
    for (std::size_t footing = 0; footing < pressures.size(); ++footing) {
        const Stresses& unit = column.perUnitPressure[footing];
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += pressures[footing] * unit[i];
    }
    return sum;
}

}

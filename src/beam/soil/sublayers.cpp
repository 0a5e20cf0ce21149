/*
 * Cuts the soil below a point into sublayers and sums their compression. The depths found at x
 * feed the cutting, and the sublayers it returns fix the index under which the two stress arrays
 * are read, so the same list must serve the weight stresses, the load stresses and the settlement.
 */
#include "beam/soil/sublayers.h"

#include "beam/model/interpolation.h"
#include "beam/model/stop.h"

#include <cmath>
#include <iterator>

namespace beam {

namespace {

constexpr int regularSublayers = 20;

/// A layer thinner than this is absent, m.
constexpr float leastThickness = 0.0001f;

/// The compression of one sublayer, m.
float Spaaen(const Sublayer& sublayer, float modulus, float stressBefore, float stressAfter) {
    return sublayer.thickness() * (stressAfter / modulus - stressBefore / modulus);
}

}

std::vector<float> Schsez(const Model& model, float x) {
    // A point on a shared profile takes the left pair. Fewer than two profiles leave no pair, so
    // the search ends in the exception.
    for (std::size_t i = 1; i < model.profiles.size(); ++i) {
        const Profile& left = model.profiles[i - 1];
        const Profile& right = model.profiles[i];
        if (x < left.x || x > right.x)
            continue;

        std::vector<float> depths;
        for (std::size_t layer = 0; layer < model.layers.size(); ++layer)
            depths.push_back(Linint(left.layerDepth[layer], right.layerDepth[layer], left.x, right.x, x));
        return depths;
    }
    throw Stop{Message::OutsideSoilProfiles};
}

std::vector<Sublayer> Strsez(const std::vector<float>& layerDepths) {
    // The list must not be empty, since the last depth sets the step.
    const float step = layerDepths.back() / regularSublayers;
    std::vector<Sublayer> sublayers;
    float top = 0;
    for (int layer = 0; layer < std::ssize(layerDepths);) {
        // The limit is the fixed length of the stress arrays, which are indexed by sublayer.
        if (sublayers.size() == maxSublayers)
            throw Stop{Message::TooManySublayers};

        // With bottoms at 1.1 and 5 the step is 0.25: the fifth sublayer runs from 1.0 to 1.1
        // only, and the next starts at 1.1.
        const bool endsLayer = top <= layerDepths[layer] && layerDepths[layer] <= top + step;
        const float bottom = endsLayer ? layerDepths[layer] : top + step;
        sublayers.push_back({top, bottom, layer});
        top = bottom;

        if (endsLayer) {
            // Layers whose bottom nearly repeats the one before get no sublayer; bottoms 2, 2, 5
            // go from layer 0 straight to layer 2.
            do
                ++layer;
            while (layer < std::ssize(layerDepths) &&
                   std::abs(layerDepths[layer] - layerDepths[layer - 1]) < leastThickness);
        }
    }
    return sublayers;
}

Stresses Spasez(const std::vector<SoilLayer>& layers, const std::vector<Sublayer>& sublayers) {
    Stresses stresses{};
    float atTop = 0;
    for (std::size_t i = 0; i < sublayers.size(); ++i) {
        // Half the weight leads to the middle, the other half to the next top.
        const float halfWeight = sublayers[i].thickness() * layers[sublayers[i].layer].unitWeight / 2;
        stresses[i] = atTop + halfWeight;
        atTop = stresses[i] + halfWeight;
    }
    return stresses;
}

float Sezsez(const std::vector<SoilLayer>& layers, int set, const std::vector<Sublayer>& sublayers,
             const Stresses& ownWeight, const Stresses& fromLoads) {
    float settlement = 0;
    for (std::size_t i = 0; i < sublayers.size(); ++i) {
        const float modulus = layers[sublayers[i].layer].modulus[set];
        settlement += Spaaen(sublayers[i], modulus, ownWeight[i], ownWeight[i] + fromLoads[i]);
    }
    return settlement;
}

}

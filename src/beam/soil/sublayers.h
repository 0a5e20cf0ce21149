#pragma once

// The soil below one point, cut into thin sublayers, and how they are compressed.

#include "beam/model/model.h"

#include <array>
#include <vector>

namespace beam {

inline constexpr int maxSublayers = 25;

/// A vertical stress in the middle of each sublayer, kN/m2.
using Stresses = std::array<float, maxSublayers>;

struct Sublayer {
    float top = 0; ///< depth below the beam, m
    float bottom = 0;
    int layer = 0; ///< index of the soil layer that it belongs to

    float thickness() const { return bottom - top; }
    float middle() const { return bottom - thickness() / 2; }
};

/// The depths of the layers' bottoms at `x`. Throws `Stop` outside the soil profiles.
std::vector<float> Schsez(const Model& model, float x);

/// Cuts the layers into sublayers of a twentieth of the whole depth; a layer's bottom cuts a sublayer short.
/// Throws `Stop` when that makes more than `maxSublayers`.
std::vector<Sublayer> Strsez(const std::vector<float>& layerDepths);

/// The stresses from the soil's own weight.
Stresses Spasez(const std::vector<SoilLayer>& layers, const std::vector<Sublayer>& sublayers);

/// The settlement of the point in m: the compression of all sublayers, with the moduli of one bedding set.
float Sezsez(const std::vector<SoilLayer>& layers, int set, const std::vector<Sublayer>& sublayers,
             const Stresses& ownWeight, const Stresses& fromLoads);

}

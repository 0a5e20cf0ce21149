#pragma once

// A second opinion on a beam on soil layers that shares no code with the calculation. The beam is that of
// `FiniteElementBeam`, bedded on fine strips. Each strip's modulus is iterated until its deflection is the settlement
// that the pressures of all strips cause in the layered half-space: the vertical stress below the strip, by
// Steinbrenner's formula for the corners of every loaded strip, integrated numerically over each layer's depth and
// divided by the layer's stiffness modulus.

#include "support/beam_finite_elements.h"

#include <memory>
#include <optional>
#include <vector>

namespace support {

/// A model whose columns are the springs of their supports: EA / l, and 3 EI / l or 4 EI / l for a hinged or a fixed
/// far end.
beam::Model withColumnsAsSprings(beam::Model model);

/// The strips are at most the beam's length over 60, or over the number that TESSORA_SOIL_STRIPS gives.
int defaultStripsPerLength();

/// The bedded width at x, m.
double widthAt(const beam::Model& model, double x);

/// The beam's length cut into strips, and the settlement of each under a pressure on any.
class Strips;

class LayeredSoilBeam {
public:
    /// Soil tension is allowed. The strips are at most the beam's length over `stripsPerLength`, and at least two
    /// lie between any two of its ends, parts' borders, supports and loads.
    LayeredSoilBeam(const beam::Model& model, beam::LoadCaseSet cases, int set, const std::vector<float>& stations,
                    int stripsPerLength = defaultStripsPerLength());

    beam::Values at(double x, beam::Side side) const;

    /// The part of the soil's force, by magnitude, on strips whose pressure pulls where the soil settles or presses
    /// where it rises. No bedding modulus can give that, since it makes the pressure follow the deflection.
    double pulledShare() const { return pulledShare_; }

private:
    std::shared_ptr<const Strips> strips_;
    double springs_ = 0;        ///< k0, kN/m3
    std::vector<double> extra_; ///< r of each strip, kN/m2
    std::optional<FiniteElementBeam> beam_;
    double pulledShare_ = 0;
};

}

#pragma once

// Realistic beam models in a few lines:
//
//     const beam::Model model = BeamBuilder().part(10).bedding(20000).force(5, 500).build();

#include "beam/model/model.h"

#include <initializer_list>
#include <string_view>

namespace support {

/// Dimensions in cm, covers of 5 cm, bedded over the whole underside.
beam::Section rectangle(float width, float height);
beam::Section tee(float width, float height, float flangeWidth, float flangeThickness);

/// Builds a finished input: B 25 with BSt 500, no design, soil tension allowed, every list switched on.
/// The parts come first, since the soil is laid under the length that they have so far.
class BeamBuilder {
public:
    using LoadCase = beam::LoadCase;

    struct Layer {
        float depth;   ///< of its bottom, m
        float modulus; ///< kN/m2
        float upperModulus = modulus;
    };

    BeamBuilder();

    /// Chooses the code with usual materials for it.
    BeamBuilder& design(beam::DesignCode code);
    BeamBuilder& uplift(beam::UpliftMode mode);

    /// The shape is a T when the section has a flange, else a rectangle.
    BeamBuilder& part(float length, const beam::Section& section = rectangle(100, 60));
    BeamBuilder& haunch(float length, const beam::Section& start, const beam::Section& end);
    BeamBuilder& strip(float length, float width, float height);

    /// A constant bedding modulus in kN/m3; with an `upperModulus` there are two bedding sets.
    BeamBuilder& bedding(float modulus, float upperModulus = 0);
    BeamBuilder& layers(std::initializer_list<Layer> layers);

    BeamBuilder& support(beam::SupportType type, float x, float verticalSpring = 0, float rotationalSpring = 0);

    /// A concrete column of 30 x 30 cm, 3 m long.
    BeamBuilder& column(beam::SupportType type, float x, beam::ColumnEnd farEnd);

    BeamBuilder& force(float x, float value, LoadCase loadCase = LoadCase::Permanent);
    BeamBuilder& moment(float x, float value, LoadCase loadCase = LoadCase::Permanent);
    BeamBuilder& line(float x, float endX, float value, float endValue, LoadCase loadCase = LoadCase::Permanent);

    /// Without any call of this the model gets the one combination "S".
    BeamBuilder& combination(std::initializer_list<LoadCase> cases, std::string_view name = {});
    BeamBuilder& point(float x);

    beam::Model build() const;

private:
    beam::Model model_;
};

/// A foundation beam of 12 m under three columns and a wall: T section with a haunch, two bedding sets, a spring,
/// a column, three combinations, the uplift iteration.
beam::Model foundationBeam(beam::DesignCode code = beam::DesignCode::Din1045);

/// Every table at its capacity, on two bedding sets given as moduli or as eight soil layers.
beam::Model largestBeam(beam::BeddingMethod method, beam::DesignCode code = beam::DesignCode::Din1045);

}

/*
 * Derives concrete stiffness and section inertia from the model's entries. Section dimensions
 * arrive in cm and are converted to metres before any power is taken.
 */
#include "beam/model/materials.h"

#include "base/numbers.h"

#include <cmath>

namespace beam {

std::optional<float> concreteElasticity(const Model& model) {
    switch (model.materialCode()) {
    case DesignCode::Din1045:
        if (const auto* concrete = materialRow(dinConcretes, model.concreteClass))
            return concrete->elasticity;
        break;
    case DesignCode::GlobalFactor:
        // Rounds to whole multiples of 1.0e6: grade 225 gives 1.75 * 15 = 26.25, hence 26.0e6
        // kN/m2.
        if (model.concreteGrade > 0)
            return 1.0e6f * std::round(1.75f * std::sqrt(model.concreteGrade));
        break;
    case DesignCode::PartialFactor:
        if (const auto* concrete = materialRow(partialFactorConcretes, model.concreteClass))
            return concrete->elasticity;
        break;
    case DesignCode::None: break;
    }
    return std::nullopt;
}

float grossInertia(SectionShape shape, const Section& section) {
    using base::cube;
    using base::square;

    const float width = metres(section.width);
    const float height = metres(section.height);
    if (shape != SectionShape::Tee)
        return width * cube(height) / 12;

    const float flange = metres(section.flangeThickness);
    const float overhang = (metres(section.flangeWidth) - width) / 2;
    const float area = width * height + 2 * overhang * flange;
    if (area <= 0)
        return 0;
    // Measured from the underside, where the flange lies. The two overhangs' 2 * overhang * flange
    // * flange / 2 shortens to this term.
    const float centroid = (width * square(height) / 2 + overhang * square(flange)) / area;
    const float aboutUnderside = (width * cube(height) + 2 * overhang * cube(flange)) / 3;
    // Parallel axis theorem. Web 30 x 100 cm with flange 90 x 20 cm: 0.1016 - 0.42 * 0.3857² =
    // 0.0391 m4.
    return aboutUnderside - area * square(centroid);
}

}

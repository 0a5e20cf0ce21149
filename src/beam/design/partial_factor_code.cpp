/*
 * Designs one side of a node by ÖNORM B 4700, turning the model's options and materials into the
 * input of the section design and its results into records. O47BIE handles bending. O47SCH calls
 * it first, as the shear design needs the lever arm and the tension steel of the accompanying
 * moment. The section design works in m2 and on forces divided by the width factor, whereas the
 * records hold cm2 and the forces of the whole width, so values are converted on the way in and
 * out.
 */
#include "beam/design/partial_factor_code.h"

#include "base/numbers.h"
#include "beam/model/materials.h"
#include "family/section_design/bending.h"
#include "family/section_design/shear.h"

namespace beam {

namespace {

using Options = PartialFactorOptions;

// A plain ratio, 10 per mille.
constexpr float steelLimitStrain = 0.01f;

struct DesignStrengths {
    PartialFactorConcrete concrete;
    float mainSteel;
    float stirrupSteel;
};

/// The model's materials.
DesignStrengths O47KON(const Model& model) {
    // The model's numbers start at 1, the tables at 0. Main steel and stirrups share one table.
    return {partialFactorConcretes.at(model.concreteClass - 1), partialFactorSteels.at(model.mainSteel - 1),
            partialFactorSteels.at(model.stirrupSteel - 1)};
}

family::StrutChoice strutChoiceOf(Options::Strut strut) {
    switch (strut) {
    case Options::Strut::Given: return family::StrutChoice::Given;
    case Options::Strut::Restricted: return family::StrutChoice::Restricted;
    case Options::Strut::Free: return family::StrutChoice::Free;
    case Options::Strut::Diagonal:
    case Options::Strut::Unset: break;
    }
    // Reached by Diagonal and by Unset, so a model without a choice is designed like one with
    // Diagonal.
    return family::StrutChoice::Diagonal;
}

// Returns the minimum itself, not the difference: with 1.5 required and a minimum of 2.4 the
// result is 2.4. The bottom is tested first and hides a raised top; 0 means that the minimum
// governs on neither face.
float raisedArea(const family::BendingResult& found) {
    if (found.required.bottom < found.withMinimum.bottom)
        return found.withMinimum.bottom;
    return found.required.top < found.withMinimum.top ? found.withMinimum.top : 0;
}

/// In cm2; a failed design has none that the shear design could count on.
float tensionSteelOf(const PartialFactorBending& bending) {
    // A moment of zero stretches neither face, so there is no tension steel to choose.
    if (bending.status != family::BendingStatus::Designed || bending.moment == 0)
        return 0;
    return bending.moment < 0 ? bending.topArea : bending.bottomArea;
}

}

PartialFactorBending O47BIE(const Site& site, float moment) {
    const DesignStrengths strengths = O47KON(site.model);
    const Options& options = site.model.partialFactor;
    const DesignSection& section = site.section;
    // The moment goes in without a safety factor, because it is already factored.
    const auto found = family::Laengsbewehrung({.standard = family::Standard::B4700,
                                                .keepDuctile = options.bending == Options::Bending::AtDuctilityLimit,
                                                .concreteStrength = strengths.concrete.designStrength,
                                                .steelStrength = strengths.mainSteel,
                                                .steelLimitStrain = steelLimitStrain,
                                                .section = section.outline,
                                                .topCover = section.topCover,
                                                .bottomCover = section.bottomCover,
                                                .moment = moment / section.widthFactor()});

    // The choice also reaches the shear design, which counts the tension steel from this record.
    const family::SteelAreas areas = options.areas == Options::Areas::Required ? found.required : found.withMinimum;
    // With a width factor of 2, an area of 0.0005 m2 becomes 0.0005 * 10000 * 2 = 10 cm2.
    const float scale = squareCentimetresPerSquareMetre * section.widthFactor();
    // The status travels with the values, and a reader has to check it before using the areas, as
    // `tensionSteelOf` does.
    return {.place = site.place,
            .status = found.status,
            .moment = moment,
            .topArea = areas.top * scale,
            .bottomArea = areas.bottom * scale,
            .raisedArea = raisedArea(found) * squareCentimetresPerSquareMetre,
            .depthRatio = found.depthRatio,
            .leverArm = found.leverArm,
            .steelStrain = found.steelStrain,
            .limitMoment = found.limitMoment * section.widthFactor()};
}

PartialFactorShear O47SCH(const Site& site, Forces forces) {
    // Repeated here for the moment that belongs to this shear force, which need not be the one the
    // bending records were made for.
    const PartialFactorBending bending = O47BIE(site, forces.moment);
    // From here on the reduced shear force is used, both for the design and in the record.
    const float shear = Qabmin(site, forces, bending.leverArm).shear;

    const DesignStrengths strengths = O47KON(site.model);
    const Options& options = site.model.partialFactor;
    const DesignSection& section = site.section;
    const float scale = squareCentimetresPerSquareMetre * section.widthFactor();
    // Dividing the tension steel by `scale` undoes the conversion made in O47BIE: 10 cm2 at a
    // width factor of 2 is again 0.0005 m2. The effective depth depends on the moment, which is
    // therefore passed with its sign. The options' angles are converted to radians.
    const auto found =
        family::Schubbewehrung_ONORM({.strut = strutChoiceOf(options.strut),
                                      .countConcrete = options.concreteShare == Options::ConcreteShare::Counted,
                                      .concreteStrength = strengths.concrete.designStrength,
                                      .tensileStrength = strengths.concrete.tensileStrength,
                                      .shearStrength = strengths.concrete.shearStrength,
                                      .steelStrength = strengths.mainSteel,
                                      .stirrupStrength = strengths.stirrupSteel,
                                      .section = section.outline,
                                      .effectiveDepth = section.effectiveDepth(forces.moment),
                                      .tensionSteel = tensionSteelOf(bending) / scale,
                                      .strutAngle = base::radians(options.strutAngle),
                                      .stirrupAngle = base::radians(options.stirrupAngle),
                                      .shear = shear / section.widthFactor()});

    // Resistances are forces and take the width factor alone; steel takes `scale`, which includes
    // the change to cm2. The strut angle depends on neither and stays in radians.
    return {.place = site.place,
            .status = found.status,
            .moment = forces.moment,
            .shear = shear,
            .concreteResistance = found.concreteResistance * section.widthFactor(),
            .strutResistance = found.strutResistance * section.widthFactor(),
            .strutAngle = found.strutAngle,
            .stirrups = found.stirrups * scale,
            .minimumStirrups = found.minimumStirrups * scale,
            .trussStirrups = found.trussStirrups * scale,
            .extraMainSteel = found.extraMainSteel * scale};
}

}

/*
 * Designs single sides of nodes by DIN 1045, then settles the shear results of a whole row of
 * them. Dinbie finds the longitudinal steel and the lever arm, which the caller hands on to Dinsch
 * for the stirrups. Both know one side only, so the shear range that Dinsch records is that side's
 * own. Mxschb has to run after them over the rows of one combination, because it compares
 * neighbours.
 */
#include "beam/design/din_code.h"

#include "beam/model/materials.h"
#include "family/section_design/bending.h"
#include "family/section_design/shear.h"
#include "family/section_design/standards.h"

#include <algorithm>
#include <cmath>

namespace beam {

namespace {

using family::SectionKind;

// A plain ratio, 5 per mille.
constexpr float steelLimitStrain = 0.005f;

/// A rectangle wider than this many times its height is a slab as far as shear goes.
constexpr float slabProportion = 5;

/// Below this moment the compression zone vanishes and the lever arm is all but the effective depth; kNm.
constexpr float negligibleMoment = 0.01f;
constexpr float leverArmWithoutMoment = 0.999f;

struct DinMaterials {
    DinConcrete concrete;
    float mainSteel;
    float stirrupSteel;
};

/// The model's materials.
DinMaterials Dinkon(const Model& model) {
    // The model counts its materials from 1, so class 1 is entry 0 of the table.
    return {dinConcretes.at(model.concreteClass - 1), dinSteels.at(model.mainSteel - 1),
            dinSteels.at(model.stirrupSteel - 1)};
}

// Works on a copy, so the site keeps its rectangle for the bending design. A section 1.2 m wide
// and 0.2 m high has the ratio 6 and becomes a strip; one with exactly 5 stays a beam.
DesignSection sectionForShear(DesignSection section) {
    family::CrossSection& outline = section.outline;
    if (outline.kind == SectionKind::Rectangle && outline.width / outline.height > slabProportion)
        outline.kind = SectionKind::Strip;
    return section;
}

// Zero is opposite to neither sign, so a row without shear force ends no zone.
bool isOppositeSign(float a, float b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// The ranges One, Three, Two all become Three. Changing the range is enough, since a row already
// holds its stirrups for all three ranges.
void levelZone(std::span<DinShear> zone) {
    // Relies on the order of the enumerators, in which a failure ranks above the ranges 1 to 3.
    // The zone must not be empty.
    ShearRange governing = std::ranges::max(zone, {}, &DinShear::range).range;
    if (governing == ShearRange::AboveTau02)
        governing = ShearRange::BesideAboveTau02;
    else if (governing == ShearRange::AboveTau03)
        governing = ShearRange::BesideAboveTau03;

    for (DinShear& row : zone) {
        // A failed row keeps its own range, which tells it from the sound rows beside it.
        if (row.range <= ShearRange::Three)
            row.range = governing;
    }
}

// Of equal magnitudes the first row counts. The rows must not be empty.
float placeOfLargest(std::span<const DinShear> rows, float DinShear::*force) {
    const auto magnitude = [force](const DinShear& row) { return std::abs(row.*force); };
    return std::ranges::max_element(rows, {}, magnitude)->place.node.x;
}

void markSlabsWithoutStirrups(const Model& model, std::span<DinShear> rows) {
    const float limit = Dinkon(model).concrete.slabShearLimit;
    const bool peaksCoincide = placeOfLargest(rows, &DinShear::shear) == placeOfLargest(rows, &DinShear::moment);
    for (DinShear& row : rows) {
        // The range is the levelled one here, so a slab raised from range 1 to 2 by its zone is
        // tested too.
        if (row.minimumStirrups != DinShear::slab || row.range != ShearRange::Two)
            continue;
        // The standard's k1, or its milder k2 where the largest moment and the largest shear force lie apart.
        const float thicknessFactor = peaksCoincide ? 0.2f / row.height + 0.33f : 0.12f / row.height + 0.6f;
        // A slab 0.4 m high has the factor 0.2 / 0.4 + 0.33 = 0.83 where the peaks coincide, else
        // 0.9. The division by 1000 turns kN/m2 into MN/m2.
        if (limit * std::min(thicknessFactor, 1.0f) >= row.tau0 / 1000)
            row.minimumStirrups = DinShear::slabWithContinuousBars;
    }
}

}

// The safety factor enters only the moment handed to the section design; the record keeps the
// service moment.
WithLeverArm<DinBending> Dinbie(const Site& site, float moment) {
    const DinMaterials materials = Dinkon(site.model);
    const DesignSection& section = site.section;
    const float width = section.widthFactor();
    const auto found = family::Laengsbewehrung({.standard = family::Standard::Din1045,
                                                .concreteStrength = materials.concrete.strength,
                                                .steelStrength = materials.mainSteel,
                                                .steelLimitStrain = steelLimitStrain,
                                                .section = section.outline,
                                                .topCover = section.topCover,
                                                .bottomCover = section.bottomCover,
                                                .moment = family::din1045::safetyFactor * (moment / width)});

    const auto [top, bottom] = found.required;
    return {{site.place, moment, top * width, bottom * width, found.depthRatio, found.status}, found.leverArm};
}

DinShear Dinsch(const Site& site, Forces forces, float leverArm) {
    const DesignSection section = sectionForShear(site.section);
    DinShear row{.place = site.place, .moment = forces.moment, .shear = forces.shear, .height = section.outline.height};
    // The lever arm stays `notDesigned`, by which the envelope design recognises a row it still
    // has to design.
    if (!site.place.node.isDesignSection())
        return row;

    const float width = section.widthFactor();
    // Only a positive lever arm is replaced. With an effective depth of 0.5 m it becomes 0.4995 m.
    const bool isUnbent = leverArm > 0 && std::abs(forces.moment / width) < negligibleMoment;
    row.leverArm = isUnbent ? leverArmWithoutMoment * section.effectiveDepth(forces.moment) : leverArm;

    const DinMaterials materials = Dinkon(site.model);
    const auto found = family::Schubbewehrung_DIN(
        {materials.concrete.strength, materials.stirrupSteel, section.outline, row.leverArm, forces.shear / width});

    const bool isSlab = section.outline.kind == SectionKind::Strip;
    row.minimumStirrups = isSlab ? DinShear::slab : found.minimumStirrups;
    row.tau0 = found.status == family::ShearStatus::InvalidSection ? noResult : found.tau0;
    if (found.status != family::ShearStatus::Designed) {
        const bool endsWithRangeTwo = isSlab || row.height < family::din1045::leastHeightForRangeThree;
        row.range = endsWithRangeTwo ? ShearRange::AboveTau02 : ShearRange::AboveTau03;
        row.stirrups.fill(DinShear::impossible);
        return row;
    }

    // The enumerators One to Three have the values 1 to 3, so the number found converts directly.
    row.range = static_cast<ShearRange>(found.range);
    row.tau = found.tau;
    std::ranges::transform(found.stirrups, row.stirrups.begin(), [width](float perMetre) { return perMetre * width; });
    return row;
}

void Mxschb(const Model& model, std::span<DinShear> rows) {
    if (rows.empty())
        return;
    std::size_t zoneStart = 0;
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        // The step past the last row closes the last zone, and testing for it first keeps
        // `rows[i]` within bounds. Shear forces of 40, 10 and -20 give one zone of two rows and
        // one of a single row.
        if (i == rows.size() || isOppositeSign(rows[i - 1].shear, rows[i].shear)) {
            levelZone(rows.subspan(zoneStart, i - zoneStart));
            zoneStart = i;
        }
    }
    markSlabsWithoutStirrups(model, rows);
}

}

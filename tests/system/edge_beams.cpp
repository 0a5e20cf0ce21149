/*
 * Draws whole beam models from the ranges of the entry fields and hands out the first one in which
 * the program's own checks find nothing. The order of the steps matters: the design code decides
 * on materials and shapes, and the parts give the length that soil, supports, loads and result
 * points are placed on. Ranges are narrowed by values already drawn, so that most contradictions
 * cannot arise; the checks sort out the rest.
 */
#include "system/edge_beams.h"

#include "base/code_page.h"
#include "beam/input/findings.h"
#include "beam/model/materials.h"
#include "support/beam_models.h"
#include "system/edge_columns.h"

#include <algorithm>

namespace edges {

using namespace beam;
using printed::Dice;

namespace {

// The formats of the fields of the beam's masks; lengths of a section in cm, moduli of elasticity in MN/m².
const FieldRange place = FieldRange::of(7, 3).within(0, 999.999f);
const FieldRange partLength = FieldRange::of(6, 3).within(0.001f, 99.999f);
const FieldRange dimension = FieldRange::of(5, 1).within(0.1f, 999.9f);
const FieldRange force = FieldRange::of(10, 2);
// Takes its upper limit from `force`, which has to be initialised first and so must stand above.
const FieldRange spring = FieldRange::of(10, 2).within(0, force.most);

/// The most rows now and then; mostly few, since every load and point adds nodes, of which a beam has at most 226.
int count(Dice& dice, int most) {
    // Never gives 0. The nested draw leans to small numbers: if the inner one gives 3 out of 6,
    // the outer one is left with 1 to 3.
    return dice.oneIn(8) ? most : dice.upTo(dice.upTo(most));
}

template <std::size_t N>
base::FixedText<N> nameOf(Dice& dice, int length) {
    constexpr std::string_view words[] = {"Sand ",    "Schluff ", "Kies, dicht ", "Größtlast ", "Übergröße ",
                                          "ÄÖÜ äöü ", "ß ",       "1.5*G ",       "(a) ",       "x=y/2 "};
    std::string name;
    // Length is measured and cut after conversion to the code page, where an umlaut is one byte.
    // In UTF-8 "Größtlast " has 12 bytes for 10 characters, and a cut could split one of them.
    while (base::length(base::fromUtf8(name)) < length)
        name += words[dice.upTo(std::size(words)) - 1];
    name = base::fromUtf8(name).substr(0, length);
    // A stored name ends at a NUL unless it fills its field.
    return base::FixedText<N>(name.size() < N ? name + '\0' : name);
}

void enterGeneralData(Dice& dice, Model& model) {
    model.designCode = DesignCode{dice.upTo(4)};
    model.upliftMode = UpliftMode{dice.upTo(3)};
    if (model.designCode == DesignCode::None)
        model.materialBasis = MaterialBasis{dice.upTo(3)};
    // Has to follow the design code and the material basis, both of which may decide it. The basis
    // is drawn only for a beam without design.
    const DesignCode code = model.materialCode();
    const bool global = code == DesignCode::GlobalFactor;
    // The last entry of the global code's list is a grade of one's own.
    model.concreteClass = global ? dice.upTo(globalFactorConcreteGrades.size() + 1) : 2;
    model.concreteGrade = global ? pick(dice, FieldRange::of(8, 1).within(160, 600)) : 0;
    // Without a design code the steels stay as the builder set them.
    if (model.designCode != DesignCode::None)
        model.mainSteel = model.stirrupSteel = code == DesignCode::Din1045 ? 3 : 2;
    if (model.designCode == DesignCode::GlobalFactor)
        model.safetyFactor = pick(dice, FieldRange::of(8, 2).within(0.01f, 99999.99f));
    model.partialFactor.strut = PartialFactorOptions::Strut{dice.upTo(4)};
    model.partialFactor.strutAngle = pick(dice, FieldRange::of(7, 2).within(21.8f, 68));
    model.partialFactor.stirrupAngle = pick(dice, FieldRange::of(7, 2).within(45, 135));
}

// Draws a section in an order in which each range rests on the values before it and is never
// empty.
Section drawSection(Dice& dice, SectionShape shape) {
    // The field is in MN/m² and the factor 1000 turns it into kN/m².
    Section section{.elasticity = 1000 * pick(dice, FieldRange::of(10, 1).within(0.1f, 9999999.9f)),
                    .inertia = pick(dice, FieldRange::of(10, 6).within(1e-6f, 999.999999f))};
    if (shape == SectionShape::Stiffness) {
        section.beddedWidth = pick(dice, dimension);
        return section;
    }
    section.width = pick(dice, dimension);
    // At least 0.2, because each cover lies between 0.1 and half the height: a height of 0.2
    // leaves exactly 0.1.
    section.height = pick(dice, dimension.within(0.2f, dimension.most));
    if (shape == SectionShape::Tee) {
        // Draws the width again with one step less at the top, so that a wider flange still fits
        // the field: 999.8 leaves 999.9 for it.
        section.width = pick(dice, dimension.within(0.1f, 999.8f));
        section.flangeWidth = pick(dice, dimension.within(section.width + 0.1f, dimension.most));
        section.flangeThickness = pick(dice, dimension.within(0.1f, section.height - 0.1f));
    }
    section.topCover = pick(dice, dimension.within(0.1f, section.height / 2));
    section.bottomCover = pick(dice, dimension.within(0.1f, section.height / 2));
    // A tee rests on its flange, so its bedded width may exceed the web but not the flange.
    const float underside = shape == SectionShape::Tee ? section.flangeWidth : section.width;
    section.beddedWidth = pick(dice, dimension.within(0.1f, underside));
    return section;
}

void enterParts(Dice& dice, Model& model) {
    for (int number = 1, parts = count(dice, 6); number <= parts; ++number) {
        const bool designs = model.designCode != DesignCode::None;
        const auto shape = SectionShape{dice.upTo(designs ? 3 : 4)};
        // The room left is asked for first, so a full list of haunches gives constant parts from
        // then on.
        const bool haunched = model.haunches.size() < maxHaunches && dice.oneIn(3);
        Part part{haunched ? PartKind::Haunched : PartKind::Constant, shape, pick(dice, partLength)};
        // A haunched part keeps its own section empty. Its two end sections, of one shape, are
        // stored apart under the number of the part, counted from 1.
        if (haunched)
            model.haunches.push_back({number, drawSection(dice, shape), drawSection(dice, shape)});
        else
            part.section = drawSection(dice, shape);
        model.parts.push_back(part);
    }
}

/// Places from 0 to the beam's end, rising, on the places of the field.
std::vector<float> rising(int count, float length) {
    // Spaces the places evenly: 5 places on 10 m are 0, 2.5, 5, 7.5 and 10. A count of 1 still
    // gives both ends.
    std::vector<float> places{0};
    for (int k = 1; k < count - 1; ++k)
        places.push_back(place.onGrid(length * static_cast<float>(k) / static_cast<float>(count - 1)));
    places.push_back(place.onGrid(length));
    // On a very short beam neighbouring places round to the same value. They never fall, so equal
    // ones stand side by side and one pass finds them.
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

void enterSoil(Dice& dice, Model& model) {
    const FieldRange modulus = FieldRange::of(9, 1).within(noBedding, 9999999.9f);
    // At least two profiles, since both ends of the beam get one, and at most maxProfiles.
    const std::vector<float> places = rising(1 + count(dice, maxProfiles - 1), model.length());
    model.beddingMethod = BeddingMethod{dice.upTo(2)};
    for (const float x : places) {
        Profile& profile = model.profiles.emplace_back(Profile{.x = x});
        // Soil layers give the bedding themselves; their file keeps no moduli.
        if (model.usesSoilLayers())
            continue;
        // On each side the second value is drawn from the first upwards, so it is never the
        // smaller.
        for (PerSet<float>* side : {&profile.modulusLeft, &profile.modulusRight}) {
            (*side)[0] = pick(dice, modulus.within(1, modulus.most));
            (*side)[1] = pick(dice, modulus.within((*side)[0], modulus.most));
        }
    }
    if (!model.usesSoilLayers())
        return;
    const FieldRange depth = FieldRange::of(6, 3).within(0.001f, 99.999f);
    for (int layer = 0, layers = count(dice, maxLayers); layer < layers; ++layer) {
        const float soft = pick(dice, FieldRange::of(10, 1).within(1, 99999999.9f));
        model.layers.push_back({nameOf<21>(dice, 20),
                                {soft, pick(dice, FieldRange::of(10, 1).within(soft, 99999999.9f))},
                                pick(dice, FieldRange::of(10, 2).within(0, 9999999.99f))});
        // Going through all profiles layer by layer means the depth above is already known. After
        // a first depth of 3.5 the next is drawn from 3.5 to 99.999, so layers may have no
        // thickness but cannot cross.
        for (Profile& profile : model.profiles)
            profile.layerDepth[layer] =
                pick(dice, depth.within(layer > 0 ? profile.layerDepth[layer - 1] : 0.001f, 99.999f));
    }
}

void enterSupports(Dice& dice, Model& model) {
    if (dice.oneIn(3))
        return;
    model.hasSupports = Switch::Yes;
    const std::vector<float> places = rising(count(dice, maxSupports), model.length());
    for (const float x : places) {
        const auto type = SupportType{dice.upTo(static_cast<int>(SupportType::Hinge))};
        model.supports.push_back({type, allLoadCases[dice.upTo(2) - 1], x, pick(dice, spring), pick(dice, spring)});
        if (!model.supports.back().isColumn())
            continue;
        // Refers to its support by number from 1, which is the size of the list just after the
        // support was added.
        model.columns.push_back({static_cast<std::int32_t>(model.supports.size()), ColumnEnd{dice.upTo(2)},
                                 pick(dice, FieldRange::of(7, 3).within(0.001f, 999.999f)),
                                 1000 * pick(dice, FieldRange::of(9, 1).within(0.1f, 9999999.9f)),
                                 pick(dice, FieldRange::of(10, 7).within(1e-7f, 99.9999999f)),
                                 pick(dice, FieldRange::of(7, 3).within(0, 999.999f))});
    }
}

void enterLoads(Dice& dice, Model& model) {
    const float length = model.length();
    for (int number = 1, loads = count(dice, maxLoads); number <= loads; ++number) {
        const auto kind = LoadKind{dice.upTo(3)};
        Load load{kind, allLoadCases[dice.upTo(2) - 1], pick(dice, place.within(0, length)), 0, pick(dice, force)};
        // A line load needs some length. On 10 m it starts at 9.999 at the latest and ends at
        // least 0.001 further on, so the end never leaves the beam.
        if (kind == LoadKind::Line) {
            load.x = pick(dice, place.within(0, length - 0.001f));
            load.endX = pick(dice, place.within(load.x + 0.001f, length));
            load.endValue = pick(dice, force);
        }
        model.loads.push_back(load);
    }
}

void enterCombinations(Dice& dice, Model& model) {
    // The builder serves only to make combinations in the form it gives them; the rest of its
    // model is dropped.
    support::BeamBuilder builder;
    builder.combination({LoadCase::Permanent});
    if (dice.oneIn(2))
        builder.combination({LoadCase::Permanent, LoadCase::Live});
    model.combinations = builder.build().combinations;
    for (Combination& combination : model.combinations)
        combination.name = nameOf<41>(dice, dice.oneIn(2) ? 40 : dice.upTo(40));
    // The input always keeps the ends of the beam.
    model.hasResultPoints = Switch::Yes;
    model.division = Division::Whole;
    model.resultPoints = {{0, Division::Whole}, {place.onGrid(model.length()), Division::Whole}};
    // Two places are kept back for the ends, so the total stays within maxResultPoints.
    for (int number = 1, points = count(dice, maxResultPoints - 2); number <= points; ++number)
        model.resultPoints.push_back({pick(dice, place.within(0, model.length()))});
    // Drawn points were added behind the ends in any order, and unique drops only neighbours. A
    // point drawn at 0 or at the end of the beam merges with the one there.
    std::ranges::sort(model.resultPoints, {}, &ResultPoint::x);
    const auto [from, to] = std::ranges::unique(model.resultPoints, {}, &ResultPoint::x);
    model.resultPoints.erase(from, to);
}

bool passesTheChecks(const Model& model) {
    for (const CheckGroup& group : checkGroups()) {
        if (!group.find(model).empty())
            return false;
    }
    return true;
}

}

// Each attempt starts afresh from the builder's beam with its parts, profiles and loads removed.
// After 200 rejected models it returns nothing, which the caller has to expect.
std::optional<Model> edgeBeam(Dice& dice) {
    constexpr int attempts = 200;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Model model = support::BeamBuilder().build();
        model.parts.clear();
        model.profiles.clear();
        model.loads.clear();
        enterGeneralData(dice, model);
        enterParts(dice, model);
        enterSoil(dice, model);
        enterSupports(dice, model);
        enterLoads(dice, model);
        enterCombinations(dice, model);
        if (passesTheChecks(model))
            return model;
    }
    return std::nullopt;
}

}

/*
 * Builds two example foundation beams, one that lifts off its bedding and one on soil layers.
 * beamOf() turns a single part into a model with materials, section values and result points; each
 * example then adds its bedding, loads and combinations. One load of the first beam is bound by
 * name to the foot force of column S1.
 */
#include "beam/listing/combination_label.h"
#include "beam/listing/work_file.h"
#include "beam/model/materials.h"
#include "examples.h"

namespace tools::examples {
namespace {

using namespace beam;
using enum LoadCase;

/// From the face to the centre of the steel, cm.
constexpr float cover = 6;

std::string storedName(std::string_view text) {
    return base::concat(text, '\0');
}

/// B 25 and BSt 500 by DIN 1045, with results at every tenth of the length.
Model beamOf(const Part& part) {
    constexpr int bst500 = 3;
    constexpr int tenths = 10;
    Model model{.upliftMode = UpliftMode::Iterate, .mainSteel = bst500, .stirrupSteel = bst500, .parts = {part}};
    // Refers into the model, so the values set here reach it; `part` itself keeps its old ones.
    Section& section = model.parts.front().section;
    section.topCover = section.bottomCover = cover;
    section.elasticity = concreteElasticity(model).value();
    section.inertia = grossInertia(part.shape, section);

    model.hasResultPoints = Switch::Yes;
    // Eleven points follow, from 0 to 10 tenths: at 0, 0.9, 1.8 and so on for a length of 9.
    model.division = Division::Tenths;
    // The ends belong to every division.
    for (int point = 0; point <= tenths; ++point)
        model.resultPoints.push_back({part.length * static_cast<float>(point) / tenths, Division::Tenths});
    return model;
}

/// The load cases must be used without a gap: S, then V, then 1.
Combination combination(std::initializer_list<LoadCase> cases, std::string_view name) {
    Combination result{.name = storedName(name)};
    for (const LoadCase loadCase : cases)
        result.cases.insert(loadCase);
    // Halving drops the lowest bit: code 3 gives choice 2, code 5 gives 3.
    result.choice = result.cases.code / 2 + 1;
    result.label = storedName(combinationLabel(result.cases));
    result.output.values.fill(Switch::No);
    return result;
}

Load force(LoadCase loadCase, float x, float value) {
    return {.kind = LoadKind::Force, .loadCase = loadCase, .x = x, .value = value};
}

Load uniformLoad(LoadCase loadCase, float length, float value) {
    return {LoadKind::Line, loadCase, 0, length, value, value};
}

BeamExample liftingBeam() {
    constexpr float length = 9;
    constexpr PerSet<float> bedding{40000, 40000};
    // Counts the loads below from 1: the force of 0 at 1.5, whose value comes from S1. Keep it in
    // step when loads are added or moved.
    constexpr int boundLoad = 2;
    Model model =
        beamOf({PartKind::Constant, SectionShape::Rectangle, length, {.width = 140, .height = 70, .beddedWidth = 140}});
    // Equal values at both ends make the bedding constant.
    model.profiles = {{0, bedding, bedding}, {length, bedding, bedding}};
    // The line load equals the beam's own weight: 1.4 * 0.7 * 25 = 24.5.
    model.loads = {uniformLoad(Permanent, length, 24.5f),
                   force(Permanent, 1.5f, 0),
                   force(Live, 5, 90),
                   {.kind = LoadKind::Moment, .loadCase = Extra1, .x = 1.5f, .value = -120}};
    model.combinations = {combination({Permanent, Live}, "Volllast"),
                          combination({Permanent, Extra1}, "Stützenlast mit Wind"_cp)};
    return {"F1",
            {"Fundamentbalken mit klaffender Fuge, Last aus S1",
             "b/d = 140/70, l = 9,00 m, Bettungsmodul 40 MN/m3. B 25, BSt 500.",
             "Die Stützenlast ist an die Fußkraft von S1 gebunden."_cp, "Das rechte Ende hebt ab."},
            model,
            {footForceOf("S1", loadField(boundLoad), 1)}};
}

BeamExample beamOnLayers() {
    constexpr float length = 14;
    Model model = beamOf({PartKind::Constant,
                          SectionShape::Tee,
                          length,
                          {.width = 60, .height = 110, .flangeWidth = 180, .flangeThickness = 40, .beddedWidth = 180}});
    model.beddingMethod = BeddingMethod::SoilLayers;
    model.layers = {{storedName("Sand, mitteldicht"), {40000, 40000}, 19},
                    {storedName("Schluff, steif"), {12000, 12000}, 20},
                    {storedName("Kies, dicht"), {100000, 100000}, 21}};
    // One depth for each layer, in the order of `layers`: the silt reaches from 2 to 4.5 at the
    // left end and from 2.5 to 4 at the right.
    model.profiles = {{.x = 0, .layerDepth = {2, 4.5f, 8}}, {.x = length, .layerDepth = {2.5f, 4, 8}}};
    // Own weight again: flange 1.8 * 0.4 and web 0.6 * 0.7 make 1.14, times 25 is 28.5.
    model.loads = {uniformLoad(Permanent, length, 28.5f),
                   force(Permanent, 1.5f, 620),
                   force(Permanent, 7, 900),
                   force(Permanent, 12.5f, 620),
                   force(Live, 1.5f, 210),
                   force(Live, 7, 380),
                   force(Live, 12.5f, 210)};
    model.combinations = {combination({Permanent}, "Ständige Last"_cp), combination({Permanent, Live}, "Volllast")};
    return {"F2",
            {"Fundamentbalken auf drei Bodenschichten",
             "Plattenbalken unter drei Stützen, l = 14,00 m. B 25, BSt 500."_cp,
             "Die Bettung folgt aus den Setzungen der Schichten."},
            model};
}

}

std::vector<BeamExample> beams() {
    return {liftingBeam(), beamOnLayers()};
}

}

/*
 * Edits the soil under the beam, either as bedding moduli at places along it or as layers with
 * names, depths and values. Kennwt picks the method and repeats its masks until the last place
 * reaches the right end or the user escapes. Both methods keep their places in model.profiles and
 * share editPlaces, which differs only in the fields, the blank test and the first row it is
 * given. Values taken in one row are proposed to the row that rowToPropose returns, and fill only
 * what is missing there. One OpenRows object per table serves all its rows and has to exist before
 * the fields are built.
 */
#include "beam/input/dependent_rows.h"
#include "beam/input/masks.h"
#include "beam/sketch/sketches.h"
#include "forms/windows/messages.h"

#include <algorithm>

namespace beam {
namespace {

constexpr forms::WindowPlace sketchPlace{.rows = 13, .column = 21};

// The two sets of soil values.
constexpr int soft = 0;
constexpr int stiff = 1;

// The soft value comes first, as in all sets here, and is not above the stiff one, as the masks'
// checks demand.
constexpr PerSet<float> usualBedding{2000, 3000};
constexpr PerSet<float> usualLayerModulus{20000, 30000};
constexpr float usualUnitWeight = 20;

// The places along the beam, which both methods share

bool isLeftEnd(const Profile& profile, Row row) {
    // Both conditions count: a first row that stands elsewhere than at 0 can still be moved.
    return row.number == 1 && profile.x == 0;
}

Field placeField(int column, Profile& profile, Row row, const Model& model, forms::TextRange outOfOrder) {
    // Row numbers start at 1, so number - 2 is the index of the row before; the first row has none
    // and is not compared. Equal places complain as well: 4 after 4 is out of order.
    const auto isOutOfOrder = [&model, &profile, row] {
        return row.number > 1 && model.profiles[row.number - 2].x >= profile.x;
    };
    return positionField(column, profile.x, model).readOnly(isLeftEnd(profile, row)).check(isOutOfOrder, outOfOrder);
}

/// A new row continues the soil of the last one up to the right end, which closes the table.
Outcome editPlaces(Model& model, InputMask mask, Layout layout, Fields (*fields)(Profile&, Row, Model&, OpenRows&),
                   bool (*isBlank)(const Profile&), const Profile& leftEnd) {
    OpenRows open(model.profiles, isBlank);
    // An empty table starts with the caller's leftEnd. Otherwise the last row is copied, depths
    // included, and placed at the beam's end.
    const auto nextProfile = [&] {
        if (model.profiles.empty())
            return leftEnd;
        Profile profile = model.profiles.back();
        profile.x = model.length();
        // What lies right of the last place lies left of the new one. A last row with 2000 left
        // and 4000 right gives a new row with 4000 on both sides.
        profile.modulusLeft = profile.modulusRight;
        return profile;
    };
    // The callbacks refer to locals of this function, which is sound because QLMSK2 runs the list
    // before it returns. A place beyond the right end closes the table too, not just one within
    // the tolerance.
    const forms::List<Profile> list{
        .layout = std::move(layout),
        .entries = model.profiles,
        .capacity = maxProfiles,
        .fields = [&](Profile& profile, Row row) { return fields(profile, row, model, open); },
        .nextEntry = nextProfile,
        .isLast = [&model](const Profile& profile) { return profile.x >= model.length() - positionTolerance; }};
    return afterVisit(model, mask, QLMSK2(list));
}

// Bedding moduli

void presetMissingModuli(Profile& profile, const PerSet<float>& left, const PerSet<float>& right) {
    // Each set and side is filled on its own, so a value already entered stays beside a preset
    // one.
    for (const int set : {soft, stiff}) {
        presetIfMissing(profile.modulusLeft[set], left[set]);
        presetIfMissing(profile.modulusRight[set], right[set]);
    }
}

bool hasNoModuli(const Profile& profile) {
    return profile.modulusLeft == PerSet<float>{} && profile.modulusRight == PerSet<float>{};
}

Fields beddingFields(Profile& profile, Row row, Model& model, OpenRows& open) {
    const auto modulus = [&](int column, PerSet<float>& side, int set) {
        // Here side refers to the profile's own array, so the callback can use it after modulus
        // has returned; set and row are copied.
        const auto takeUp = [&model, &profile, &side, set, row, &open] {
            // A modulus left missing becomes noBedding, the field's lower limit, before it is
            // passed on to other fields or rows.
            presetIfMissing(side[set], noBedding);
            // In a new row the right side follows the left. When the right side itself is entered,
            // this changes nothing.
            if (row.isNew)
                profile.modulusRight[set] = side[set];
            if (Profile* next = rowToPropose(model.profiles, row, model, InputMask::BeddingModuli, open))
                presetMissingModuli(*next, profile.modulusLeft, profile.modulusRight);
        };
        // The comparison is made at the stiff field only, so the soft value can be raised first
        // and the stiff one after it. Equal values pass.
        return Field(
            Field::number(inColumn(column), "F9.1", side[set])
                .atLeast(noBedding)
                .onEnter(takeUp)
                .check([&side, set] { return set == stiff && side[soft] > side[stiff]; }, text::beddingSetsReversed)
                .redraws());
    };
    // Outside the beam there is no soil to describe: on a beam of 10, the row at 0 asks only for
    // the right side and the row at 10 only for the left.
    const bool hasLeft = !isLeftEnd(profile, row);
    const bool hasRight = !coincide(profile.x, model.length());
    return {
        Field::shown(inColumn(3), "I2", row.number),
        placeField(10, profile, row, model, text::beddingPointOutOfOrder).help(help::beddingPlace),
        modulus(24, profile.modulusLeft, soft).help(help::softModulusLeft).onlyIf(hasLeft),
        modulus(38, profile.modulusRight, soft).help(help::softModulusRight).onlyIf(hasRight),
        modulus(54, profile.modulusLeft, stiff).help(help::stiffModulusLeft).onlyIf(hasLeft),
        modulus(68, profile.modulusRight, stiff).help(help::stiffModulusRight).onlyIf(hasRight),
    };
}

Outcome editBeddingModuli(Model& model) {
    // Only the first row gets the usual values here. This happens before editPlaces sets up its
    // OpenRows, which therefore receives a first row that is no longer blank.
    if (!model.profiles.empty())
        presetMissingModuli(model.profiles.front(), usualBedding, usualBedding);
    return editPlaces(
        model, InputMask::BeddingModuli,
        {.title = {{8, 4}, text::beddingTitle},
         .headings = {{{15, 3}, text::beddingHeadNames}, {{16, 14}, text::beddingHeadSides}, {{17, 3}, text::headRule}},
         .sketch = {{sketchPlace, sketchOf(Pbettm, model)}},
         .help = help::beddingTable},
        beddingFields, hasNoModuli, {.modulusLeft = usualBedding, .modulusRight = usualBedding});
}

// Soil layers

constexpr int layerNameWidth = 20;

// A new layer proposes the name of the last one. Insertions and deletions must be passed on by the
// hooks, because a layer's position in the list is also the index of its depth in every profile.
Outcome editLayerNames(Model& model) {
    const forms::List<SoilLayer> list{
        .layout = {.title = {{7, 24}, text::layersTitle},
                   .headings = {{{9, 25}, text::layersHead}, {{10, 25}, text::headRule}},
                   .help = help::layerNamesTable},
        .entries = model.layers,
        .capacity = maxLayers,
        .fields =
            [](SoilLayer& layer, Row row) {
                return Fields{Field::shown(inColumn(26), "I2", row.number),
                              Field::text(inColumn(30), layerNameWidth, layer.name).help(help::layerNamesTable)};
            },
        .nextEntry =
            [&model] { return SoilLayer{.name = model.layers.empty() ? noName : model.layers.back().name.view()}; },
        .hooks = {.inserted = [&model](int row) { afterLayerInserted(model, row); },
                  .deleted = [&model](int row) { afterLayerDeleted(model, row); }}};
    return afterVisit(model, InputMask::LayerNames, QLMSK2(list));
}

bool hasNoDepths(const Profile& profile) {
    return std::ranges::all_of(profile.layerDepth, [](float depth) { return depth == 0; });
}

Fields profileFields(Profile& profile, Row row, Model& model, OpenRows& open) {
    Fields fields{Field::shown(inColumn(3), "I2", row.number),
                  placeField(6, profile, row, model, text::profileOutOfOrder).help(help::profilePlace)};
    // Runs to maxLayers rather than to the number of layers, so every row has the same fields;
    // those beyond the existing layers are switched off. The top layer's depth stays on
    // regardless.
    for (int layer = 0; layer < maxLayers; ++layer) {
        // The layer is copied because the callback runs after the loop has moved on. A depth is
        // proposed only for the same layer in the other row.
        const auto proposeBelow = [&model, &profile, row, layer, &open] {
            if (Profile* next = rowToPropose(model.profiles, row, model, InputMask::SoilProfiles, open))
                presetIfMissing(next->layerDepth[layer], profile.layerDepth[layer]);
        };
        // The columns are 8 apart: layer 0 stands at 15 and layer 2 at 31.
        fields.push_back(Field::number(inColumn(15 + 8 * layer), "F6.3", profile.layerDepth[layer])
                             .help(layer == 0 ? help::topLayerDepth : help::lowerLayerDepth)
                             .onlyIf(layer == 0 || layer < std::ssize(model.layers))
                             .atLeast(0)
                             .onEnter(proposeBelow)
                             .redraws());
    }
    return fields;
}

Outcome editSoilProfiles(Model& model) {
    return editPlaces(model, InputMask::SoilProfiles,
                      {.title = {{9, 4}, text::soilProfilesTitle},
                       .headings = {{{15, 3}, text::profilesHeadNames},
                                    {{16, 6}, text::profilesHeadLayers},
                                    {{17, 3}, text::headRule}},
                       .sketch = {{sketchPlace, sketchOf(Pschgr, model)}},
                       .help = help::profilesTable},
                      profileFields, hasNoDepths, {});
}

// The name does not count, so a layer that has only been named is still blank.
bool hasNoValues(const SoilLayer& layer) {
    return layer.modulus == PerSet<float>{} && layer.unitWeight == 0;
}

Fields layerValueFields(Row row, Model& model, OpenRows& open) {
    // The reference is kept by the callbacks. It stays valid because this table has a fixed row
    // count and adds no layers.
    SoilLayer& layer = model.layers[row.number - 1];
    // Here member is a function that returns a reference to one value of whichever layer it is
    // given. The same one thus reads this layer and fills the other.
    const auto value = [&](int column, std::string_view format, auto member) {
        return Field(
            Field::number(inColumn(column), format, member(layer)).onEnter([&model, &layer, row, member, &open] {
                if (SoilLayer* next = rowToPropose(model.layers, row, model, InputMask::LayerValues, open))
                    presetIfMissing(member(*next), member(layer));
            }));
    };
    const auto modulusOf = [](int set) { return [set](SoilLayer& of) -> float& { return of.modulus[set]; }; };
    return {
        Field::shown(inColumn(6), "I2", row.number),
        Field::label(inColumn(10), layerNameWidth, layer.name),
        value(39, "F10.1", modulusOf(soft)).help(help::layerModulus).atLeast(1),
        value(50, "F10.1", modulusOf(stiff))
            .help(help::layerModulus)
            .atLeast(1)
            .check([&layer] { return layer.modulus[stiff] < layer.modulus[soft]; }, text::layerSetsReversed),
        value(62, "F10.2", std::mem_fn(&SoilLayer::unitWeight)).help(help::layerWeight).atLeast(0),
    };
}

// The weight has to be decided before the moduli are preset, as its test relies on the soft
// modulus still being 0. With nothing entered, the layer gets 20, 20000 and 30000; with a soft
// modulus of 15000 and a weight of 0, the weight stays 0.
void presetTopLayer(SoilLayer& layer) {
    // Beside a modulus, a weight of 0 is the engineer's own.
    if (layer.modulus[soft] == 0)
        presetIfMissing(layer.unitWeight, usualUnitWeight);
    for (const int set : {soft, stiff})
        presetIfMissing(layer.modulus[set], usualLayerModulus[set]);
}

Outcome editLayerValues(Model& model) {
    // Set up before presetTopLayer, so it is given the top layer as it was before the presets.
    OpenRows open(model.layers, hasNoValues);
    if (!model.layers.empty())
        presetTopLayer(model.layers.front());
    const forms::Table table{.layout = {.title = {{9, 4}, text::layerValuesTitle},
                                        .headings = {{{15, 6}, text::layerValuesHeadNames},
                                                     {{16, 39}, text::layerValuesHeadUnits},
                                                     {{17, 6}, text::headRule}},
                                        .sketch = {{sketchPlace, sketchOf(Pschgr, model)}},
                                        .help = help::layerValuesTable},
                             .rowCount = static_cast<int>(model.layers.size()),
                             .fields = [&model, &open](Row row) { return layerValueFields(row, model, open); }};
    return afterVisit(model, InputMask::LayerValues, QLMSK2(table));
}

bool reachesRightEnd(const Model& model) {
    // The test for an empty list must come first, since back() needs an element.
    return !model.profiles.empty() && coincide(model.profiles.back().x, model.length());
}

}

InputEnd Kennwt(Model& model) {
    // The method is asked for anew in each round. Escaping leaves at once, even if the soil stops
    // short; otherwise the message appears and the masks start again from the first.
    while (true) {
        const Outcome outcome = model.usesSoilLayers()
                                    ? editInTurn(model, {editLayerNames, editSoilProfiles, editLayerValues})
                                    : editBeddingModuli(model);
        if (outcome == Outcome::Escaped || reachesRightEnd(model))
            return endOfChapter(outcome);
        forms::Winerr(text::soilMustReachEnd);
    }
}

}

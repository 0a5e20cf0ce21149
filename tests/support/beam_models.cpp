/*
 * Builds beam models for tests. BeamBuilder collects parts, bedding, supports, loads and
 * combinations in one model through chained calls, and build() returns a copy of it. Parts come
 * first, because the bedding calls place their second profile at the length reached so far. Two
 * ready models use the builder: a foundation beam with a haunch, and a beam that fills the limits
 * for parts, supports, loads and result points.
 */
#include "support/beam_models.h"

#include <string>

namespace support {

using namespace beam;

namespace {

constexpr float usualCover = 5;

SectionShape shapeOf(const Section& section) {
    return section.flangeWidth > 0 ? SectionShape::Tee : SectionShape::Rectangle;
}

// The zero becomes part of the string and counts in its size: "S" has two characters afterwards.
std::string terminated(std::string_view text) {
    return std::string(text) + '\0';
}

// Letters pair with allLoadCases by index, so their order must match. The first and third case
// together give "S + 1".
std::string labelOf(LoadCaseSet cases) {
    constexpr std::string_view letters = "SV123";
    std::string label;
    for (std::size_t i = 0; i < allLoadCases.size(); ++i) {
        if (cases.contains(allLoadCases[i]))
            label += (label.empty() ? "" : " + ") + std::string(1, letters[i]);
    }
    return label;
}

}

Section rectangle(float width, float height) {
    return {.width = width, .height = height, .topCover = usualCover, .bottomCover = usualCover, .beddedWidth = width};
}

Section tee(float width, float height, float flangeWidth, float flangeThickness) {
    Section section = rectangle(width, height);
    // The flange, not the web, rests on the soil.
    section.flangeWidth = section.beddedWidth = flangeWidth;
    section.flangeThickness = flangeThickness;
    return section;
}

BeamBuilder::BeamBuilder() {
    model_.designCode = DesignCode::None;
    model_.output[Output::EachCombination] = Switch::Yes;
}

// Choosing None returns early and leaves classes and steels as they were. GlobalFactor alone sets
// a concrete grade; the other codes reset it to 0.
BeamBuilder& BeamBuilder::design(DesignCode code) {
    model_.designCode = code;
    if (code == DesignCode::None)
        return *this;
    model_.concreteClass = code == DesignCode::Din1045 ? 2 : 3;
    model_.mainSteel = model_.stirrupSteel = code == DesignCode::Din1045 ? 3 : 4;
    model_.concreteGrade = code == DesignCode::GlobalFactor ? 300 : 0;
    return *this;
}

BeamBuilder& BeamBuilder::uplift(UpliftMode mode) {
    model_.upliftMode = mode;
    return *this;
}

BeamBuilder& BeamBuilder::part(float length, const Section& section) {
    model_.parts.push_back({PartKind::Constant, shapeOf(section), length, section});
    return *this;
}

// The part carries only the start's shape, so both sections should be of one shape. The sections
// themselves go into the haunch.
BeamBuilder& BeamBuilder::haunch(float length, const Section& start, const Section& end) {
    model_.parts.push_back({PartKind::Haunched, shapeOf(start), length});
    // Part numbers count from 1, so the size after the push is the number of the new part.
    model_.haunches.push_back({static_cast<int>(model_.parts.size()), start, end});
    return *this;
}

BeamBuilder& BeamBuilder::strip(float length, float width, float height) {
    // Stated outright, because shapeOf() would take this section for a rectangle.
    model_.parts.push_back({PartKind::Constant, SectionShape::Strip, length, rectangle(width, height)});
    return *this;
}

// Call it after the last part. Both profiles get the same moduli left and right, so the bedding is
// constant along the beam; an upper modulus of 0 or less repeats the lower one.
BeamBuilder& BeamBuilder::bedding(float modulus, float upperModulus) {
    const PerSet<float> moduli{modulus, upperModulus > 0 ? upperModulus : modulus};
    model_.beddingMethod = BeddingMethod::Modulus;
    model_.profiles = {{0, moduli, moduli}, {model_.length(), moduli, moduli}};
    return *this;
}

// Like bedding(), this needs the final length. Both ends get the same depths, so the layers run
// level.
BeamBuilder& BeamBuilder::layers(std::initializer_list<Layer> layers) {
    model_.beddingMethod = BeddingMethod::SoilLayers;
    model_.profiles = {{0}, {model_.length()}};
    for (const Layer& layer : layers) {
        // The size before the push is the index of the new layer; at() throws if there are more
        // layers than depths.
        for (Profile& profile : model_.profiles)
            profile.layerDepth.at(model_.layers.size()) = layer.depth;
        const std::string name = "Schicht " + std::to_string(model_.layers.size() + 1);
        model_.layers.push_back({terminated(name), {layer.modulus, layer.upperModulus}, 19});
    }
    return *this;
}

BeamBuilder& BeamBuilder::support(SupportType type, float x, float verticalSpring, float rotationalSpring) {
    model_.hasSupports = Switch::Yes;
    // The model takes the rotational spring before the vertical one, the reverse of the
    // parameters.
    model_.supports.push_back({type, LoadCase::Permanent, x, rotationalSpring, verticalSpring});
    return *this;
}

BeamBuilder& BeamBuilder::column(SupportType type, float x, ColumnEnd farEnd) {
    // The support has to be added first: the column refers to it by its number, which is then the
    // size of the list.
    support(type, x);
    model_.columns.push_back({static_cast<int>(model_.supports.size()), farEnd, 3, 30.0e6f, 6.75e-4f, 0.09f});
    return *this;
}

BeamBuilder& BeamBuilder::force(float x, float value, LoadCase loadCase) {
    model_.loads.push_back({.kind = LoadKind::Force, .loadCase = loadCase, .x = x, .value = value});
    return *this;
}

BeamBuilder& BeamBuilder::moment(float x, float value, LoadCase loadCase) {
    model_.loads.push_back({.kind = LoadKind::Moment, .loadCase = loadCase, .x = x, .value = value});
    return *this;
}

BeamBuilder& BeamBuilder::line(float x, float endX, float value, float endValue, LoadCase loadCase) {
    model_.loads.push_back({LoadKind::Line, loadCase, x, endX, value, endValue});
    return *this;
}

BeamBuilder& BeamBuilder::combination(std::initializer_list<LoadCase> cases, std::string_view name) {
    // The choice drops the lowest bit of the code by integer division: code 7 gives 7 / 2 + 1 = 4.
    Combination combination;
    for (const LoadCase loadCase : cases)
        combination.cases.insert(loadCase);
    // The entry's place in the list of combinations, if "S" and the cases after it are used without a gap.
    combination.choice = combination.cases.code / 2 + 1;
    combination.name = terminated(name);
    combination.label = terminated(labelOf(combination.cases));
    combination.output.values.fill(Switch::Yes);
    model_.combinations.push_back(combination);
    return *this;
}

BeamBuilder& BeamBuilder::point(float x) {
    model_.hasResultPoints = Switch::Yes;
    model_.resultPoints.push_back({x});
    return *this;
}

// Without a combination, a copy of the builder gets the permanent one, so this builder stays
// unchanged. The copy's list is no longer empty, which ends the recursion.
Model BeamBuilder::build() const {
    if (model_.combinations.empty())
        return BeamBuilder(*this).combination({LoadCase::Permanent}).build();
    return model_;
}

// A beam of 5 + 2 + 5 = 12 m, on springs at the left end and a column at the right. Permanent
// loads add up to 12 * 30 + 350 + 600 + 450 = 1760, the live loads to 430.
Model foundationBeam(DesignCode code) {
    using enum LoadCase;
    const Section low = tee(50, 80, 150, 35);
    const Section high = tee(50, 100, 150, 35);

    BeamBuilder builder;
    builder.design(code).uplift(UpliftMode::Iterate);
    builder.part(5, low).haunch(2, low, high).part(5, high).bedding(20000, 35000);
    builder.support(SupportType::Springs, 0, 50000, 20000).column(SupportType::ColumnBelow, 12, ColumnEnd::Hinged);
    builder.line(0, 12, 30, 30).force(1, 350).force(6, 600).force(10.5f, 450);
    builder.force(6, 250, Live).force(10.5f, 180, Live).moment(1, 90, Extra1);
    builder.combination({Permanent}, "Eigengewicht").combination({Permanent, Live}, "Volllast");
    builder.combination({Permanent, Live, Extra1}, "Volllast mit Wind");
    return builder.point(3.5f).point(8.5f).build();
}

Model largestBeam(BeddingMethod method, DesignCode code) {
    using enum LoadCase;
    constexpr float partLength = 2;
    constexpr float length = maxParts * partLength;

    BeamBuilder builder;
    builder.design(code).uplift(UpliftMode::Iterate);
    // Each pass adds two parts, so `length` is the beam's true length only while maxParts is even.
    for (int pair = 0; pair < maxParts / 2; ++pair)
        builder.part(partLength, rectangle(150, 80)).haunch(partLength, rectangle(150, 80), rectangle(150, 100));

    if (method == BeddingMethod::Modulus) {
        builder.bedding(20000, 40000);
    } else {
        builder.layers({{0.8f, 10000, 15000},
                        {1.6f, 14000, 20000},
                        {2.4f, 20000, 30000},
                        {3.2f, 8000, 12000},
                        {4.4f, 30000, 45000},
                        {5.6f, 40000, 60000},
                        {6.8f, 60000, 80000},
                        {8, 80000, 100000}});
    }

    // 0.7 + 1.6 * i never meets a part joint, as those lie at multiples of 2. The supports thus
    // add nodes of their own.
    for (int i = 0; i < maxSupports; ++i)
        builder.support(SupportType::Springs, 0.7f + 1.6f * i, 5000, 2000);
    // The offset 0.37 keeps every force inside the beam. Forces 0, 7, 14 and so on are 900, the
    // others 120, and the load cases take turns.
    for (int i = 0; i < maxLoads; ++i)
        builder.force(length * (i + 0.37f) / maxLoads, i % 7 == 0 ? 900 : 120, allLoadCases[i % allLoadCases.size()]);

    // These places coincide with neither a joint nor a support.
    for (int i = 0; i < maxResultPoints; ++i)
        builder.point(0.23f + 1.25f * i);

    // Permanent is in every combination, and the last one holds all five cases.
    builder.combination({Permanent}).combination({Permanent, Live}).combination({Permanent, Extra1});
    builder.combination({Permanent, Live, Extra1}).combination({Permanent, Extra2}).combination({Permanent, Extra3});
    builder.combination({Permanent, Live, Extra2}).combination({Permanent, Extra1, Extra2});
    builder.combination({Permanent, Live, Extra3}).combination({Permanent, Live, Extra1, Extra2, Extra3});
    return builder.build();
}

}

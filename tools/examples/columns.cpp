/*
 * Builds four example columns of one storey each. storey() makes the model with a single segment,
 * load() and selfWeight() make loads for that segment, and each example then sets its imperfection
 * and load cases. The polygonal column brings its outline along as a separate record, and the last
 * column takes a load from the foot of S2.
 */
#include "base/code_page.h"
#include "column/model/output_flags.h"
#include "column/position/load_fields.h"
#include "examples.h"

#include <algorithm>

namespace tools::examples {
namespace {

using namespace column;

constexpr Supports pinned = {.displacementY = rigidSupport, .displacementZ = rigidSupport};
/// From the face to the axis of a bar, m.
constexpr float cover = 0.05f;

/// With the choices of the output chapter that give them: all tables (bit 2) and all pictures (bit 6).
std::uint32_t allTablesAndPictures() {
    constexpr auto first = static_cast<std::uint32_t>(OutputFlag::GeneralData);
    constexpr auto last = static_cast<std::uint32_t>(OutputFlag::ResultDiagrams);
    constexpr std::uint32_t choices = 1u << 2 | 1u << 6;
    // Twice the last bit minus the first sets each bit from first to last: for 4 and 32 it is 64 -
    // 4 = 60 = 4 + 8 + 16 + 32. That holds while both values are single bits and first is not
    // above last.
    return (2 * last - first) | choices;
}

/// One storey of B 35 and BSt 500, reinforced alike over its height.
ColumnModel storey(float height, const Section& section, const Supports& head, const Supports& foot) {
    // Creep is off here; slenderColumn() switches it on afterwards.
    return {.concreteStrength = 23,
            .concreteModulus = 34000,
            .creepCoefficient = 0,
            .envelopeFlag = 1,
            .outputFlags = allTablesAndPictures(),
            .sections = {section},
            .headSupports = head,
            .segments = {{.length = height, .elements = maxSegmentElements, .jointSupports = foot}}};
}

/// The unintended eccentricity of DIN 1045.
float imperfectionFor(float bucklingLength) {
    return bucklingLength / 300;
}

/// What the example files hold in the slots that a circle or a polygon leaves unused.
constexpr ShapeSlots exampleLeftovers = {.barCounts = {2, 2}};

Section rectangle(float width, float depth) {
    // A bar axis lies `cover` inside each face: a width of 0.4 leaves a span of 0.3.
    return {.shape = RectangleShape{
                .width = width, .depth = depth, .barSpanY = width - 2 * cover, .barSpanZ = depth - 2 * cover}};
}

/// `permanentShare` of it acts long enough to cause creep.
Load load(LoadType type, float value1, float value2, float permanentShare) {
    constexpr float safetyFactor = 1.75f;
    // The two ones are the first and the last segment loaded: storey() makes just one.
    return {type, 1, 1, value1, value2, safetyFactor, permanentShare};
}

Load selfWeight() {
    constexpr float unitWeight = 25;
    // A vertical load carries a unit weight in its first value and a force in its second.
    return load(LoadType::Vertical, unitWeight, 0, 1);
}

ColumnExample slenderColumn() {
    using enum LoadType;
    constexpr float height = 6;
    ColumnModel model = storey(height, rectangle(0.4f, 0.5f), {}, fixedSupports);
    model.creepCoefficient = 2.5f;
    // A cantilever buckles over twice its height: 12 / 300 = 0.04.
    model.imperfection = imperfectionFor(2 * height);
    // Wind has a permanent share of 0, so it adds nothing to creep, while the own weight counts in
    // full.
    model.loadCases = {
        {"Volllast mit Wind",
         {selfWeight(), load(Vertical, 0, 480, 0.7f), load(Horizontal, 4, 9, 0), load(LineZX, 2.4f, 2.4f, 0)}},
        {"Dachlast mit Wind",
         {selfWeight(), load(Vertical, 0, 340, 1), load(Horizontal, 8, 9, 0), load(LineZX, 2.4f, 2.4f, 0)}}};
    return {{"S1",
             {"Schlanke Hallenstütze 40/50, zweiachsig, mit Kriechen"_cp,
              "Kragstütze, h = 6,00 m, im Köcher eingespannt. B 35, BSt 500."_cp,
              "Lasten aus Dachbinder, Schnee und Wind in beiden Richtungen."},
             model}};
}

ColumnExample roundColumn() {
    using enum LoadType;
    constexpr float height = 3.6f;
    constexpr float radius = 0.175f;
    // Solid, because the inner radius is 0; the bars lie on a circle of radius 0.125.
    const Section circle{.shape = CircleShape{.outerRadius = radius, .innerRadius = 0, .barRadius = radius - cover},
                         .storedLeftovers = exampleLeftovers};
    ColumnModel model = storey(height, circle, pinned, pinned);
    model.imperfection = imperfectionFor(height);
    model.loadCases = {{"Volllast", {selfWeight(), load(Vertical, 0, 850, 0.7f), load(Moment, 42, 0, 0.7f)}}};
    return {{"S2",
             {"Rundstütze d = 35 im Obergeschoss"_cp, "Pendelstütze, h = 3,60 m. B 35, BSt 500."_cp,
              "Deckenlast mit Kopfmoment. Sie steht auf Position S4."},
             model}};
}

/// A T of a 70 by 25 cm flange and a 30 cm web, 55 cm deep, with a bar near each outer corner and two in the flange.
PolygonRecord teeSection() {
    constexpr float barArea = 3.14f;
    // The outline is closed by repeating its first corner, and the repeated one counts: 9 corners
    // for 8 edges.
    const std::vector<Corner> corners = {{0, 0},        {0.7f, 0},     {0.7f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.55f},
                                         {0.2f, 0.55f}, {0.2f, 0.25f}, {0, 0.25f},    {0, 0}};
    const std::vector<Corner> barAxes = {{0.05f, 0.05f}, {0.25f, 0.05f}, {0.45f, 0.05f}, {0.65f, 0.05f},
                                         {0.65f, 0.2f},  {0.45f, 0.5f},  {0.25f, 0.5f},  {0.05f, 0.2f}};
    PolygonRecord polygon{static_cast<int>(corners.size()), static_cast<int>(barAxes.size())};
    std::ranges::copy(corners, polygon.cornerSlots.begin());
    std::ranges::transform(barAxes, polygon.barSlots.begin(), [](Corner axis) { return Bar{axis.y, axis.z, barArea}; });
    return polygon;
}

ColumnExample polygonalColumn() {
    using enum LoadType;
    constexpr float height = 5;
    // Flange 0.7 * 0.25 = 0.175 with its centre at 0.125, web 0.3 * 0.3 = 0.09 at 0.4: 0.0579 /
    // 0.265 puts the centroid at 0.218. It must follow any change to the corners in teeSection().
    constexpr Corner centroid{0.35f, (0.175f * 0.125f + 0.09f * 0.4f) / 0.265f};
    // teeSection() starts at (0, 0), so its first corner lies at minus the centroid when measured
    // from there. Number 1 is the record returned with this example.
    const Section tee{.shape = PolygonShape{.polygonNo = 1, .firstCornerY = -centroid.y, .firstCornerZ = -centroid.z},
                      .storedLeftovers = exampleLeftovers};
    ColumnModel model = storey(height, tee, {}, fixedSupports);
    model.imperfection = imperfectionFor(2 * height);
    model.loadCases = {
        {"Volllast mit Wind", {selfWeight(), load(Vertical, 0, 900, 0.7f), load(Horizontal, 10, 22, 0)}}};
    return {{"S3",
             {"Wandpfeiler mit T-Querschnitt (Polygon)", "Kragstütze, h = 5,00 m. B 35, BSt 500."_cp,
              "Flansch 70/25, Vorlage 30/30, acht Bewehrungsstäbe."_cp},
             model},
            {teeSection()}};
}

ColumnExample columnBelowAnother() {
    using enum LoadType;
    constexpr float height = 4.2f;
    // The third load below, counted from 1: a vertical force of 0 whose value comes from S2. The
    // binding names its second value, which holds the force.
    constexpr int boundRow = 3;
    ColumnModel model = storey(height, rectangle(0.35f, 0.35f), pinned, pinned);
    model.imperfection = imperfectionFor(height);
    model.loadCases = {
        {"Volllast",
         {selfWeight(), load(Vertical, 0, 520, 0.7f), load(Vertical, 0, 0, 0.7f), load(Moment, 35, 18, 0.7f)}}};
    return {{"S4",
             {"Stütze 35/35 im Erdgeschoss, Last aus S2"_cp, "Pendelstütze, h = 4,20 m. B 35, BSt 500."_cp,
              "Die zweite Einzellast ist an die Fußkraft von S2 gebunden."_cp},
             model,
             {footForceOf("S2", {1, boundRow, bindingSlot(Vertical, 2).value()}, 1)}}};
}

}

std::vector<ColumnExample> columns() {
    return {slenderColumn(), roundColumn(), polygonalColumn(), columnBelowAnother()};
}

}

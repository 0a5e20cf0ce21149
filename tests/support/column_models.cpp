/*
 * Makes column positions for tests, from single sections up to whole columns, fixed or random.
 * Section functions turn outer dimensions into shapes and bar places; ColumnBuilder numbers them,
 * strings segments together from the head down and hangs loads on the latest load case. Most
 * builder calls act on the last segment or load case, so their order matters, and build() gives a
 * copy with the foot put in. Values that the builder has no call for are set on the finished
 * position.
 */
#include "support/column_models.h"

#include <algorithm>
#include <array>
#include <string>

namespace support::columns {
namespace {

/// The number, from 1, of `item` in `items`, which gain it if they lack it.
template <class Item>
int numberOf(std::vector<Item>& items, const Item& item) {
    // A missing item is found at the end, so its index is the size before it is added: the third
    // different item gets number 3.
    const auto index = std::ranges::find(items, item) - items.begin();
    if (index == std::ssize(items))
        items.push_back(item);
    return static_cast<int>(index) + 1;
}

/// The slots that these positions' circles, polygons and given values leave unused hold two bars each way.
constexpr ShapeSlots unusedBarCounts = {.barCounts = {2, 2}};

}

Section rectangle(float width, float depth, float cover, BarRows bars) {
    return {.shape = RectangleShape{.width = width,
                                    .depth = depth,
                                    .barSpanY = width - 2 * cover,
                                    .barSpanZ = depth - 2 * cover,
                                    .barsAlongY = bars.alongY,
                                    .barsAlongZ = bars.alongZ}};
}

Section circle(float diameter, float innerDiameter, float cover) {
    return {.shape = CircleShape{.outerRadius = diameter / 2,
                                 .innerRadius = innerDiameter / 2,
                                 .barRadius = diameter / 2 - cover},
            .storedLeftovers = unusedBarCounts};
}

// Each inertia takes the square of the dimension across its axis: 0.3 by 0.5 m gives an area of
// 0.15, inertiaY 0.003125 and inertiaZ 0.001125.
Section elasticRectangle(float width, float depth) {
    const float area = width * depth;
    return {.shape = GivenValuesShape{.area = area,
                                      .inertiaY = area * depth * depth / 12,
                                      .inertiaZ = area * width * width / 12,
                                      .extentY = width,
                                      .extentZ = depth},
            .storedLeftovers = unusedBarCounts};
}

// The stored corner count includes the closing corner, so a rectangle counts 5. `corners` must not
// be empty, and the slots must have room for one corner more than given, since nothing here checks
// the sizes.
PolygonRecord polygonOf(const std::vector<Corner>& corners, const std::vector<Bar>& bars) {
    PolygonRecord record = {static_cast<int>(corners.size()) + 1, static_cast<int>(bars.size())};
    *std::ranges::copy(corners, record.cornerSlots.begin()).out = corners.front();
    std::ranges::copy(bars, record.barSlots.begin());
    return record;
}

PolygonRecord rectangularPolygon(float width, float depth, float cover) {
    const float right = width - cover;
    const float top = depth - cover;
    return polygonOf({{0, 0}, {width, 0}, {width, depth}, {0, depth}},
                     {{cover, cover, 1}, {right, cover, 1}, {right, top, 1}, {cover, top, 1}});
}

PolygonRecord lShape(float width, float depth, float thickness, float cover) {
    const float right = width - cover;
    const float top = depth - cover;
    // The bar line inside a leg, measured from the outer face: a 0.2 m leg with 0.05 m of cover
    // has bars at 0.05 and 0.15. The thickness must exceed twice the cover, or the two lines meet
    // or swap.
    const float inner = thickness - cover;
    return polygonOf(
        {{0, 0}, {width, 0}, {width, thickness}, {thickness, thickness}, {thickness, depth}, {0, depth}},
        {{cover, cover, 1}, {right, cover, 1}, {right, inner, 1}, {inner, inner, 1}, {inner, top, 1}, {cover, top, 1}});
}

PolygonRecord tShape(float flange, float flangeThickness, float web, float depth, float cover) {
    // The web stands centred under the flange: a flange of 1.0 m and a web of 0.3 m put its faces
    // at 0.35 and 0.65.
    const float left = (flange - web) / 2;
    const float right = (flange + web) / 2;
    const float underside = depth - flangeThickness;
    return polygonOf({{left, 0},
                      {right, 0},
                      {right, underside},
                      {flange, underside},
                      {flange, depth},
                      {0, depth},
                      {0, underside},
                      {left, underside}},
                     {{left + cover, cover, 1},
                      {right - cover, cover, 1},
                      {flange - cover, underside + cover, 1},
                      {flange - cover, depth - cover, 1},
                      {cover, depth - cover, 1},
                      {cover, underside + cover, 1}});
}

ColumnBuilder::ColumnBuilder() {
    constexpr std::uint32_t allTablesAndPictures = 0x7ffe44;
    position_.model = {.creepCoefficient = 0, .outputFlags = allTablesAndPictures, .sections = {}, .segments = {}};
}

ColumnBuilder& ColumnBuilder::segment(float length, const Section& section, int elements) {
    ColumnModel& model = position_.model;
    // Zones are numbered through the whole column. After a staggered segment with zones 1 to 8 the
    // next one starts at 9.
    const int zone = model.segments.empty() ? 1 : model.segments.back().zoneTo + 1;
    model.segments.push_back({length, numberOf(model.sections, section), elements, zone, zone});
    return *this;
}

// Works out the centroid, since the section places the polygon by its first corner relative to
// that point. For 0.4 by 0.6 m from the origin the area is 0.24 and the moments are 0.048 and
// 0.072, so the centroid lies at (0.2, 0.3) and the first corner at (-0.2, -0.3). The outline must
// enclose an area, as the moments are divided by it.
ColumnBuilder& ColumnBuilder::segment(float length, const PolygonRecord& polygon, int elements) {
    const std::span<const Corner> corners = polygon.corners();
    double area = 0;
    double momentY = 0;
    double momentZ = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Corner& from = corners[i - 1];
        const Corner& to = corners[i];
        // The signed area of the triangle between the origin and one side. Parts outside the
        // outline cancel over the full round, and a clockwise outline turns the sign of area and
        // moments alike, which leaves the centroid as it is.
        const double triangle = (double{from.y} * to.z - double{to.y} * from.z) / 2;
        area += triangle;
        // A triangle's centroid is the mean of its three corners, of which the origin adds
        // nothing.
        momentY += triangle * (from.y + to.y) / 3;
        momentZ += triangle * (from.z + to.z) / 3;
    }
    // An equal polygon gets its old number and the same first corner, so the whole section
    // compares equal and is shared too.
    const Section section = {.shape =
                                 PolygonShape{.polygonNo = numberOf(position_.polygons, polygon),
                                              .firstCornerY = static_cast<float>(corners.front().y - momentY / area),
                                              .firstCornerZ = static_cast<float>(corners.front().z - momentZ / area)},
                             .storedLeftovers = unusedBarCounts};
    return segment(length, section, elements);
}

// Call it before the next segment is added, because that one takes its zone from `zoneTo`. With 6
// elements from zone 2 the range becomes 2 to 7.
ColumnBuilder& ColumnBuilder::staggered() {
    Segment& last = position_.model.segments.back();
    last.zoneTo = last.zoneFrom + last.elements - 1;
    return *this;
}

// On the lowest segment build() replaces these supports with the foot.
ColumnBuilder& ColumnBuilder::joint(const Supports& supports) {
    position_.model.segments.back().jointSupports = supports;
    return *this;
}

ColumnBuilder& ColumnBuilder::offset(float y, float z) {
    position_.model.segments.back().offsetY = y;
    position_.model.segments.back().offsetZ = z;
    return *this;
}

ColumnBuilder& ColumnBuilder::head(const Supports& supports) {
    position_.model.headSupports = supports;
    return *this;
}

// Kept aside until build(), since a later segment may still become the lowest one.
ColumnBuilder& ColumnBuilder::foot(const Supports& supports) {
    foot_ = supports;
    return *this;
}

ColumnBuilder& ColumnBuilder::imperfection(float amplitude) {
    position_.model.imperfection = amplitude;
    return *this;
}

ColumnBuilder& ColumnBuilder::creep(float coefficient) {
    position_.model.creepCoefficient = coefficient;
    return *this;
}

ColumnBuilder& ColumnBuilder::planes(PlaneCode code) {
    position_.model.planeCode = code;
    return *this;
}

ColumnBuilder& ColumnBuilder::loadCase(std::string_view name) {
    position_.model.loadCases.push_back({.name = name});
    return *this;
}

// The factors are copied into each load as it is added. Earlier loads keep theirs, and a new load
// case does not bring the first values back.
ColumnBuilder& ColumnBuilder::factors(float loadFactor, float permanentFactor) {
    loadFactor_ = loadFactor;
    permanentFactor_ = permanentFactor;
    return *this;
}

// Segments count from 1 at the head, and both ends of the range are included.
ColumnBuilder& ColumnBuilder::load(LoadType type, int firstSegment, int lastSegment, float value1, float value2) {
    if (position_.model.loadCases.empty())
        loadCase("Vollast");
    position_.model.loadCases.back().loads.push_back(
        {type, firstSegment, lastSegment, value1, value2, loadFactor_, permanentFactor_});
    return *this;
}

ColumnBuilder& ColumnBuilder::selfWeight() {
    // A vertical load carries the unit weight in its first value and a single force in the second;
    // vertical() fills the other one. The range ends at the segments present now, so add them all
    // first.
    return load(LoadType::Vertical, 1, position_.model.segmentCount(), 25, 0);
}

ColumnBuilder& ColumnBuilder::vertical(float force, int segmentNo) {
    return load(LoadType::Vertical, segmentNo, segmentNo, 0, force);
}

ColumnBuilder& ColumnBuilder::horizontal(float alongY, float alongZ, int segmentNo) {
    return load(LoadType::Horizontal, segmentNo, segmentNo, alongY, alongZ);
}

ColumnBuilder& ColumnBuilder::moment(float aboutY, float aboutZ, int segmentNo) {
    return load(LoadType::Moment, segmentNo, segmentNo, aboutY, aboutZ);
}

// Needs at least one segment. The builder itself stays unchanged and can be continued.
ColumnPosition ColumnBuilder::build() const {
    ColumnPosition position = position_;
    position.model.segments.back().jointSupports = foot_;
    return position;
}

ColumnPosition angleCantilever() {
    ColumnPosition position = ColumnBuilder()
                                  .segment(9.1f, lShape(0.7f, 0.5f, 0.2f))
                                  .imperfection(0.0607f)
                                  .selfWeight()
                                  .vertical(397)
                                  .horizontal(13.02f, -0.71f)
                                  .build();
    // The builder starts from B 25, so the values for B 35 are put in afterwards.
    position.model.concreteStrength = 23;
    position.model.concreteModulus = 34000;
    position.model.sections.front().sectionCode = 0;
    return position;
}

ColumnPosition cantileverColumn() {
    ColumnBuilder column;
    column.segment(5, rectangle(0.4f, 0.5f)).imperfection(0.033f).creep(2.5f);
    return column.selfWeight().vertical(600).horizontal(6, 18).build();
}

ColumnPosition hallColumn() {
    ColumnBuilder column;
    // The offset belongs to the polygon segment and must come before the next segment() call. Its
    // 4 elements share zone 1, while the 6 staggered ones below take zones 2 to 7.
    column.segment(2.5f, rectangularPolygon(0.4f, 0.4f), 4).offset(0.2f, 0.05f);
    column.segment(6, rectangle(0.45f, 0.7f), 6).staggered();
    column.head({.displacementY = rigidSupport}).foot({rigidSupport, rigidSupport, -250000, rigidSupport});
    column.imperfection(0.04f).creep(2.5f);
    column.loadCase("Dach und Wind").selfWeight().vertical(320).load(LoadType::LineZX, 1, 2, 4.8f, 3);
    column.loadCase("Dach und Kran").selfWeight().vertical(320).vertical(410, 2).moment(-185, 0, 2);
    column.horizontal(12, 25, 2);
    // These factors reach only this case because it is the last one; a case added below would
    // inherit them.
    column.loadCase("Anprall").factors(1, 0).selfWeight().vertical(320).horizontal(0, 60, 2);

    ColumnPosition position = column.build();
    // Marks "Anprall", which therefore has to stay the last load case.
    position.model.loadCases.back().impactCase = 1;
    position.model.envelopeFlag = 1;
    return position;
}

ColumnPosition largestColumn(SectionShape shape) {
    ColumnBuilder column;
    for (int storey = 0; storey < maxSegments; ++storey) {
        // The side grows by 2.5 cm a storey, from 0.3 to 0.325 m and on, but takes no more than
        // `maxPolygons` different values. Further storeys would repeat the last size and share its
        // number, so the polygon table cannot overflow.
        const float side = 0.3f + 0.025f * static_cast<float>(std::min(storey, maxPolygons - 1));
        if (shape == SectionShape::Polygon)
            column.segment(3.5f, rectangularPolygon(side, side + 0.1f));
        else
            column.segment(3.5f, shape == SectionShape::Circle ? circle(side + 0.1f) : rectangle(side, side + 0.1f));
        column.staggered().joint(pinned);
    }
    column.head(pinned).imperfection(0.012f).creep(2.5f);

    // Each case fills up to 40 loads: one self-weight, a force and a moment on each of 16
    // segments, and seven line loads.
    for (int loadCaseNo = 1; loadCaseNo <= maxLoadCases; ++loadCaseNo) {
        const auto variation = static_cast<float>(loadCaseNo);
        column.loadCase("Laststellung " + std::to_string(loadCaseNo)).selfWeight();
        for (int segmentNo = 1; segmentNo <= maxSegments; ++segmentNo) {
            // The moments change direction from segment to segment and from case to case: segment
            // 1 is positive in case 1 and negative in case 2.
            const float sign = (segmentNo + loadCaseNo) % 2 == 0 ? 1 : -1;
            column.vertical(270 + 6 * variation, segmentNo);
            column.moment(sign * (90 - 4 * variation), 20 + 3 * variation, segmentNo);
        }
        for (int segmentNo = 1; segmentNo <= 7; ++segmentNo)
            column.load(LoadType::LineZX, segmentNo, segmentNo, 5, 4);
    }
    return column.build();
}

namespace {

// Draws from the caller's generator by reference, so each draw moves the sequence on. One seed
// gives one column, and adding, dropping or reordering a draw changes everything drawn after it.
class Dice {
public:
    explicit Dice(std::mt19937& random) : random_(random) {}

    // Not the standard's distributions, whose values differ from one library to the next.
    int upTo(int most) { return 1 + static_cast<int>(random_() % static_cast<unsigned>(most)); }
    bool oneIn(int chances) { return upTo(chances) == 1; }
    // Takes one of 1000 even steps and reaches `high` but not `low`: from 0 to 0.04 the least
    // value is 0.00004.
    float between(float low, float high) { return low + (high - low) * static_cast<float>(upTo(1000)) / 1000; }
    // Exactly zero in at least a quarter of the draws, so that loads in one plane only turn up
    // often.
    float around(float size) { return oneIn(4) ? 0 : between(-size, size); }

private:
    std::mt19937& random_;
};

void addRandomSegment(ColumnBuilder& column, Dice& dice, float size) {
    const float length = dice.oneIn(8) ? dice.between(0.1f, 0.6f) : dice.between(1.5f, 5);
    const float width = size * dice.between(0.8f, 1.2f);
    const float depth = size * dice.between(0.8f, 1.8f);
    const int elements = dice.upTo(maxSegmentElements);
    // Drawn for every segment, even when another shape is chosen below. Each face gets 2 to 5
    // bars.
    const Section barred = rectangle(width, depth, 0.04f, {1 + dice.upTo(4), 1 + dice.upTo(4)});

    // Draws 6 to 8 all reach the default, which makes the barred rectangle the most frequent
    // shape.
    switch (dice.upTo(8)) {
    case 1: column.segment(length, circle(depth), elements); break;
    case 2: column.segment(length, circle(depth + 0.2f, depth - 0.1f), elements); break;
    case 3: column.segment(length, rectangularPolygon(width, depth), elements); break;
    case 4: column.segment(length, lShape(width + 0.2f, depth + 0.2f, 0.7f * size, 0.04f), elements); break;
    case 5: column.segment(length, elasticRectangle(width, depth), elements); break;
    default: column.segment(length, barred, elements);
    }
    if (dice.oneIn(2))
        column.staggered();
}

void addRandomLoads(ColumnBuilder& column, Dice& dice, int segments, float size, bool preDeformed) {
    // Scales the loads to the column so that small and large ones are strained alike: a size of
    // 0.5 m gives 4375, and the first vertical force then lies between about -131 and 2625.
    const float squashLoad = 17500 * size * size;
    const auto addTwoValues = [&](LoadType type, int first, int last, float magnitude) {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and the two values could otherwise swap between compilers.
        const float value1 = dice.around(magnitude);
        column.load(type, first, last, value1, dice.around(magnitude));
    };
    column.vertical(squashLoad * dice.between(-0.03f, 0.6f));
    if (dice.oneIn(2))
        column.selfWeight();
    for (int loads = dice.upTo(4); loads > 0; --loads) {
        const int first = dice.upTo(segments);
        // Stays within the column: with 3 segments and `first` at 2, the draw is 1 or 2 and `last`
        // becomes 2 or 3.
        const int last = first - 1 + dice.upTo(segments - first + 1);
        // Inclination and bow, 7 and 8, can come up only for a pre-deformed column.
        switch (dice.upTo(preDeformed ? 8 : 6)) {
        case 1: addTwoValues(LoadType::Horizontal, first, first, 0.03f * squashLoad * size); break;
        case 2: addTwoValues(LoadType::Moment, first, first, 0.1f * squashLoad * size); break;
        case 3: addTwoValues(LoadType::LineYX, first, last, 20 * size); break;
        case 4: addTwoValues(LoadType::LineZX, first, last, 20 * size); break;
        case 5: addTwoValues(LoadType::LineAxial, first, last, 30); break;
        case 6: addTwoValues(LoadType::Temperature, first, last, 30); break;
        case 7: addTwoValues(LoadType::Inclination, first, last, 0.005f); break;
        default: addTwoValues(LoadType::Bow, first, last, 0.02f);
        }
    }
}

}

ColumnPosition randomColumn(std::mt19937& random) {
    Dice dice(random);
    ColumnBuilder column;
    const int segments = dice.upTo(3);
    const float size = dice.between(0.25f, 0.7f);
    // Joints and offsets are only for places between two segments. The position is tested before
    // the dice, so the lowest segment uses up no draw for them.
    for (int segmentNo = 1; segmentNo <= segments; ++segmentNo) {
        addRandomSegment(column, dice, size);
        if (segmentNo < segments && dice.oneIn(3))
            column.joint(pinned);
        if (segmentNo < segments && dice.oneIn(4))
            column.offset(dice.around(0.05f), 0.03f);
    }

    const Supports springs = {-2000, -500, 0, 0};
    const Supports coupled = {20, 20, 0, 0};
    const Supports footing = {rigidSupport, rigidSupport, -2e5f, -1e5f};
    // Repeated entries raise the odds: a pinned head comes up twice in seven, a fixed foot and
    // both planes every second time.
    const std::array heads = {freeEnd, pinned, pinned, guided, fixedSupports, springs, coupled};
    const std::array feet = {fixedSupports, fixedSupports, footing, pinned};
    const std::array planes = {PlaneCode::Both, PlaneCode::Both, PlaneCode::YX, PlaneCode::ZX};
    // Gives a copy, so it may also be handed a temporary array, as for the strain limit below. The
    // draw starts at 1, hence the subtraction.
    const auto anyOf = [&](const auto& choices) { return choices[dice.upTo(static_cast<int>(choices.size())) - 1]; };
    column.head(anyOf(heads));
    column.foot(anyOf(feet));
    column.planes(anyOf(planes));
    column.creep(dice.oneIn(2) ? 2.5f : 0);

    const bool preDeformed = dice.oneIn(4);
    // Either an imperfection or the chance of inclination and bow loads, so the two kinds of
    // pre-deformation do not add up.
    column.imperfection(preDeformed ? 0 : dice.between(0, 0.04f));
    addRandomLoads(column, dice, segments, size, preDeformed);

    ColumnPosition position = column.build();
    position.model.steelStrainLimit = anyOf(std::array{5.0f, -5.0f, 2.4f});
    // Runs over the distinct sections, so segments that share one also share these draws. The
    // reinforcement is touched only where the section is designed.
    for (Section& section : position.model.sections) {
        section.sectionCode = dice.upTo(3) - 1;
        if (section.isDesigned() && dice.oneIn(5))
            section.reinforcement()->least = 0;
    }
    return position;
}

}

#include "support/stable_branch_columns.h"

#include <array>
#include <cmath>
#include <random>
#include <utility>

namespace support::columns {
namespace {

constexpr float cover = 0.05f;
constexpr std::array<float, 4> concreteGrades{17.5f, 23, 27, 30}; ///< B 25 to B 55

class Draw {
public:
    explicit Draw(std::uint32_t seed) : random_(seed) {}
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    bool chance(float share) { return between(0, 1) < share; }
    float grade() { return concreteGrades[std::uniform_int_distribution<std::size_t>(0, 3)(random_)]; }

private:
    std::mt19937 random_;
};

/// The length of a cantilever of `slenderness` whose section has the radius of gyration `radius`.
float cantileverLength(float slenderness, float radius) {
    return slenderness * radius / 2;
}

struct Loading {
    float axialShare;   ///< of the factored head load against the concrete's strength times the area
    float eccentricity; ///< of H·L against the head load, as a share of the depth
};

/// A head load V and a head force H in the examined direction(s).
void load(ColumnBuilder& column, Draw& draw, float area, float depth, float length, float strength,
          const Loading& loading, bool bothPlanes) {
    const float force = loading.axialShare * area * strength * 1000 / 1.75f;
    const float shear = loading.eccentricity * depth * force / length;
    column.selfWeight().vertical(force);
    if (bothPlanes)
        column.horizontal(shear * draw.between(0.3f, 1), shear * draw.between(0.3f, 1) * (draw.chance(0.5f) ? 1 : -1));
    else
        column.horizontal(0, shear);
}

/// Where `creep` is given, the loads are permanent by a share of 0.6 to 1.
void creepUnder(ColumnBuilder& column, Draw& draw, float creep) {
    if (creep > 0)
        column.creep(creep).factors(1.75f, draw.between(0.6f, 1));
}

ColumnPosition finished(ColumnBuilder& column, float strength) {
    ColumnPosition position = column.build();
    position.model.concreteStrength = strength;
    position.model.steelStrainLimit = -5;
    for (Section& section : position.model.sections)
        section.sectionCode = 0;
    return position;
}

Section drawnRectangle(Draw& draw, float depth) {
    const float width = draw.between(0.25f, 0.6f);
    const bool moreBars = draw.chance(0.3f);
    return rectangle(width, depth, cover, moreBars ? BarRows{3, 3} : BarRows{});
}

/// A rectangular cantilever: its depth, then its slenderness, then its section drawn in that order.
struct DrawnCantilever {
    float depth;
    float length;
    Section section;
    float width;
};

DrawnCantilever drawnCantilever(Draw& draw, float leastDepth, float mostDepth, float leastSlenderness,
                                float mostSlenderness) {
    const float depth = draw.between(leastDepth, mostDepth);
    const float length = cantileverLength(draw.between(leastSlenderness, mostSlenderness), depth / std::sqrt(12.0f));
    Section section = drawnRectangle(draw, depth);
    const float width = section.as<RectangleShape>()->width;
    return {depth, length, std::move(section), width};
}

ColumnPosition rectangular(Draw& draw, float slenderness, Loading loading, float creep = 0) {
    const float strength = draw.grade();
    const float depth = draw.between(0.25f, 0.6f);
    const float length = cantileverLength(slenderness, depth / std::sqrt(12.0f));
    ColumnBuilder column;
    column.segment(length, drawnRectangle(draw, depth)).planes(PlaneCode::ZX).imperfection(2 * length / 300);
    creepUnder(column, draw, creep);
    const float width = column.build().model.sections.front().as<RectangleShape>()->width;
    load(column, draw, width * depth, depth, length, strength, loading, false);
    // Where the loads bend the weaker direction, the stronger is examined as well half the time: straight, it is
    // imperfect in its buckling shape.
    if (width >= depth && draw.chance(0.5f))
        column.planes(PlaneCode::Both);
    return finished(column, strength);
}

ColumnPosition polygonal(Draw& draw, bool lShaped, float creep = 0) {
    const float strength = draw.grade();
    const float width = draw.between(0.4f, 0.8f);
    const float depth = draw.between(0.4f, 0.7f);
    const float thickness = draw.between(0.2f, 0.3f);
    const PolygonRecord polygon =
        lShaped ? lShape(width, depth, thickness, cover) : tShape(width, thickness, thickness, depth);
    const float area = (width + depth - thickness) * thickness; // of either shape
    const float length = draw.between(3, 9);
    ColumnBuilder column;
    column.segment(length, polygon).imperfection(2 * length / 300);
    creepUnder(column, draw, creep);
    load(column, draw, area, std::min(width, depth), length, strength,
         {draw.between(0.03f, 0.25f), draw.between(0.05f, 0.6f)}, true);
    return finished(column, strength);
}

ColumnPosition circular(Draw& draw, float creep = 0) {
    const float strength = draw.grade();
    const float diameter = draw.between(0.3f, 0.7f);
    const float inner = draw.chance(0.3f) ? diameter * 0.5f : 0;
    const float radius = std::sqrt(diameter * diameter + inner * inner) / 4;
    const float length = cantileverLength(draw.between(70, 140), radius);
    ColumnBuilder column;
    column.segment(length, circle(diameter, inner, cover)).imperfection(2 * length / 300);
    creepUnder(column, draw, creep);
    const float area = 0.785398f * (diameter * diameter - inner * inner);
    load(column, draw, area, diameter, length, strength, {draw.between(0.04f, 0.3f), draw.between(0.05f, 0.6f)}, true);
    return finished(column, strength);
}

ColumnPosition twoSegments(Draw& draw) {
    const float strength = draw.grade();
    const auto [depth, length, lower, width] = drawnCantilever(draw, 0.3f, 0.6f, 70, 120);
    const Section upper = rectangle(width, 0.8f * depth, cover);
    ColumnBuilder column;
    column.segment(length / 2, upper).segment(length / 2, lower).planes(PlaneCode::ZX).imperfection(2 * length / 300);
    load(column, draw, width * depth, depth, length, strength, {draw.between(0.04f, 0.25f), draw.between(0.05f, 0.6f)},
         false);
    return finished(column, strength);
}

ColumnPosition footSpring(Draw& draw) {
    ColumnPosition position = rectangular(draw, draw.between(50, 110), {draw.between(0.04f, 0.3f), 0.2f});
    const RectangleShape& section = *position.model.sections.front().as<RectangleShape>();
    const float stiffness = position.model.concreteModulus * 1000 * section.width * std::pow(section.depth, 3) / 12 /
                            position.model.segments.front().length;
    position.model.segments.back().jointSupports.rotationY = -draw.between(2, 20) * stiffness;
    return position;
}

/// EI of a rectangle of the position's concrete, kNm².
float bendingStiffness(const ColumnModel& model, float width, float depth) {
    return model.concreteModulus * 1000 * width * std::pow(depth, 3) / 12;
}

/// How a column that is not a cantilever is held: its head sideways, rigidly or by a spring, on a clamped foot; its
/// head against turning on a clamped foot, so that it sways; or sideways at both ends, free to turn there.
enum class Holding { Propped, Sprung, Swaying, Pinned };

ColumnPosition heldHead(Draw& draw) {
    const float strength = draw.grade();
    const float depth = draw.between(0.25f, 0.5f);
    const auto holding = static_cast<Holding>(std::min(3, static_cast<int>(draw.between(0, 4))));
    // Propped, it buckles over about 0.7 of its length; swaying or pinned, over its length.
    const float buckling = holding == Holding::Propped || holding == Holding::Sprung ? 0.7f : 1;
    const float length = draw.between(60, 150) * depth / std::sqrt(12.0f) / buckling;
    const Section section = drawnRectangle(draw, depth);
    const float width = section.as<RectangleShape>()->width;
    ColumnBuilder column;
    column.segment(length / 2, section).segment(length / 2, section).planes(PlaneCode::ZX).imperfection(length / 300);
    creepUnder(column, draw, draw.chance(0.3f) ? draw.between(1, 2.5f) : 0);
    const float force = draw.between(0.05f, 0.45f) * width * depth * strength * 1000 / 1.75f;
    // Half-way down, F gives the clamped foot of a propped column 3 F L / 16.
    const float shear = draw.between(0.05f, 0.6f) * depth * force * 16 / (3 * length);
    column.selfWeight().vertical(force).horizontal(0, shear, 2);
    if (draw.chance(0.5f))
        column.horizontal(0, draw.between(-0.5f, 0.5f) * shear);
    // The head load stands off the axis by up to a fifth of the depth.
    if (draw.chance(0.5f))
        column.moment(draw.between(-0.2f, 0.2f) * depth * force, 0);
    if (holding == Holding::Pinned)
        column.foot({.displacementZ = rigidSupport});
    ColumnPosition position = finished(column, strength);
    // A spring of 1 to 10 times the stiffness 3 EI / L³ with which the cantilever holds its head.
    const float spring = 3 * bendingStiffness(position.model, width, depth) / std::pow(length, 3.0f);
    Supports& head = position.model.headSupports;
    switch (holding) {
    case Holding::Sprung: head.displacementZ = -draw.between(1, 10) * spring; break;
    case Holding::Swaying: head.rotationY = rigidSupport; break;
    default: head.displacementZ = rigidSupport;
    }
    return position;
}

ColumnPosition storeys(Draw& draw) {
    const float strength = draw.grade();
    const float depth = draw.between(0.3f, 0.6f);
    const float width = draw.between(0.3f, 0.6f);
    const float length = cantileverLength(draw.between(50, 120), depth / std::sqrt(12.0f));
    const bool bothPlanes = draw.chance(0.4f);
    const std::array<float, 3> shares{draw.between(0.2f, 0.4f), draw.between(0.2f, 0.4f), draw.between(0.2f, 0.4f)};
    const float shareSum = shares[0] + shares[1] + shares[2];
    ColumnBuilder column;
    // The storeys below are deeper than those above.
    for (int storey = 0; storey < 3; ++storey) {
        const float storeyDepth = depth * (0.7f + 0.15f * static_cast<float>(storey));
        column.segment(length * shares[storey] / shareSum, rectangle(width, storeyDepth, cover), 4);
        if (storey == 0 && draw.chance(0.5f)) {
            // A floor that holds the upper joint rigidly, or elastically by 0.3 to 3 times 3 EI / L³ of the whole
            // column.
            const float spring = 3 * bendingStiffness(ColumnModel{}, width, depth) / std::pow(length, 3.0f);
            const float stiffness = draw.chance(0.3f) ? rigidSupport : -draw.between(0.3f, 3) * spring;
            column.joint({.displacementY = bothPlanes ? stiffness : 0, .displacementZ = stiffness});
        }
    }
    column.planes(bothPlanes ? PlaneCode::Both : PlaneCode::ZX).imperfection(2 * length / 300);
    creepUnder(column, draw, draw.chance(0.3f) ? draw.between(1, 2.5f) : 0);
    column.selfWeight();
    const float force = draw.between(0.04f, 0.3f) * width * depth * strength * 1000 / 1.75f;
    // The forces along the column give the foot a moment of e · d · V.
    const float shear = draw.between(0.05f, 0.5f) * depth * force / length;
    for (int storey = 1; storey <= 3; ++storey) {
        column.vertical(force * draw.between(0.2f, 0.5f), storey);
        column.horizontal(bothPlanes ? shear * draw.between(-0.5f, 0.5f) : 0, shear * draw.between(0.1f, 0.6f), storey);
    }
    return finished(column, strength);
}

ColumnPosition headMoments(Draw& draw) {
    const float strength = draw.grade();
    const auto [depth, length, section, width] = drawnCantilever(draw, 0.25f, 0.6f, 60, 130);
    const bool bothPlanes = draw.chance(0.5f);
    ColumnBuilder column;
    column.segment(length, section).planes(bothPlanes ? PlaneCode::Both : PlaneCode::ZX).imperfection(2 * length / 300);
    const float axialShare = draw.between(0.04f, 0.3f);
    const float force = axialShare * width * depth * strength * 1000 / 1.75f;
    load(column, draw, width * depth, depth, length, strength, {axialShare, draw.between(0, 0.4f)}, bothPlanes);
    // An eccentricity of the head load of up to 0.4 of the depth, with the force or against it.
    const auto eccentric = [&](float size) { return draw.between(-0.4f, 0.4f) * size * force; };
    column.moment(eccentric(depth), bothPlanes ? eccentric(width) : 0);
    return finished(column, strength);
}

/// Two segments, the upper one at times thinner, free or held at the head. Wind runs from its value at the top of its
/// range to another at the bottom, over both segments or the upper one; at times cladding loads the axis as well.
ColumnPosition lineLoaded(Draw& draw) {
    const float strength = draw.grade();
    const float depth = draw.between(0.3f, 0.6f);
    const float width = draw.between(0.3f, 0.6f);
    const bool held = draw.chance(0.3f);
    const float length = draw.between(60, 130) * depth / std::sqrt(12.0f) / (held ? 0.7f : 2);
    const bool bothPlanes = draw.chance(0.4f);
    ColumnBuilder column;
    column.segment(length / 2, rectangle(width, depth * (draw.chance(0.5f) ? 0.8f : 1), cover), 6);
    column.segment(length / 2, rectangle(width, depth, cover), 6);
    column.planes(bothPlanes ? PlaneCode::Both : PlaneCode::ZX).imperfection((held ? 1 : 2) * length / 300);
    const float force = draw.between(0.04f, 0.3f) * width * depth * strength * 1000 / 1.75f;
    column.selfWeight().vertical(force);
    // A wind of q over the whole cantilever gives the foot q L² / 2, of e · d · V.
    const float wind = 2 * draw.between(0.05f, 0.5f) * depth * force / (length * length);
    const int last = draw.chance(0.7f) ? 2 : 1;
    column.load(LoadType::LineZX, 1, last, wind * draw.between(0.5f, 1.5f), wind * draw.between(0.5f, 1.5f));
    if (bothPlanes)
        column.load(LoadType::LineYX, 1, 2, wind * draw.between(-0.5f, 0.5f), wind * draw.between(-0.5f, 0.5f));
    if (draw.chance(0.4f))
        column.load(LoadType::LineAxial, 1, 2, draw.between(0, 0.2f) * force / length,
                    draw.between(0, 0.2f) * force / length);
    ColumnPosition position = finished(column, strength);
    if (held)
        position.model.headSupports.displacementZ = rigidSupport;
    return position;
}

}

std::string_view nameOf(StableBranchKind kind) {
    constexpr std::array<std::string_view, stableBranchKinds> names{
        "Rechteck",    "schlank",  "L-Polygon",     "T-Polygon", "Kreis",       "zwei Abschnitte",
        "Fussfeder",   "Kriechen", "Kopf gehalten", "Geschosse", "Kopfmomente", "Kriechen zweiachsig",
        "Linienlasten"};
    return names[static_cast<std::size_t>(kind)];
}

ColumnPosition stableBranchColumn(StableBranchKind kind, std::uint32_t seed) {
    Draw draw(seed);
    switch (kind) {
    case StableBranchKind::Rectangle: {
        const float slenderness = draw.between(70, 140);
        return rectangular(draw, slenderness,
                           {draw.between(0.04f, 0.3f) * 100 / slenderness, draw.between(0.03f, 0.6f)});
    }
    case StableBranchKind::SlenderCantilever:
        return rectangular(draw, draw.between(140, 180), {draw.between(0.02f, 0.12f), draw.between(0.03f, 0.6f)});
    case StableBranchKind::LPolygon: return polygonal(draw, true);
    case StableBranchKind::TPolygon: return polygonal(draw, false);
    case StableBranchKind::Circle: return circular(draw);
    case StableBranchKind::TwoSegments: return twoSegments(draw);
    case StableBranchKind::FootSpring: return footSpring(draw);
    case StableBranchKind::Creep:
        return rectangular(draw, draw.between(70, 120), {draw.between(0.04f, 0.25f), draw.between(0.03f, 0.6f)},
                           draw.between(1, 2.5f));
    case StableBranchKind::HeldHead: return heldHead(draw);
    case StableBranchKind::Storeys: return storeys(draw);
    case StableBranchKind::HeadMoments: return headMoments(draw);
    case StableBranchKind::LineLoads: return lineLoaded(draw);
    case StableBranchKind::CreepBothPlanes: {
        const float creep = draw.between(1, 2.5f);
        return draw.chance(0.5f) ? circular(draw, creep) : polygonal(draw, draw.chance(0.5f), creep);
    }
    }
    return {};
}

}

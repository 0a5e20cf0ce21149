/*
 * Searches a model for the first thing that would keep it from being calculated and words it for
 * the user. `findDefect` goes from the general data to the segments with their sections, then to
 * the nodes and the loads, and stops at the first hit. The `isSound` overloads each judge one
 * part, mostly through `areNumbers` and `arePositive`, which hold the limits for magnitudes. The
 * order matters where one check proves an index that the next step uses.
 */
#include "column/model/defects.h"

#include "base/code_page.h"
#include "column/model/polygon.h"
#include "column/model/section_slots.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace column {
namespace {

/// Far beyond anything that can be entered, and small enough for products of a few such values to stay finite.
constexpr float largestValue = 1e9f;
/// Anything smaller counts as zero.
constexpr float smallestDimension = 1e-9f;

bool areNumbers(std::initializer_list<float> values) {
    // A NaN fails the comparison and an infinity exceeds the limit, so neither needs a test of its
    // own.
    return std::ranges::all_of(values, [](float value) { return std::abs(value) <= largestValue; });
}

bool arePositive(std::initializer_list<float> values) {
    // `areNumbers` goes first, so `std::min` never has to order a NaN. The list must not be empty.
    return areNumbers(values) && std::min(values) >= smallestDimension;
}

bool within(int number, int first, int last) {
    return first <= number && number <= last;
}

bool hasSoundGeneralData(const ColumnModel& model) {
    const PlaneCode planes = model.planeCode;
    // At phi = 10 the denominator 4 - 0.4 * 10 is zero, and beyond that negative; phi = 2 gives
    // 1.6 / 3.2 = 0.5.
    constexpr float creepPole = 10; // the creep share is 0.8 phi / (4 - 0.4 phi)
    // The steel strain limit is judged by its absolute value, so either sign will do, but not
    // zero.
    return (planes == PlaneCode::YX || planes == PlaneCode::ZX || planes == PlaneCode::Both) &&
           arePositive({model.concreteStrength, model.steelStrength, model.concreteModulus,
                        std::abs(model.steelStrainLimit)}) &&
           areNumbers({model.imperfection}) && model.imperfection >= 0 && model.creepCoefficient >= 0 &&
           model.creepCoefficient < creepPole;
}

bool isSound(const ReinforcementLimits& limits) {
    // Only the upper limit has to be non-negative; a negative lower limit passes.
    return limits.least <= limits.most && limits.most >= 0;
}

bool isSound(const RectangleShape& rectangle) {
    return isSound(rectangle.reinforcement) && arePositive({rectangle.width, rectangle.depth}) &&
           rectangle.barSpanY >= 0 && rectangle.barSpanZ >= 0 && rectangle.barsAlongY >= 2 && rectangle.barsAlongZ >= 2;
}

bool isSound(const CircleShape& circle) {
    // Testing the difference demands a wall of some thickness: radii 0.3 and 0.3 give 0 and fail,
    // while an inner radius of 0 is accepted.
    return isSound(circle.reinforcement) && circle.innerRadius >= 0 &&
           arePositive({circle.outerRadius - circle.innerRadius, circle.barRadius});
}

bool isSound(const PolygonShape& polygon) {
    return isSound(polygon.reinforcement);
}

bool isSound(const GivenValuesShape& given) {
    return arePositive({given.area, given.inertiaY, given.inertiaZ, given.extentY, given.extentZ});
}

bool isSound(const UnknownShape&) {
    // Completes the overloads for the `std::visit` over the section's shape; a section of unknown
    // shape cannot be calculated.
    return false;
}

/// A slot that holds no number is damage, even one that the shape leaves unused.
bool isSound(const Section& section) {
    const auto& [polygonNo, lengths, barCounts, ratios] = storedSlots(section);
    if (!areNumbers({lengths[0], lengths[1], lengths[2], lengths[3], ratios[0], ratios[1]}))
        return false;
    return std::visit([](const auto& shape) { return isSound(shape); }, section.shape);
}

bool isSound(const Segment& segment, int sectionCount) {
    return arePositive({segment.length}) && areNumbers({segment.offsetY, segment.offsetZ}) &&
           within(segment.sectionNo, 1, sectionCount) && within(segment.elements, 1, maxSegmentElements);
}

/// A spring may be as stiff as it likes.
bool isSound(const Supports& supports) {
    // Tests only for finite values, not against `largestValue`: a stiffness of 1e12 passes,
    // infinity does not.
    return std::isfinite(supports.displacementY) && std::isfinite(supports.displacementZ) &&
           std::isfinite(supports.rotationY) && std::isfinite(supports.rotationZ);
}

bool isSound(const Load& load, int segmentCount) {
    // A column of n segments has n + 1 nodes. With 3 segments, place 4 is valid for a load at a
    // node but not for one on a segment.
    const int lastPlace = load.actsAtNode() ? segmentCount + 1 : segmentCount;
    // The first test also rejects a range that runs backwards, such as from 3 to 2.
    return within(load.firstSegment, 1, load.lastSegment) && load.lastSegment <= lastPlace &&
           areNumbers({load.value1, load.value2, load.loadFactor, load.permanentFactor});
}

std::optional<Defect> findSystemDefect(const ColumnModel& model) {
    for (int segmentNo = 1; segmentNo <= model.segmentCount(); ++segmentNo) {
        const Segment& segment = model.segment(segmentNo);
        // Has to precede `sectionOf`, because it proves that the segment's section number points
        // to an existing section.
        if (!isSound(segment, model.sectionCount()))
            return Defect{Defect::Kind::Segment, segmentNo};
        const Section& section = model.sectionOf(segment);
        if (!isSound(section))
            return Defect{Defect::Kind::Section, segment.sectionNo};
        // `as` gives a null pointer for other shapes, so bars are counted only for rectangles, and
        // only after the section has proved sound.
        if (const RectangleShape* rectangle = section.as<RectangleShape>();
            rectangle && rectangle->barCount() > maxBars)
            return Defect{Defect::Kind::TooManyBars, segment.sectionNo};
    }
    for (int nodeNo = 1; nodeNo <= model.segmentCount() + 1; ++nodeNo) {
        if (!isSound(model.supports(nodeNo)))
            return Defect{Defect::Kind::Supports, nodeNo};
    }
    return std::nullopt;
}

std::optional<Defect> findLoadDefect(const ColumnModel& model) {
    for (int loadCaseNo = 1; loadCaseNo <= model.loadCaseCount(); ++loadCaseNo) {
        const std::vector<Load>& loads = model.loadCases[loadCaseNo - 1].loads;
        for (int loadNo = 1; loadNo <= std::ssize(loads); ++loadNo) {
            // Numbers count from 1 for the user, hence the - 1 in the accesses. A load case
            // without loads has no defect.
            if (!isSound(loads[loadNo - 1], model.segmentCount()))
                return Defect{Defect::Kind::Load, loadNo, loadCaseNo};
        }
    }
    return std::nullopt;
}

}

std::string Defect::message() const {
    const auto numbered = [this](std::string_view what, std::string_view fault) {
        return std::string(what) + ' ' + std::to_string(number) + ": " + std::string(fault);
    };
    // With no `default` label, a compiler can warn about a kind that is not handled. `Load` leaves
    // the switch because its text needs two numbers.
    switch (kind) {
    case Kind::GeneralData: return std::string("Baustoffe, Kriechzahl, Richtung oder Imperfektion sind ungültig."_cp);
    case Kind::NoSegments: return std::string("Die Stütze hat keinen Abschnitt."_cp);
    case Kind::Section: return numbered("Querschnitt", "Form, Abmessungen oder Bewehrung sind ungültig."_cp);
    case Kind::TooManyBars: return numbered("Querschnitt", "ZU VIELE STAHLEINLAGEN");
    case Kind::Segment: return numbered("Abschnitt", "Länge, Querschnitt, Teilung oder Versatz sind ungültig."_cp);
    case Kind::Supports: return numbered("Knoten", "Die Lagerung ist ungültig."_cp);
    case Kind::Load: break;
    }
    // Load 3 of load case 2 gives "Lastfall 2, Last 3: " and then the fault.
    return numbered("Lastfall " + std::to_string(loadCaseNo) + ", Last", "Abschnitt oder Wert ist ungültig."_cp);
}

std::optional<Defect> findDefect(const ColumnModel& model) {
    if (!hasSoundGeneralData(model))
        return Defect{Defect::Kind::GeneralData};
    // Tested separately, since the loop over the segments finds nothing to object to in an empty
    // list.
    if (model.segments.empty())
        return Defect{Defect::Kind::NoSegments};
    if (const std::optional<Defect> defect = findSystemDefect(model))
        return defect;
    return findLoadDefect(model);
}

}

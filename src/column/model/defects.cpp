#include "column/model/defects.h"

#include "base/code_page.h"
#include "column/model/polygon.h"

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
    return std::ranges::all_of(values, [](float value) { return std::abs(value) <= largestValue; });
}

bool arePositive(std::initializer_list<float> values) {
    return areNumbers(values) && std::min(values) >= smallestDimension;
}

bool within(int number, int first, int last) {
    return first <= number && number <= last;
}

bool hasSoundGeneralData(const ColumnModel& model) {
    const PlaneCode planes = model.planeCode;
    constexpr float creepPole = 10; // the creep share is 0.8 phi / (4 - 0.4 phi)
    return (planes == PlaneCode::YX || planes == PlaneCode::ZX || planes == PlaneCode::Both) &&
           arePositive({model.concreteStrength, model.steelStrength, model.concreteModulus,
                        std::abs(model.steelStrainLimit)}) &&
           areNumbers({model.imperfection}) && model.imperfection >= 0 && model.creepCoefficient >= 0 &&
           model.creepCoefficient < creepPole;
}

bool isSound(const Section& section) {
    if (!areNumbers({section.dim1, section.dim2, section.dim3, section.dim4, section.minReinf, section.maxReinf}))
        return false;
    const bool soundLimits = section.minReinf <= section.maxReinf && section.maxReinf >= 0;
    switch (section.shape) {
    case SectionShape::Rectangle:
        return soundLimits && arePositive({section.width(), section.depth()}) && section.barSpanY() >= 0 &&
               section.barSpanZ() >= 0 && section.barCount1 >= 2 && section.barCount2 >= 2;
    case SectionShape::Circle:
        return soundLimits && section.innerRadius() >= 0 &&
               arePositive({section.outerRadius() - section.innerRadius(), section.barRadius()});
    case SectionShape::Polygon: return soundLimits;
    case SectionShape::GivenValues:
        return arePositive({section.givenArea(), section.givenInertiaY(), section.givenInertiaZ(),
                            section.givenExtentY(), section.givenExtentZ()});
    }
    return false;
}

bool isSound(const Segment& segment, int sectionCount) {
    return arePositive({segment.length}) && areNumbers({segment.offsetY, segment.offsetZ}) &&
           within(segment.sectionNo, 1, sectionCount) && within(segment.elements, 1, maxSegmentElements);
}

/// A spring may be as stiff as it likes.
bool isSound(const Supports& supports) {
    return std::isfinite(supports.displacementY) && std::isfinite(supports.displacementZ) &&
           std::isfinite(supports.rotationY) && std::isfinite(supports.rotationZ);
}

bool isSound(const Load& load, int segmentCount) {
    const int lastPlace = load.actsAtNode() ? segmentCount + 1 : segmentCount;
    return within(load.firstSegment, 1, load.lastSegment) && load.lastSegment <= lastPlace &&
           areNumbers({load.value1, load.value2, load.loadFactor, load.permanentFactor});
}

std::optional<Defect> findSystemDefect(const ColumnModel& model) {
    for (int segmentNo = 1; segmentNo <= model.segmentCount(); ++segmentNo) {
        const Segment& segment = model.segment(segmentNo);
        if (!isSound(segment, model.sectionCount()))
            return Defect{Defect::Kind::Segment, segmentNo};
        const Section& section = model.sectionOf(segment);
        if (!isSound(section))
            return Defect{Defect::Kind::Section, segment.sectionNo};
        if (section.shape == SectionShape::Rectangle && section.barCount() > maxBars)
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
    switch (kind) {
    case Kind::GeneralData: return std::string("Baustoffe, Kriechzahl, Richtung oder Imperfektion sind ungültig."_cp);
    case Kind::NoSegments: return std::string("Die Stütze hat keinen Abschnitt."_cp);
    case Kind::Section: return numbered("Querschnitt", "Form, Abmessungen oder Bewehrung sind ungültig."_cp);
    case Kind::TooManyBars: return numbered("Querschnitt", "ZU VIELE STAHLEINLAGEN");
    case Kind::Segment: return numbered("Abschnitt", "Länge, Querschnitt, Teilung oder Versatz sind ungültig."_cp);
    case Kind::Supports: return numbered("Knoten", "Die Lagerung ist ungültig."_cp);
    case Kind::Load: break;
    }
    return numbered("Lastfall " + std::to_string(loadCaseNo) + ", Last", "Abschnitt oder Wert ist ungültig."_cp);
}

std::optional<Defect> findDefect(const ColumnModel& model) {
    if (!hasSoundGeneralData(model))
        return Defect{Defect::Kind::GeneralData};
    if (model.segments.empty())
        return Defect{Defect::Kind::NoSegments};
    if (const std::optional<Defect> defect = findSystemDefect(model))
        return defect;
    return findLoadDefect(model);
}

}

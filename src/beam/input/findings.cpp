/*
 * Checks a complete model for input that cannot be calculated or designed, and gathers messages
 * that say which entry is wrong and in which chapters it can be corrected. Each check is a
 * function from the model to its findings, mostly one chain of tests on a Report, which turns into
 * the findings when it is returned. The table at the end lists the checks in order and notes which
 * are not to be repeated. The checks only read the model, so they share no state apart from it.
 */
#include "beam/input/findings.h"

#include "beam/input/dependent_rows.h"
#include "beam/input/positions.h"
#include "beam/input/possible_combinations.h"
#include "beam/model/materials.h"
#include "beam/model/node_sharing.h"
#include "beam/texts.h"

#include <algorithm>
#include <array>

namespace beam {
namespace {

using forms::TextRange;
using std::ranges::any_of;

/// Collects the findings of a group.
class Report {
public:
    // These chapters are copied into each finding as it is added. A later change of chapters
    // therefore leaves earlier findings as they are.
    Report(std::initializer_list<Chapter> chapters) : chapters_(chapters) {}

    /// Where the findings from here on are corrected.
    Report& correctedIn(std::vector<Chapter> chapters) {
        chapters_ = std::move(chapters);
        return *this;
    }

    // Without an entry number the finding concerns the table or the model as a whole.
    Report& when(bool wrong, TextRange message, std::optional<int> entry = std::nullopt) {
        if (wrong)
            findings_.push_back({message, entry, std::nullopt, chapters_});
        return *this;
    }

    /// A message that names an entry of each table, by their numbers.
    template <typename Entry, typename Other, typename Test>
    Report& forEachNumberedPair(const std::vector<Entry>& entries, const std::vector<Other>& others, TextRange message,
                                Test clash) {
        for (int number = 1; const Entry& entry : entries) {
            for (int otherNumber = 1; const Other& other : others) {
                // The addresses are compared as untyped pointers because the two tables may hold
                // different types. Within one table this keeps an entry from clashing with itself.
                if (static_cast<const void*>(&entry) != &other && clash(entry, other))
                    findings_.push_back({message, number, otherNumber, chapters_});
                ++otherNumber;
            }
            ++number;
        }
        return *this;
    }

    template <typename Entry, typename Test>
    Report& forEach(const std::vector<Entry>& entries, TextRange message, Test isWrong) {
        for (int number = 1; const Entry& entry : entries)
            when(isWrong(entry), message, number++);
        return *this;
    }

    /// Two entries of one table are reported from both sides.
    template <typename Entry, typename Other, typename Test>
    Report& forEachPair(const std::vector<Entry>& entries, const std::vector<Other>& others, TextRange message,
                        Test clash) {
        // Tests each ordered pair, so a symmetric clash between two entries of one table gives two
        // findings. These carry no entry numbers.
        for (const Entry& entry : entries) {
            for (const Other& other : others)
                when(static_cast<const void*>(&entry) != &other && clash(entry, other), message);
        }
        return *this;
    }

    // Lets a check return its chain of tests directly as Findings. The list is copied, so the
    // temporary Report may end with the statement.
    operator Findings() const { return findings_; }

private:
    std::vector<Chapter> chapters_;
    Findings findings_;
};

bool designs(const Model& model) {
    return model.designCode != DesignCode::None;
}

// General data

Findings ownConcreteGrade(const Model& model) {
    const auto& grades = globalFactorConcreteGrades;
    // A grade counts as the engineer's own when its class has no row in the table. Only then is
    // the range tested, with the first and last rows as limits, so the table must run from the
    // smallest grade to the largest.
    const bool isOwn = model.materialCode() == DesignCode::GlobalFactor && !materialRow(grades, model.concreteClass);
    const bool outside = model.concreteGrade < grades.front() || model.concreteGrade > grades.back();
    return Report{Chapter::GeneralData}.when(isOwn && outside, text::ownGradeOutOfRange);
}

Findings listedConcrete(const Model& model) {
    // The other codes need a listed concrete: one for which no elasticity is found is reported.
    // The global-factor code is left out here because it has its own check of the grade.
    const bool unknown = model.materialCode() != DesignCode::GlobalFactor && !concreteElasticity(model);
    return Report{Chapter::GeneralData}.when(unknown, text::concreteNotInCode);
}

bool isUnknownSteel(const Model& model, int steel) {
    // Only this code looks its steel up in the table, so under any other a steel number is not
    // questioned.
    return model.designCode == DesignCode::Din1045 && !materialRow(dinSteels, steel);
}

Findings mainSteel(const Model& model) {
    return Report{Chapter::GeneralData}.when(isUnknownSteel(model, model.mainSteel), text::mainSteelNotInCode);
}

Findings stirrupSteel(const Model& model) {
    return Report{Chapter::GeneralData}.when(isUnknownSteel(model, model.stirrupSteel), text::stirrupSteelNotInCode);
}

// Parts and haunches

bool lacksDimensions(SectionShape shape, const Section& section) {
    // The stiffness shape is described by elasticity and inertia instead of dimensions, so width
    // and height may stay zero there.
    return shape != SectionShape::Stiffness && (section.width <= 0 || section.height <= 0);
}

bool isNoTee(SectionShape shape, const Section& section) {
    const bool hasFlange = section.flangeWidth > 0 && section.flangeThickness > 0;
    // The flange must be wider than the web and thinner than the whole height. Web 30, height 60
    // and flange 100 by 20 pass; a flange 30 wide or 60 thick does not.
    const bool flangeFits = section.flangeWidth > section.width && section.flangeThickness < section.height;
    return shape == SectionShape::Tee && !(hasFlange && flangeFits);
}

bool lacksCover(SectionShape shape, const Section& section) {
    return shape != SectionShape::Stiffness && (section.topCover <= 0 || section.bottomCover <= 0);
}

bool hasWrongBeddedWidth(SectionShape shape, const Section& section) {
    // A tee lies on its flange, so the flange width limits the bedded width; otherwise the web
    // width does. With the stiffness shape there is no width to compare, and the value only has to
    // be positive.
    const float underside = shape == SectionShape::Tee ? section.flangeWidth : section.width;
    return section.beddedWidth <= 0 || (shape != SectionShape::Stiffness && section.beddedWidth > underside);
}

bool lacksStiffness(SectionShape shape, const Section& section) {
    return shape == SectionShape::Stiffness && (section.elasticity <= 0 || section.inertia <= 0);
}

// One rule for a section with its two messages, so that parts and haunches are tested by the same
// function and differ only in the wording.
struct SectionCheck {
    bool (*isWrong)(SectionShape, const Section&);
    TextRange partMessage;
    TextRange haunchMessage;
    /// Without design the masks do not ask for these values, so nobody could correct them.
    bool onlyForDesign = false;

    bool finds(const Model& model, const Part& part, const Section& section) const {
        return (designs(model) || !onlyForDesign) && isWrong(part.shape, section);
    }
};

// Findings come out in this order, one rule after the other over the whole table. A new rule added
// here applies to constant and haunched parts alike.
constexpr std::array sectionChecks{
    SectionCheck{lacksDimensions, text::partLacksDimensions, text::haunchLacksDimensions},
    SectionCheck{isNoTee, text::partIsNoTee, text::haunchIsNoTee},
    SectionCheck{lacksCover, text::partLacksCover, text::haunchLacksCover, true},
    SectionCheck{hasWrongBeddedWidth, text::partBeddedWidthWrong, text::haunchBeddedWidthWrong},
    SectionCheck{lacksStiffness, text::partLacksStiffness, text::haunchLacksStiffness},
};

Findings partCount(const Model& model) {
    // Haunches are counted from the parts and not from the haunch table: that table is cut off at
    // its capacity and would hide the excess.
    return Report{Chapter::Parts}
        .when(model.parts.empty(), text::beamHasNoParts)
        .when(haunchedPartCount(model) > maxHaunches, text::tooManyHaunches);
}

Findings partLengths(const Model& model) {
    return Report{Chapter::Parts}.forEach(model.parts, text::partHasNoLength,
                                          [](const Part& part) { return part.length <= 0; });
}

Findings designableShapes(const Model& model) {
    // Two chapters are named because either can resolve it: the design code in the general data or
    // the shape among the parts.
    return Report{Chapter::GeneralData, Chapter::Parts}.forEach(
        model.parts, text::stiffnessCannotBeDesigned,
        [&](const Part& part) { return designs(model) && part.shape == SectionShape::Stiffness; });
}

Findings constantSections(const Model& model) {
    Report report{Chapter::Parts};
    for (const SectionCheck& check : sectionChecks) {
        // A haunched part is passed over, as its sections stand in the haunch table and are tested
        // there.
        report.forEach(model.parts, check.partMessage,
                       [&](const Part& part) { return !part.isHaunched() && check.finds(model, part, part.section); });
    }
    return report;
}

Findings haunchSections(const Model& model) {
    Report report{Chapter::Parts};
    for (const SectionCheck& check : sectionChecks) {
        report.forEach(model.haunches, check.haunchMessage, [&](const Haunch& haunch) {
            // The shape belongs to the part, so the haunch must name an existing one. A haunch
            // that is wrong at both ends gives one finding per rule.
            const Part& part = model.part(haunch.partNumber);
            return check.finds(model, part, haunch.start) || check.finds(model, part, haunch.end);
        });
    }
    return report;
}

// Soil

Findings layerCount(const Model& model) {
    return Report{Chapter::Soil}.when(model.usesSoilLayers() && model.layers.empty(), text::soilHasNoLayers);
}

Findings soilExtent(const Model& model) {
    constexpr float tolerance = 0.0005f;
    // At least two places are needed, and the last must lie at the beam's end. For a length of 10
    // a last place at 10.0004 passes and one at 10.001 does not.
    const bool spansBeam = model.profiles.size() > 1 && std::abs(model.profiles.back().x - model.length()) <= tolerance;
    return Report{Chapter::Soil}.when(!spansBeam, text::soilDoesNotSpanBeam);
}

Findings soilOrder(const Model& model) {
    Report report{Chapter::Soil};
    // Starting at 1 makes an empty or single-entry table pass without a special case. Two places
    // at the same x are reported as well.
    for (std::size_t i = 1; i < model.profiles.size(); ++i)
        report.when(model.profiles[i].x <= model.profiles[i - 1].x, text::soilPlacesOutOfOrder);
    return report;
}

Findings layerDepths(const Model& model) {
    // The empty table must be left out here, because size() - 1 below is unsigned and would wrap
    // round.
    if (!model.usesSoilLayers() || model.layers.empty())
        return {};
    Report report{Chapter::Soil};
    const std::size_t lowest = model.layers.size() - 1;
    for (int number = 1; const Profile& profile : model.profiles) {
        for (std::size_t layer = 1; layer <= lowest; ++layer)
            report.when(profile.layerDepth[layer] < profile.layerDepth[layer - 1], text::layerAboveItsTop, number);
        ++number;
    }
    const auto hasDepth = [lowest](const Profile& profile) { return profile.layerDepth[lowest] > 0; };
    // One place with a positive lowest depth is enough; the finding appears only when all have
    // none.
    return report.when(!any_of(model.profiles, hasDepth), text::soilHasNoDepth);
}

/// The moduli that lie under the beam: the masks hide the outer side of its ends.
std::vector<PerSet<float>> moduliUnderBeam(const Model& model, const Profile& profile) {
    std::vector<PerSet<float>> sides;
    // The ends are recognised by address, so the profile must be an element of the model's own
    // table and not a copy. A single profile is both ends and yields nothing.
    if (&profile != &model.profiles.front())
        sides.push_back(profile.modulusLeft);
    if (&profile != &model.profiles.back())
        sides.push_back(profile.modulusRight);
    return sides;
}

Findings beddingModuli(const Model& model) {
    if (model.usesSoilLayers())
        return {};
    // Turns a test of one set of moduli into a test of a profile, which fails as soon as one side
    // under the beam does.
    const auto onEitherSide = [&model](bool (*isWrong)(const PerSet<float>&)) {
        return [&model, isWrong](const Profile& profile) { return any_of(moduliUnderBeam(model, profile), isWrong); };
    };
    // Among the moduli of one side the first must not exceed the last: 20 and 40 pass, 40 and 20
    // are reported as crossing.
    return Report{Chapter::Soil}
        .forEach(model.profiles, text::beddingNegative,
                 onEitherSide([](const PerSet<float>& moduli) { return std::ranges::min(moduli) < 0; }))
        .forEach(model.profiles, text::beddingSetsCross,
                 onEitherSide([](const PerSet<float>& moduli) { return moduli.front() > moduli.back(); }));
}

Findings anyBedding(const Model& model) {
    const auto isBedded = [&model](const Profile& profile) {
        return any_of(moduliUnderBeam(model, profile),
                      [](const PerSet<float>& moduli) { return std::ranges::max(moduli) > noBedding; });
    };
    // Bedding on one side of one place is enough. The list of chapters is empty, so this finding
    // names none for its correction.
    return Report({}).when(!model.usesSoilLayers() && !any_of(model.profiles, isBedded), text::beamIsNotBedded);
}

// Supports and columns

Findings supports(const Model& model) {
    if (!model.usesSupports())
        return {};
    constexpr float tolerance = 0.005f;
    const auto samePlace = [](const Support& one, const Support& other) {
        // Two columns of different types may stand at the same x, one above and one below the
        // beam.
        const bool aboveAndBelow = one.isColumn() && other.isColumn() && one.type != other.type;
        return one.x == other.x && !aboveAndBelow && mayShareNode(one, other);
    };
    // Reported once, by the first of the two.
    const auto shareNode = [](const Support& one, const Support& other) {
        // Both supports are elements of one vector, so the order of their addresses is the order
        // of their rows. The test for sharing a node is the opposite of the one above, so a pair
        // is not reported by both rules for the same order.
        return &one < &other && sharePlace(one.x, other.x) && !mayShareNode(one, other);
    };
    return Report{Chapter::Supports}
        .forEachPair(model.supports, model.supports, text::supportsCoincide, samePlace)
        .forEachNumberedPair(model.supports, model.supports, text::supportsShareNode, shareNode)
        .forEach(model.supports, text::supportOffBeam,
                 [&](const Support& support) { return support.x < 0 || support.x > model.length() + tolerance; })
        .forEach(model.supports, text::supportLacksType,
                 [](const Support& support) { return support.type == SupportType::Unset; })
        .forEach(model.supports, text::supportLacksLoadCase,
                 [](const Support& support) { return support.loadCase == LoadCase::Unset; });
}

Findings columns(const Model& model) {
    if (!model.usesSupports())
        return {};
    return Report{Chapter::Supports}
        .forEach(model.columns, text::columnLacksEnd,
                 [](const Column& column) { return column.farEnd == ColumnEnd::Unset; })
        .forEach(model.columns, text::columnLacksValues, [](const Column& column) {
            // An area of zero is accepted and only a negative one is reported, whereas length,
            // elasticity and inertia must be positive.
            return column.length <= 0 || column.elasticity <= 0 || column.inertia <= 0 || column.area < 0;
        });
}

// Loads and combinations

/// A hinge at an end of the beam only lets it turn.
bool isInnerHinge(const Model& model, const Support& support) {
    // The comparison uses sharePlace and not equality, so a hinge close enough to an end to share
    // its place counts as an end hinge.
    return support.type == SupportType::Hinge && !sharePlace(support.x, 0) && !sharePlace(support.x, model.length());
}

Findings loads(const Model& model) {
    const auto isOffBeam = [&](float x) { return x < 0 || x > model.length() + positionTolerance; };
    const auto isLine = [](const Load& load) { return load.kind == LoadKind::Line; };
    const auto isTakenBy = [&](const Load& load, const Support& support) {
        // A moment exactly at a support that holds the slope cannot turn the beam there, so the
        // support takes it up whole.
        return model.usesSupports() && load.kind == LoadKind::Moment && support.holdsSlope() && load.x == support.x;
    };
    return Report{Chapter::Loads}
        .when(model.loads.empty(), text::enterLoad)
        .forEach(model.loads, text::loadOffBeam,
                 [&](const Load& load) { return isOffBeam(load.x) || (isLine(load) && isOffBeam(load.endX)); })
        .forEach(model.loads, text::loadLacksKind, [](const Load& load) { return load.kind == LoadKind::Unset; })
        .forEach(model.loads, text::lineLoadIsReversed,
                 [&](const Load& load) { return isLine(load) && load.endX <= load.x; })
        .forEach(model.loads, text::loadLacksLoadCase,
                 [](const Load& load) { return load.loadCase == LoadCase::Unset; })
        .correctedIn({Chapter::Supports, Chapter::Loads})
        .forEachPair(model.loads, model.supports, text::momentAtHeldSlope, isTakenBy)
        .forEachNumberedPair(model.loads, model.supports, text::momentOnHinge,
                             [&](const Load& load, const Support& hinge) {
                                 // At an inner hinge the moment must belong to one side. It is
                                 // reported when sideOfHinge finds no side for its position.
                                 return model.usesSupports() && load.kind == LoadKind::Moment &&
                                        isInnerHinge(model, hinge) && !sideOfHinge(load.x, hinge.x);
                             });
}

Findings combinations(const Model& model) {
    Report report{Chapter::Combinations};
    // Coinciding sets are found from both sides, so two equal rows give two findings. The chapters
    // set afterwards hold for the idle cases below, which can be cured by a load or support as
    // well as by the combination.
    report.when(model.combinations.empty(), text::enterCombination)
        .forEachPair(model.combinations, model.combinations, text::combinationsCoincide,
                     [](const Combination& one, const Combination& other) { return one.cases == other.cases; })
        .correctedIn(model.usesSupports() ? std::vector{Chapter::Loads, Chapter::Supports, Chapter::Combinations}
                                          : std::vector{Chapter::Loads, Chapter::Combinations});

    // Both sets are expanded into flags with one place per load case, so the same index means the
    // same case in each.
    const auto inUse = Relfcd(loadCasesInUse(model));
    for (int number = 1; const Combination& combination : model.combinations) {
        const auto contained = Relfcd(combination.cases);
        // One finding per idle case: if cases 1 and 2 are in use, a combination of 1, 3 and 4 is
        // reported twice under its number.
        for (std::size_t i = 0; i < contained.size(); ++i)
            report.when(contained[i] && !inUse[i], text::combinationHasIdleCase, number);
        ++number;
    }
    return report;
}

// Output

bool asksForResults(const Model& model, const Combination& combination) {
    using enum CombinationOutput;
    const auto isOn = [&](CombinationOutput output) { return combination.output.isOn(output); };
    // Some outputs yield nothing by themselves: reactions need supports in the model, and the
    // design lists need a design code. Ticking only those without their condition does not count
    // as asking for results.
    return any_of(std::array{Table, PressureDiagram, MomentDiagram, ShearDiagram, Extremes}, isOn) ||
           (isOn(Reactions) && model.usesSupports() && !model.supports.empty()) ||
           (designs(model) && (isOn(BendingDesign) || isOn(ShearDesign)));
}

Findings resultsWanted(const Model& model) {
    using enum Output;
    const auto isOn = [&](Output output) { return model.output.isOn(output); };
    constexpr std::array alwaysAvailable{SectionValues, Envelope, EnvelopePressureDiagram, EnvelopeMomentDiagram,
                                         EnvelopeShearDiagram};
    const bool ofCombination =
        any_of(model.combinations, [&](const Combination& combination) { return asksForResults(model, combination); });
    // What the combinations ask for counts only while the output of each combination is switched
    // on. A model with just a design list selected and no design code is therefore reported.
    const bool wanted = any_of(alwaysAvailable, isOn) || (isOn(EachCombination) && ofCombination) ||
                        (designs(model) && (isOn(BendingDesign) || isOn(ShearDesign)));
    return Report{Chapter::OutputScope}.when(!wanted, text::noResultsWanted);
}

Findings resultPoints(const Model& model) {
    return Report{Chapter::OutputScope}.forEach(
        model.resultPoints, text::resultPointOffBeam,
        [&](const ResultPoint& point) { return point.x > model.length() + positionTolerance; });
}

// Builds a group with its recheck flag off; the braced entries in the table below keep the flag's
// default.
constexpr CheckGroup once(Findings (*find)(const Model&)) {
    return {.find = find, .rechecks = false};
}

}

std::span<const CheckGroup> checkGroups() {
    // Static, because the returned span only points at the table and must stay valid after the
    // call.
    static constexpr CheckGroup groups[]{
        once(ownConcreteGrade),
        once(listedConcrete),
        once(mainSteel),
        once(stirrupSteel),
        once(partCount),
        {partLengths},
        {designableShapes},
        {constantSections},
        {haunchSections},
        once(layerCount),
        once(soilExtent),
        {soilOrder},
        {layerDepths},
        {beddingModuli},
        once(anyBedding),
        {supports},
        {columns},
        {loads},
        {combinations},
        {resultsWanted},
        {resultPoints},
    };
    return groups;
}

}

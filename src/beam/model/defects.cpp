/*
 * Decides whether a model can be calculated by running a fixed series of checks, each of which
 * throws at its first violation. `findDefect` turns that exception into a return value, so the
 * order of the checks settles which message appears when several things are wrong. Table sizes are
 * checked first, then materials, parts, soil, supports and loads. The model is only read.
 */
#include "beam/model/defects.h"

#include "beam/model/materials.h"

#include <iterator>

namespace beam {

namespace {

/// How far the soil's description may fall short of a beam end, m.
constexpr float profileTolerance = 0.001f;

// `entry` is the row, counted from 1, that the message refers to; 0 means that no row is named.
// Throwing ends a check in the middle of its loop.
void require(bool sound, Message message, int entry = 0) {
    if (!sound)
        throw Stop{message, entry};
}

void checkCapacities(const Model& model) {
    // A table filled exactly to its maximum still passes.
    const bool fits = model.parts.size() <= maxParts && model.haunches.size() <= maxHaunches &&
                      model.layers.size() <= maxLayers && model.profiles.size() <= maxProfiles &&
                      model.supports.size() <= maxSupports && model.columns.size() <= maxColumns &&
                      model.loads.size() <= maxLoads && model.combinations.size() <= maxCombinations &&
                      model.resultPoints.size() <= maxResultPoints;
    require(fits, Message::DamagedData);
}

void checkSteels(const Model& model, const auto& steels) {
    require(materialRow(steels, model.mainSteel), Message::UnknownMainSteel);
    require(materialRow(steels, model.stirrupSteel), Message::UnknownStirrupSteel);
}

void checkMaterials(const Model& model) {
    // Goes by `designCode`, not by `materialCode()`: without design no list entry is checked, even
    // if a material basis is set.
    switch (model.designCode) {
    case DesignCode::None: break;
    case DesignCode::Din1045:
        require(materialRow(dinConcretes, model.concreteClass), Message::UnknownConcrete);
        checkSteels(model, dinSteels);
        break;
    case DesignCode::GlobalFactor:
        // The grade is a value and not a row number, so there is no table lookup here.
        require(model.concreteGrade > 0, Message::ConcreteGradeMissing);
        require(model.safetyFactor > 0, Message::DamagedData);
        checkSteels(model, globalFactorSteels);
        break;
    case DesignCode::PartialFactor:
        require(materialRow(partialFactorConcretes, model.concreteClass), Message::UnknownConcrete);
        checkSteels(model, partialFactorSteels);
        break;
    }
}

void checkParts(const Model& model) {
    require(!model.parts.empty(), Message::NoParts);
    for (int number = 1; const Part& part : model.parts) {
        require(part.length > 0, part.isHaunched() ? Message::HaunchWithoutLength : Message::PartWithoutLength);
        // `Model::sectionAt` throws for a haunched part without a haunch, and it interpolates over
        // the part's length, which therefore must not be 0.
        require(!part.isHaunched() || model.haunchOf(number), Message::HaunchMissing);
        require(part.shape != SectionShape::Unset, Message::DamagedData);
        ++number;
    }
    for (const Haunch& haunch : model.haunches)
        require(haunch.partNumber >= 1 && haunch.partNumber <= std::ssize(model.parts), Message::DamagedData);
}

void checkSoil(const Model& model) {
    const auto& profiles = model.profiles;
    require(!model.usesSoilLayers() || !model.layers.empty(), Message::NoSoilLayers);
    // Also guards `front()` and `back()` below, which need a profile to exist.
    require(profiles.size() >= 2, Message::ProfilesIncomplete);
    for (std::size_t i = 1; i < profiles.size(); ++i)
        require(profiles[i].x > profiles[i - 1].x, Message::ProfilesNotAscending);

    // Ascending order makes the first and last profile the outermost ones. On a 10 m beam a last
    // profile at 9.9995 m passes and one at 9.99 m fails.
    const bool coversBeam =
        profiles.front().x <= profileTolerance && profiles.back().x >= model.length() - profileTolerance;
    require(coversBeam, model.usesSoilLayers() ? Message::OutsideSoilProfiles : Message::ProfilesIncomplete);
}

void checkSupports(const Model& model) {
    // Rows left over or unfinished in switched-off tables do not block the calculation.
    if (!model.usesSupports())
        return;
    for (int number = 1; const Support& support : model.supports) {
        require(support.type != SupportType::Unset, Message::SupportWithoutType, number);
        require(support.loadCase != LoadCase::Unset, Message::SupportWithoutCase, number);
        ++number;
    }
    for (int number = 1; const Column& column : model.columns) {
        require(column.supportNumber >= 1 && column.supportNumber <= std::ssize(model.supports), Message::DamagedData);
        require(column.length > 0, Message::ColumnValuesMissing, number);
        ++number;
    }
}

void checkLoads(const Model& model) {
    for (int number = 1; const Load& load : model.loads) {
        require(load.kind != LoadKind::Unset, Message::LoadWithoutKind, number);
        require(load.loadCase != LoadCase::Unset, Message::LoadWithoutCase, number);
        // Other kinds ignore `endX`. A line load from 2 m to 2 m fails as well, since it has no
        // length.
        require(load.kind != LoadKind::Line || load.endX > load.x, Message::LineLoadReversed, number);
        ++number;
    }
    require(!model.combinations.empty(), Message::NoCombinations);
}

}

std::optional<Stop> findDefect(const Model& model) {
    try {
        checkCapacities(model);
        checkMaterials(model);
        checkParts(model);
        checkSoil(model);
        checkSupports(model);
        checkLoads(model);
    } catch (const Stop& defect) {
        // Only `Stop` is turned into a result; any other exception passes on to the caller.
        return defect;
    }
    return std::nullopt;
}

}

#include "column/section/angle_search.h"

#include "column/section/direction.h"

namespace column::section {
namespace {

// The bounds are stored a hair apart from the trials that gave them, which keeps their middle off a former trial.
constexpr float lowMargin = 0.9999f;
constexpr float highMargin = 1.0001f;

/// The neutral axis of a doubly symmetric section stays in the quadrant of the load; any other may cross ±180°.
Bracket fullRange(SearchPurpose purpose) {
    return purpose == SearchPurpose::RectangleDesign ? Bracket{-180, 180} : Bracket{-360, 360};
}

/// From 0.01° below to 0.08° above a multiple of 90°.
bool liesAlongAnAxis(float direction) {
    const float quadrants = (direction + 180.01f) / 90;
    return quadrants - std::trunc(quadrants) < 0.001f;
}

}

AngleSearch::AngleSearch(SearchPurpose purpose, const Forces& load, const SectionValues& values)
    : purpose_(purpose), load_(load), values_(values), loadDirection_(Fnatan(load.mz, load.my)),
      bracket_(fullRange(purpose)) {}

float AngleSearch::startAngle() const {
    return weightedAngle(1, 1);
}

AngleSearch::Step AngleSearch::correct(LimitPlane& plane, const Resultants& reached) {
    const float direction = reached.direction();
    const float deviation = turnBetween(loadDirection_, direction);
    if (needsNoTurning(deviation))
        return Step::Converged;
    if (!anchor_)
        return firstCorrection(plane, reached);

    const float change = turnBetween(anchor_->value, direction);
    if (std::abs(change) < 1e-8f) {
        // With elastic bars alone the direction may well stand still, and the old slope leads on.
        const bool leadsOn = purpose_ == SearchPurpose::Stiffness && plane.depthRatio < 0;
        if (!leadsOn)
            return std::abs(deviation) <= 2 * tolerance_ ? Step::Converged : Step::Stalled;
    } else if (!reusesSlope_) {
        slope_ = (plane.angle - anchor_->x) / change;
    }
    if (std::abs(deviation) < tolerance_)
        return Step::Converged;

    turnBySecant(plane, direction);
    return Step::Turned;
}

void AngleSearch::restart() {
    bracket_ = fullRange(purpose_);
    reusesSlope_ = true;
    corrections_ = 0;
}

void AngleSearch::relax() {
    restart();
    if (purpose_ != SearchPurpose::Stiffness)
        tolerance_ = 1;
    else if (tolerance_ < 1.5f)
        tolerance_ *= 1.05f;
}

bool AngleSearch::needsNoTurning(float deviation) const {
    if (purpose_ == SearchPurpose::RectangleDesign)
        return liesAlongAnAxis(loadDirection_);
    return std::abs(deviation) < tolerance_;
}

AngleSearch::Step AngleSearch::firstCorrection(LimitPlane& plane, const Resultants& reached) {
    const float direction = reached.direction();
    float angle = direction;
    if (purpose_ != SearchPurpose::PolygonDesign)
        angle = weightedAngle(std::abs(reached.forces.mz * load_.my), std::abs(reached.forces.my * load_.mz));
    // A secant needs two different angles. The rectangle also comes here when it already points the right way.
    if (purpose_ != SearchPurpose::RectangleDesign && std::abs(angle - plane.angle) < 1e-8f)
        angle = plane.angle + 1;

    anchor_ = Trial{angle + turnBetween(angle, plane.angle), direction};
    plane.angle = angle;
    reusesSlope_ = false;
    return Step::Turned;
}

float AngleSearch::weightedAngle(float weightY, float weightZ) const {
    return Fnatan(weightZ * load_.mz * values_.extentZ * values_.extentZ,
                  weightY * load_.my * values_.extentY * values_.extentY);
}

void AngleSearch::turnBySecant(LimitPlane& plane, float direction) {
    const float deviation = turnBetween(loadDirection_, direction);
    if (deviation < 0)
        bracket_.low = plane.angle * lowMargin;
    else
        bracket_.high = plane.angle * highMargin;
    if (reusesSlope_ || std::abs(deviation) <= std::abs(turnBetween(loadDirection_, anchor_->value)))
        anchor_ = Trial{plane.angle, direction};

    plane.angle -= deviation * slope_;
    if (!(plane.angle >= bracket_.low / lowMargin && plane.angle <= bracket_.high / highMargin))
        plane.angle = bracket_.middle();

    if (std::abs(plane.angle) > 180) {
        const float fullTurn = std::copysign(360.0f, plane.angle);
        plane.angle -= fullTurn;
        anchor_->x -= fullTurn;
        bracket_ = {bracket_.low - fullTurn, bracket_.high - fullTurn};
    }
    reusesSlope_ = false;
    ++corrections_;
}

}

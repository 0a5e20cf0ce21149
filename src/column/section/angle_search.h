#pragma once

#include "column/section/polygon_resultants.h"
#include "column/section/secant.h"

#include <optional>

namespace column::section {

/// What a strain plane is searched for. The searches differ in their first step and in how they give way.
enum class SearchPurpose { RectangleDesign, PolygonDesign, Stiffness };

/// Turns the neutral axis, by secants, until the moment of the section points the way of the load.
class AngleSearch {
public:
    enum class Step { Converged, Turned, Stalled };

    AngleSearch(SearchPurpose purpose, const Forces& load, const SectionValues& values);

    /// The angle that an elastic rectangle of the same extents would take.
    [[nodiscard]] float startAngle() const;

    /// Judges the resultants of `plane` and turns it if they point elsewhere.
    [[nodiscard]] Step correct(LimitPlane& plane, const Resultants& reached);

    /// Whether this many corrections suggest that the axial force is not matched well enough to find the direction.
    [[nodiscard]] bool isDragging() const { return corrections_ == draggingCorrections; }

    /// Starts anew, since the section or the plane's scale has changed. The next step goes by the old slope.
    void restart();

    /// Starts anew with a wider tolerance.
    void relax();

private:
    static constexpr int draggingCorrections = 20;

    [[nodiscard]] bool needsNoTurning(float deviation) const;
    [[nodiscard]] Step firstCorrection(LimitPlane& plane, const Resultants& reached);
    [[nodiscard]] float weightedAngle(float weightY, float weightZ) const;
    void turnBySecant(LimitPlane& plane, float direction);

    SearchPurpose purpose_;
    Forces load_;
    SectionValues values_;
    float loadDirection_;

    std::optional<Trial> anchor_; ///< an angle and the direction of its moment
    Bracket bracket_;
    float slope_ = 0.1f;
    bool reusesSlope_ = false;
    float tolerance_ = 0.05f; ///< degrees
    int corrections_ = 0;
};

}

#pragma once

#include "column/section/angle_search.h"

namespace column::section {

/// Eccentricities below 5 mm, and moments below 0.01 kNm, are taken as none.
inline constexpr float leastEccentricity = 0.005f;
inline constexpr float leastMoment = 0.01f;

/// Whether a moment matches that of the load within `share` of it; only meaningful bending can match this way.
[[nodiscard]] bool matchesRelatively(float moment, const Forces& load, float share);

/// Searches the plane under which a polygon carries the axial force of a load, and a moment in the load's direction.
/// The caller then changes the steel or the plane's scale to match the moment's size too, and searches again: slopes
/// are carried over from one search to the next, and all of them together have 400 trials.
class PlaneSearch {
public:
    enum class [[nodiscard]] Outcome{Matched, ForceStalled, EccentricityStalled, TooManyTrials};

    PlaneSearch(SearchPurpose purpose, const ReinforcedPolygon& section, const Forces& load);

    Outcome matchForce();

    /// Matches the load's eccentricity instead, at an axial force beyond the load's. It starts at `depthRatio`.
    Outcome matchEccentricity(float depthRatio);

    void setBarScale(float barScale);
    void setPlaneScale(float scale);

    [[nodiscard]] const LimitPlane& plane() const { return plane_; }
    [[nodiscard]] const Resultants& reached() const { return reached_; }
    [[nodiscard]] int trials() const { return trials_; }

private:
    static constexpr int maxTrials = 400;

    void evaluate();
    void restart();
    void resetDepthBracket();
    void narrowDepthBracket();
    void relax();
    Outcome matchDirection(Outcome (PlaneSearch::*findDepth)());
    Outcome findDepthForForce();
    Outcome findDepthForEccentricity();
    [[nodiscard]] bool stepTowardsForce(const Trial& trial);
    void stepTowardsEccentricity(const Trial& trial, float step);

    SearchPurpose purpose_;
    ReinforcedPolygon section_;
    Forces load_;
    AngleSearch angle_;
    float concreteForce_; ///< of the whole area at the peak stress, the measure of the force tolerances
    float forceTolerance_;

    LimitPlane plane_;
    TurnedPolygon turned_; ///< to the angle of the plane last evaluated
    Resultants reached_;
    std::optional<Resultants> atLowestDepth_;
    int trials_ = 0;

    Bracket depthBracket_;
    Trial depthAnchor_; ///< a depth ratio with its axial force or its eccentricity
    float depthSlope_ = 0;
    std::optional<float> lastEccentricityStep_;
    bool anchorIsStale_ = false; ///< angle, steel or scale have changed since, so the last slope or step is reused
};

}

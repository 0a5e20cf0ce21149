/*
 * Generates evenly spaced result points and keeps them apart from the engineer's own by a mark on
 * each point. A new division is built on a copy and stored only if it fits, then the list is
 * sorted and merged. After editing, the marks are worked out afresh from the positions, so they
 * need not be kept up while points change.
 */
#include "beam/input/division.h"

#include "beam/input/positions.h"

#include <algorithm>
#include <array>

namespace beam {
namespace {

constexpr float leastSpacing = 0.01f;
constexpr int beamEnds = 2;

bool isGenerated(const ResultPoint& point) {
    return point.generatedBy != Division::None;
}

/// Both ends of the beam included.
std::vector<float> marksOf(Division division, float length) {
    // Indexed by the value of Division, so the order must follow that enumeration. A value beyond
    // the table makes at() throw.
    constexpr std::array pieceCounts{1, 1, 3, 4, 5, 8, 10, 20};
    const int pieces = pieceCounts.at(static_cast<std::size_t>(division));
    const float step = length / static_cast<float>(pieces);
    std::vector<float> marks;
    for (int piece = 0; piece < pieces; ++piece)
        marks.push_back(static_cast<float>(piece) * step);
    // The end is the length itself and not a product, so that rounding cannot shift it.
    marks.push_back(length);
    return marks;
}

ResultPoint* pointAt(std::vector<ResultPoint>& points, float x) {
    const auto found = std::ranges::find_if(points, [x](const ResultPoint& point) { return coincide(point.x, x); });
    return found == points.end() ? nullptr : &*found;
}

void makeAllOwn(std::vector<ResultPoint>& points) {
    for (ResultPoint& point : points)
        point.generatedBy = Division::None;
}

/// Marks the points that belong to the model's division. False when one is missing.
bool markDivision(Model& model) {
    makeAllOwn(model.resultPoints);
    bool complete = true;
    for (const float x : marksOf(model.division, model.length())) {
        if (ResultPoint* point = pointAt(model.resultPoints, x))
            point->generatedBy = model.division;
        else
            complete = false;
    }
    return complete;
}

}

bool Nteltl(Model& model, Division wanted) {
    std::vector<ResultPoint> points = model.resultPoints;
    std::erase_if(points,
                  [&](const ResultPoint& point) { return isGenerated(point) && point.generatedBy == model.division; });
    makeAllOwn(points);

    const std::vector<float> marks = marksOf(wanted, model.length());
    const auto isNew = [&points](float x) { return !pointAt(points, x); };
    // Inner marks count only where no point lies yet, but both ends count always. With 10 points
    // left and 8 pieces, 2 of whose 7 inner marks are taken, the sum is 10 + 5 + 2 = 17.
    if (std::ssize(points) + std::count_if(marks.begin() + 1, marks.end() - 1, isNew) + beamEnds > maxResultPoints)
        return false;

    for (const float x : marks)
        points.push_back({x, wanted});
    model.resultPoints = std::move(points);
    model.division = wanted;
    orderResultPoints(model);
    return true;
}

void verifyDivision(Model& model) {
    if (!markDivision(model)) {
        // The second marking clears the old marks and sets them at the ends alone.
        model.division = Division::Whole;
        markDivision(model);
    }
}

void orderResultPoints(Model& model) {
    // Sorting must come first: both the stop at the beam's end and the comparison with the last
    // kept point rely on it.
    std::ranges::stable_sort(model.resultPoints, {}, &ResultPoint::x);
    const float end = model.length() + positionTolerance;
    std::vector<ResultPoint> kept;
    for (const ResultPoint& point : model.resultPoints) {
        if (point.x > end)
            break;
        if (kept.empty() || point.x - kept.back().x >= leastSpacing)
            kept.push_back(point);
        else if (!isGenerated(kept.back()))
            kept.back() = point;
    }
    model.resultPoints = std::move(kept);
}

}

/*
 * Keeps the model's result points ordered and lets the user edit them as a table, either typed one
 * by one or generated by a division chosen in the first row. editResultPoints orders the points,
 * renews the division if there is none or the list is empty, and opens the table only if result
 * points are in use. While the table is open, a chosen division passes through divide to Nteltl,
 * and givesUpDivision drops it once the points no longer match. The points are ordered again after
 * the table, before the second visit is recorded.
 */
#include "beam/input/result_points.h"

#include "beam/input/division.h"
#include "beam/sketch/sketches.h"
#include "forms/windows/messages.h"

#include <algorithm>
#include <tuple>

namespace beam {
namespace {

bool liesAtEnd(const Model& model, const ResultPoint& point) {
    return point.x == 0 || coincide(point.x, model.length());
}

/// The rows of the beam's ends can be neither changed nor deleted.
bool isEndRow(const Model& model, int row) {
    // Rows count from 1. With an empty list, row 1 passes the first test but fails the bound, so
    // points[0] is not read.
    const std::vector<ResultPoint>& points = model.resultPoints;
    return (row == 1 || row == std::ssize(points)) && row <= std::ssize(points) && liesAtEnd(model, points[row - 1]);
}

/// One of the twins moves halfway towards its other neighbour; at the left end that can only be the second.
void spreadTwins(Model& model, int row) {
    std::vector<ResultPoint>& points = model.resultPoints;
    // Row 3 of 0, 4, 4, 10 gives index 2 and moves that point to 7. Row 1 of 0, 0, 5 gives index
    // 1, so the end at 0 stays and the second point moves to 2.5.
    const int index = std::max(row - 1, 1);
    // The last point has no neighbour on its right to move towards and is left alone.
    if (index + 1 < std::ssize(points))
        points[index] = {.x = (points[index - 1].x + points[index + 1].x) / 2};
}

class ResultPointTable {
public:
    explicit ResultPointTable(Model& model) : model_(model) {}

    Outcome run() {
        return QLMSK2(
            forms::List<ResultPoint>{.layout = {.title = {{8, 4}, text::resultPointsTitle},
                                                .headings = {{{15, 17}, text::divisionHead},
                                                             {{15, 44}, text::resultPointsHead},
                                                             {{16, 44}, text::headRule}},
                                                .sketch = {{{.rows = 13, .column = 21}, sketchOf(Pzupkt, model_)}},
                                                .help = help::resultPointsTable},
                                     .entries = model_.resultPoints,
                                     .capacity = maxResultPoints,
                                     .fields = [this](ResultPoint& point, Row row) { return fields(point, row); },
                                     .hooks = {.mayDelete = [this](int row) { return !isEndRow(model_, row); },
                                               .inserted = [this](int row) { spreadTwins(model_, row); },
                                               .restarts = [this] { return givesUpDivision(); }}});
    }

private:
    // The division belongs to the whole table, so only row 1 offers it. Its setter fills wanted_
    // and leaves the model to divide.
    Fields fields(ResultPoint& point, Row row) {
        return {
            Field::choice(inColumn(18), text::divisions, static_cast<int>(model_.division),
                          [this](int entry) { wanted_ = Division{entry}; })
                .help(help::division)
                .onlyIf(row.number == 1)
                .check([this] { return divide(); })
                .redraws(),
            Field::shown(inColumn(44), "I3", row.number),
            positionField(58, point.x, model_)
                .help(help::resultPointPlace)
                .readOnly(isEndRow(model_, row.number))
                .check([this, &point] { return liesAtEnd(model_, point); }, text::pointAtBeamEnd)
                .insisting(1),
        };
    }

    std::optional<Complaint> divide() {
        if (wanted_ == model_.division || Nteltl(model_, wanted_))
            return std::nullopt;
        return Complaint{text::divisionTooFine, Complaint::Weight::Refusal};
    }

    /// A division ends when one of its points is moved or deleted; the rest are then put in order.
    bool givesUpDivision() {
        // verifyDivision's effect is read from the model by comparing the division before and
        // after. While it is unchanged the points are not reordered.
        const Division before = model_.division;
        verifyDivision(model_);
        if (model_.division == before)
            return false;
        orderResultPoints(model_);
        return true;
    }

    Model& model_;
    // Held apart from the model's division so that divide can compare the two and skip an
    // unchanged choice.
    Division wanted_ = Division::None;
};

}

void renewDivision(Model& model) {
    // std::max lifts None to Whole, so at least the beam's ends are requested.
    if (Nteltl(model, std::max(model.division, Division::Whole)))
        return;
    forms::Winerr(text::divisionTooFine);
    // When not even the ends fit, the engineer's own points matter more.
    std::ignore = Nteltl(model, Division::Whole);
}

Outcome editResultPoints(Model& model) {
    orderResultPoints(model);
    if (model.division == Division::None || model.resultPoints.empty())
        renewDivision(model);
    // The points are prepared even when the table is not in use; only the editing is skipped.
    if (model.hasResultPoints != Switch::Yes)
        return Outcome::Accepted;

    const Outcome outcome = afterVisit(model, InputMask::ResultPoints, ResultPointTable(model).run());
    orderResultPoints(model);
    return afterVisit(model, InputMask::ResultPointsSpare, outcome);
}

}

/*
 * Edits the beam's supports and then the columns that belong to some of them. Auflag runs the two
 * masks in this order because editSupports ends by matching model.columns to the supports, and
 * editColumns relies on that match. Each column refers to its support by a number counted from 1
 * and takes its place along the beam from there. Column values taken in one row are proposed to
 * the row that rowToPropose returns, where they fill only what is missing.
 */
#include "beam/input/dependent_rows.h"
#include "beam/input/masks.h"
#include "beam/model/node_sharing.h"
#include "beam/sketch/sketches.h"

#include <algorithm>

namespace beam {
namespace {

constexpr forms::WindowPlace sketchPlace{.rows = 10, .column = 22};

/// Only two columns may share a place, and without a warning only one above and one below the beam. Nearer than the
/// calculation's node snap, only supports that can act on one node may stand.
std::optional<Complaint> clashWithOthers(const Model& model, const Support& support) {
    // Holds the warning while the search goes on, because a later support may still give a reason
    // for the heavier complaint, which returns at once.
    std::optional<Complaint> complaint;
    for (const Support& other : model.supports) {
        // This test covers places that are merely close. The ones below apply only to exactly
        // equal places.
        if (&other != &support && sharePlace(other.x, support.x) && !mayShareNode(other, support))
            return Complaint{text::placeHasSupport};
        if (&other == &support || other.x != support.x)
            continue;
        if (!other.isColumn() || !support.isColumn())
            return Complaint{text::placeHasSupport};
        // Columns of different types at one place, one above and one below, pass without a word.
        if (other.type == support.type)
            complaint = Complaint{text::columnsCoincide, Complaint::Weight::Warning};
    }
    return complaint;
}

Fields supportFields(Support& support, Row row, const Model& model) {
    using enum SupportType;
    // Read when the row is built; it decides which springs can be entered. Only Springs has both:
    // Pinned takes the rotational one, Guided and Hinge the vertical one.
    const SupportType type = support.type;
    return {
        Field::shown(inColumn(3), "I3", row.number),
        Field::choice(inColumn(8), text::supportTypes, support.type).help(help::supportType),
        positionField(27, support.x, model).help(help::supportPlace).check([&model, &support] {
            return clashWithOthers(model, support);
        }),
        Field::number(inColumn(36), "F10.2", support.rotationalSpring)
            .help(help::rotationalSpring)
            .onlyIf(type == Pinned || type == Springs)
            .atLeast(0)
            .redraws(),
        Field::number(inColumn(48), "F10.2", support.verticalSpring)
            .help(help::verticalSpring)
            .onlyIf(type == Guided || type == Springs || type == Hinge)
            .atLeast(0)
            .redraws(),
        Field::choice(inColumn(61), text::loadCaseChoices, support.loadCase).help(help::supportLoadCase),
    };
}

Outcome editSupports(Model& model) {
    // Static, so the callback below can use it without capturing it.
    static constexpr Support firstSupport{.type = SupportType::Fixed, .loadCase = LoadCase::Permanent};
    // A new row copies the last support together with its place. Unless both are columns,
    // clashWithOthers therefore complains until the new one is moved. The hooks report each
    // inserted or deleted row so that data tied to support numbers can follow.
    const forms::List<Support> list{
        .layout = {.title = {{7, 3}, text::supportsTitle},
                   .headings = {{{12, 3}, text::supportsHeadNames},
                                {{13, 31}, text::supportsHeadUnits},
                                {{14, 3}, text::headRule}},
                   .sketch = {{sketchPlace, sketchOf(Paufla, model)}},
                   .help = help::supportsTable},
        .entries = model.supports,
        .capacity = maxSupports,
        .fields = [&model](Support& support, Row row) { return supportFields(support, row, model); },
        .nextEntry = [&model] { return model.supports.empty() ? firstSupport : model.supports.back(); },
        .hooks = {.inserted = [&model](int row) { afterSupportInserted(model, row); },
                  .deleted = [&model](int row) { afterSupportDeleted(model, row); }}};
    const Outcome outcome = QLMSK2(list);
    // Done whatever the outcome, even after an escape, as the supports may have changed by then.
    // It also comes before the visit is recorded.
    matchColumnsToSupports(model);
    return afterVisit(model, InputMask::Supports, outcome);
}

// The support number is set for every column and says nothing about input, so it is left out of
// the comparison.
bool isBlank(const Column& column) {
    return column == Column{.supportNumber = column.supportNumber};
}

Fields columnFields(Row row, Model& model, OpenRows& open) {
    Column& column = model.columns[row.number - 1];
    // The callback runs after this function has returned, so row and member are copied. The column
    // is reached by reference in model.columns, whose size is fixed while this table is open.
    const auto value = [&](int place, std::string_view format, float Column::*member) {
        return Field(Field::number(inColumn(place), format, column.*member).onEnter([&, row, member] {
            if (Column* next = rowToPropose(model.columns, row, model, InputMask::Columns, open))
                presetIfMissing(next->*member, column.*member);
        }));
    };
    // The far end is chosen row by row and is not proposed to other rows, unlike the four numbers.
    // Only the area may be 0.
    return {
        Field::shown(inColumn(5), "I3", row.number),
        Field::shown(inColumn(12), "F7.3", model.supports.at(column.supportNumber - 1).x),
        Field::choice(inColumn(20), text::columnEnds, column.farEnd).help(help::columnEnd).redraws(),
        value(36, "F7.3", &Column::length).help(help::columnLength).atLeast(0.0001f),
        value(45, "F9.1", &Column::elasticity)
            .help(help::columnElasticity)
            .scaledBy(kilonewtonsPerMeganewton)
            .atLeast(0.001f),
        value(56, "F10.7", &Column::inertia).help(help::columnInertia).atLeast(1.0e-10f),
        value(68, "F7.3", &Column::area).help(help::columnArea).atLeast(0),
    };
}

void presetFirstColumn(Column& column) {
    // All or nothing: a column with even one value of its own is left as it is, and the rest is
    // not filled in. The support number is carried over, or the column would lose its support.
    if (column == Column{.supportNumber = column.supportNumber})
        column = {.supportNumber = column.supportNumber,
                  .farEnd = ColumnEnd::Hinged,
                  .length = 3,
                  .elasticity = 2.0e6f,
                  .inertia = 0.01f,
                  .area = 0.2f};
}

Outcome editColumns(Model& model) {
    // Without columns there is nothing to ask, and Accepted lets the chapter go on. It also
    // protects front() below, which needs an element.
    if (model.columns.empty())
        return Outcome::Accepted;
    // Set up before the first column is preset, so it is given that column still blank if nothing
    // was entered. The other columns get their values through proposals, not presets.
    OpenRows open(model.columns, isBlank);
    presetFirstColumn(model.columns.front());
    const forms::Table table{.layout = {.title = {{7, 8}, text::columnsTitle},
                                        .headings = {{{12, 5}, text::columnsHeadNames},
                                                     {{13, 16}, text::columnsHeadUnits},
                                                     {{14, 5}, text::headRule}},
                                        .sketch = {{sketchPlace, sketchOf(Pstiel, model)}},
                                        .help = help::columnsTable},
                             .rowCount = static_cast<int>(model.columns.size()),
                             .fields = [&model, &open](Row row) { return columnFields(row, model, open); }};
    return afterVisit(model, InputMask::Columns, QLMSK2(table));
}

}

InputEnd Auflag(Model& model) {
    return endOfChapter(editInTurn(model, {editSupports, editColumns}));
}

}

/*
 * Runs the mask in which loads are entered as a table, one row per load. `Lasten` repeats the mask
 * until it holds a load or is left in some other way than by accepting it. For each row,
 * `loadFields` builds fields that write straight into the load, while `nextLoad` proposes the
 * contents of a new row from the last load. Positions are checked against the supports, and a
 * change of kind drops the row's entry in `bindings`, which is handed on to `Mskbin` as well.
 */
#include "beam/input/masks.h"
#include "beam/listing/work_file.h"
#include "beam/model/node_sharing.h"
#include "beam/sketch/sketches.h"
#include "forms/windows/messages.h"

#include <algorithm>
#include <array>

namespace beam {
namespace {

/// A load of this kind must not stand exactly on a support of this type.
struct Clash {
    SupportType support;
    LoadKind load;
    Complaint complaint;
};

// The first row that fits decides the complaint. A force at a pin is a warning, the other rows
// keep the default weight of `Complaint`, and a line load matches no row.
constexpr std::array clashes{
    Clash{SupportType::Fixed, LoadKind::Moment, {text::loadAtFixedSupport}},
    Clash{SupportType::Fixed, LoadKind::Force, {text::loadAtFixedSupport}},
    Clash{SupportType::Pinned, LoadKind::Force, {text::forceAtPin, Complaint::Weight::Warning}},
    Clash{SupportType::Guided, LoadKind::Moment, {text::momentAtGuide}},
    Clash{SupportType::Hinge, LoadKind::Moment, {text::momentAtHinge}},
};

std::optional<Complaint> clashWithSupport(const Model& model, const Load& load) {
    for (const Clash& clash : clashes) {
        // A moment within a tenth of a millimetre of a hinge leaves open on which side it acts.
        const auto isHit = [&](const Support& support) {
            // Apart from the hinge, positions are compared exactly: with a fixed support at 2.000,
            // a force at 2.000 clashes and one at 2.001 does not.
            const bool onIt =
                clash.support == SupportType::Hinge ? !sideOfHinge(load.x, support.x) : support.x == load.x;
            return support.type == clash.support && onIt;
        };
        if (model.usesSupports() && load.kind == clash.load && std::ranges::any_of(model.supports, isHit))
            return clash.complaint;
    }
    return std::nullopt;
}

/// A line load is continued by one of the same length; any other load is repeated.
Load nextLoad(const Model& model) {
    // Without a load to copy, the row starts as a permanent force. Its `endX` is already the
    // beam's end, which serves if the kind is changed to a line load.
    if (model.loads.empty())
        return {.kind = LoadKind::Force, .loadCase = LoadCase::Permanent, .endX = model.length()};
    const Load& last = model.loads.back();
    const float x = last.kind == LoadKind::Line ? last.endX : last.x;
    // On a beam of 10 m, a line load from 0 to 4 is followed by 4 to 8 and then by 8 to 10, where
    // `std::min` cuts it. The value comes from `endValue`, so a line load goes on at the height
    // where the last one stopped; a moment or force relies on `proposeEndValue` having copied its
    // value there.
    return {.kind = last.kind,
            .loadCase = last.loadCase,
            .x = x,
            .endX = std::min(x + (last.endX - last.x), model.length()),
            .value = last.endValue};
}

project::FieldKind bindingUnitOf(LoadKind kind) {
    switch (kind) {
    case LoadKind::Moment: return project::FieldKind::Moment;
    case LoadKind::Force: return project::FieldKind::Force;
    default: return project::FieldKind::NotBindable;
    }
}

Fields loadFields(Load& load, Row row, const Model& model, project::FieldBindings& bindings) {
    // `isLine` is fixed when the fields are built, while the hooks and checks read `load` by
    // reference. The load, the model and the bindings therefore have to outlive the returned
    // fields.
    const bool isLine = load.kind == LoadKind::Line;
    // A binding takes its reaction in the unit of the kind that it was made for, kN or kNm; a line load takes none.
    const auto unbind = [row, &bindings] { bindings.removeBinding(loadField(row.number)); };
    const auto unbindLineLoad = [&load, unbind] {
        if (load.kind == LoadKind::Line)
            unbind();
    };
    // The value had the unit of the old kind, kN, kN/m or kNm, and means nothing in the new one.
    const auto changeKind = [&load, unbind, previous = load.kind] {
        // The binding goes even if the kind ends up the same, but the values are cleared only for
        // a kind that differs from the one at the time the fields were built.
        unbind();
        if (load.kind != previous)
            load.value = load.endValue = 0;
    };
    const auto proposeEndValue = [&load, row] {
        if (row.isNew)
            load.endValue = load.value;
    };
    return {
        Field::shown(inColumn(3), "I3", row.number),
        Field::choice(inColumn(7), text::loadKinds, load.kind)
            .help(help::loadKind)
            .onChange(changeKind)
            .onEnter(unbindLineLoad)
            .redraws(),
        positionField(26, load.x, model).help(help::loadPlace).check([&model, &load] {
            return clashWithSupport(model, load);
        }),
        positionField(34, load.endX, model).help(help::loadEnd).onlyIf(isLine),
        Field::number(inColumn(42), "F10.2", load.value)
            .help(help::loadValue)
            .bindable(bindingUnitOf(load.kind))
            .onEnter(proposeEndValue)
            .check([&load, isLine] { return isLine && load.x >= load.endX; }, text::lineLoadEndsTooEarly)
            .redraws(),
        Field::number(inColumn(53), "F10.2", load.endValue).help(help::loadEndValue).onlyIf(isLine).redraws(),
        Field::choice(inColumn(64), text::loadCaseChoices, load.loadCase).help(help::loadCase),
    };
}

Outcome editLoads(Model& model, project::FieldBindings& bindings) {
    const forms::List<Load> list{
        .layout = {.title = {{6, 5}, text::loadsTitle},
                   .headings = {{{8, 3}, text::loadSigns.entry(1)},
                                {{9, 3}, text::loadSigns.entry(2)},
                                {{10, 3}, text::loadSigns.entry(3)},
                                {{13, 3}, text::loadsHeadNames},
                                {{14, 18}, text::loadsHeadUnits},
                                {{15, 3}, text::headRule}},
                   .sketch = {{.place = {.rows = 11, .column = 20},
                               .draw = [&model](forms::Graphics& graphics, int row) { Plaste(graphics, model, row); },
                               .followsRow = !model.firstVisits.isPending(InputMask::Loads)}},
                   .help = help::loadsTable},
        .entries = model.loads,
        .capacity = maxLoads,
        .fields = [&model, &bindings](Load& load, Row row) { return loadFields(load, row, model, bindings); },
        .nextEntry = [&model] { return nextLoad(model); }};
    return afterVisit(model, InputMask::Loads, Mskbin(list, bindings));
}

}

InputEnd Lasten(Model& model, project::FieldBindings& bindings) {
    while (true) {
        const Outcome outcome = editLoads(model, bindings);
        // An accepted table without loads is shown again after the message; any other outcome gets
        // out even then.
        if (outcome != Outcome::Accepted || !model.loads.empty())
            return endOfChapter(outcome);
        forms::Winerr(text::enterLoad);
    }
}

}

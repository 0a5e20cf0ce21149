/*
 * Edits one table of loads for one load case. The constructor turns the loads of one group into
 * table rows, the base class works the screen and calls back into the overrides here, and `store`
 * writes the rows back to the model. Values that have a binding slot are edited inside the
 * load-transfer menu, the others as ordinary fields. Bindings are addressed by load case and row,
 * so deleting a row or changing its type has to update the session's binding table as well.
 */
#include "column/input/loads/load_editor.h"

#include "column/input/loads/load_bindings.h"
#include "column/position/load_fields.h"
#include "mask/fields/field_setup.h"
#include "project/bindings/bindings.h"
#include "project/session/session.h"

#include <utility>

namespace column::input {
namespace {

/// A load value that can be taken over from the results of another position.
FieldExit Getdt9(const TableField& field, LoadType type) {
    const bool isMoment = type == LoadType::Moment;
    return Getdt0(field, {.takeOver = {.enabled = true,
                                       .lineFilter = isMoment                       ? "M  "
                                                     : type == LoadType::Horizontal ? "H  "
                                                                                    : "V  ",
                                       .programMasks = mask::Lmslun(isMoment ? "0011" : "1")}});
}

/// Surrounds the field with the load-transfer menu, whose source for a copy is the same value one row above.
FieldExit editBindable(project::Session& session, const TableField& field, LoadType type, LoadAddress load, int slot) {
    // Slots that this type does not use are cleared first. `bindingSlot` may return nothing, and
    // an empty optional differs from every number, so a missing slot protects none.
    for (int other = 1; other <= lastLoadField.slot; ++other) {
        if (other != bindingSlot(type, 1) && other != bindingSlot(type, 2))
            project::lw_loesch(session.bindings, load.slot(other));
    }
    const auto kind = type == LoadType::Moment ? project::FieldKind::Moment : project::FieldKind::Force;
    // Each round builds a new menu. When `leave` returns true, the field is edited again instead
    // of being left.
    for (;;) {
        project::Loadmenu menu(session, kind, load.slot(slot));
        const FieldExit exit = Getdt9(field, type);
        if (!menu.leave({load.loadCase, load.row - 1, slot}))
            return exit;
    }
}

}

// `loadCaseNo` counts from 1, and `at` throws when there is no such case.
LoadEditor::LoadEditor(project::Session& session, ColumnModel& model, int loadCaseNo, LoadGroup group, Sketch& sketch)
    : TableEditor((group == LoadGroup::Forces ? Kvtld5 : Kvtld6)(model.loadCases.at(loadCaseNo - 1)),
                  (group == LoadGroup::Forces ? Inims5 : Inims6)(model),
                  group == LoadGroup::Forces ? Help::Loads : Help::Deformations),
      session_(session), model_(model), loadCaseNo_(loadCaseNo), group_(group), sketch_(sketch),
      bar_(model.loadCases, loadCaseNo, group) {}

FieldExit LoadEditor::run() {
    for (;;) {
        const FieldExit exit = Mskio();
        const CaseRequest::Kind asked = request().kind;
        const bool isDiscarded = asked == CaseRequest::Kind::Delete || asked == CaseRequest::Kind::CopyFrom;
        // The check runs only when the exit leads on and the bar does not ask for deletion or
        // replacement. Whichever condition ends the loop, the table is stored before returning.
        if (!leadsOn(exit) || isDiscarded || announce(check(), table())) {
            store();
            return exit;
        }
    }
}

bool LoadEditor::hasFault() {
    const std::optional<Fault> fault = check().fault;
    if (fault) {
        openingMessage_ = fault->message;
        table().cursor = fault->place.value_or(Place{});
    }
    return fault.has_value();
}

FieldResult LoadEditor::editField(const TableField& field) {
    const LoadType type = loadTypeOf(field.row, group_);
    const int column = field.place.column;
    const bool isValue = column == LoadColumn::Value1 || column == LoadColumn::Value2;
    // Value1 is column 4 and Value2 column 5, so they ask for the slots of value 1 and value 2.
    const std::optional<int> slot = isValue ? bindingSlot(type, column - LoadColumn::Value1 + 1) : std::nullopt;
    return slot ? editBindable(session_, field, type, {loadCaseNo_, field.place.row}, *slot) : Getdt0(field);
}

ButtonAnswer LoadEditor::offerButtons(FieldMode mode) {
    return Ausga1(sketch_, mode) ? ButtonAnswer{.resume = true} : bar_.Ausga2(mode);
}

void LoadEditor::pageShown() {
    // The exchange empties the message, so a fault left by `hasFault` is shown once and not again
    // on the next page.
    if (const std::optional<Message> message = std::exchange(openingMessage_, std::nullopt))
        show(*message);
    if (std::exchange(asksForName_, false))
        bar_.editName();
}

void LoadEditor::store() {
    Lastzp(table(), group_, loadCase());
}

void LoadEditor::rowDeleted(int row) {
    // Bindings follow the row number, so those of later rows must move up with their loads.
    if (group_ == LoadGroup::Forces)
        closeGapInBindings(session_.bindings, {loadCaseNo_, row});
}

void LoadEditor::typeChanged(int row) {
    if (group_ == LoadGroup::Forces)
        clearBindings(session_.bindings, {loadCaseNo_, row});
}

Verdict LoadEditor::check() {
    return group_ == LoadGroup::Forces ? Kvtpk5(table(), model_) : Kvtpk6(table(), model_, loadCase());
}

}

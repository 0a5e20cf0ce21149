// The binding of the field that is being edited: what the mask library, the menu and the dialogs work on.

#include "project/bindings/table.h"

#include "base/format.h"
#include "family/load_transfer/transfer_dialog.h"
#include "files/path_table.h"
#include "mask/services.h"
#include "mask/window/window.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <utility>

namespace project {
namespace {

void enableMenu(bool enabled) {
    mask::menuenab(mask::Command::LoadTransfer, enabled);
    mask::menuenab(mask::Command::CopyBinding, enabled);
}

enum class AreaCopy { FromTable, BackToTable };

/// `bindarea`: fills the edited field's area from the binding table's record of `field` as the field is entered, or
/// gives the area's binding back to the table as it is left.
void bindarea(AreaCopy direction, EditedField& area, BindingTable& table, FieldIndex field) {
    if (direction == AreaCopy::FromTable)
        area = {table.at(field)};
    else
        table.set(field, area.binding);
}

/// What a bound field shows in place of its value.
std::string Nummark(const EditedField& edited) {
    return " " + bindingMark(edited.binding.number);
}

/// The value of a binding with its unit.
std::string lw_beschr(const LoadBinding& binding, const BoundValue& bound) {
    if (!bound.value)
        return "nicht vorhanden";
    return base::format("(F8.2,' [',A,']')", *bound.value * binding.factor, family::unitOf(binding.fieldKind));
}

/// Runs the load-transfer dialog. The field keeps its number unless the binding changes its sign.
bool chooseBinding(LoadBinding& binding, const Session& session) {
    if (binding.fieldKind == FieldKind::NotBindable)
        return false;
    std::optional<LoadBinding> chosen =
        family::DoModalLoadTransferDialog(binding, files::Pfadget(files::Directory::Project), session.position.name);
    if (!chosen)
        return false;
    chosen->number = chosen->number * binding.number > 0 ? binding.number : Numfrei(session.bindings, chosen->number);
    binding = *chosen;
    return true;
}

void describe(platform::Dialog& dialog, const LoadBinding& binding) {
    const BoundValue bound = fetchValue(binding);
    dialog.title = base::concat(binding.isFixedValue() ? "Festwert " : "Verbindung ", bindingMark(binding.number));
    dialog.text = binding.isFixedValue() ? "Die Last ist ein Festwert."
                                         : base::concat("Position ", binding.source, ", ", bound.supportName,
                                                        "\nLastfall ", bound.loadName, "\n", bound.reactionName);
    dialog.fields = {{.label = "Faktor", .text = base::format("(F8.3)", binding.factor)},
                     {.label = "Last", .text = lw_beschr(binding, bound)}};
}

/// Shows the binding behind a field's marker, and lets the user change or remove it. Returns its number.
int binddlg(LoadBinding& binding, const Session& session) {
    constexpr int removeButton = 2;
    platform::Dialog dialog{
        .buttons = {{"OK"}, {.label = std::string("Ändern"_cp), .closes = false}, {std::string("Bindung lösen"_cp)}},
        .onChange =
            [&binding, &session](platform::Dialog& shown, platform::DialogChange) {
                if (chooseBinding(binding, session))
                    describe(shown, binding);
            },
    };
    describe(dialog, binding);
    if (platform::host().runDialog(dialog) == removeButton)
        binding = {.field = binding.field, .fieldKind = binding.fieldKind};
    return binding.number;
}

}

Loadmenu::Loadmenu(Session& session, FieldKind kind, FieldIndex field) : session_(session), kind_(kind), field_(field) {
    if (kind == FieldKind::NotBindable)
        return;
    EditedField& edited = session.editedField;
    bindarea(AreaCopy::FromTable, edited, session.bindings, field);
    edited.binding.fieldKind = kind;
    enableMenu(session.bindings.open && !edited.binding.isBound());
}

Loadmenu::~Loadmenu() {
    if (kind_ == FieldKind::NotBindable)
        return;
    session_.editedField = {};
    enableMenu(false);
}

bool Loadmenu::leave(FieldIndex copySource) {
    if (kind_ == FieldKind::NotBindable)
        return false;
    EditedField edited = std::exchange(session_.editedField, {});
    enableMenu(false);
    bindarea(AreaCopy::BackToTable, edited, session_.bindings, field_);
    if (!edited.copyRequested)
        return false;

    const LoadBinding source = session_.bindings.at(copySource);
    if (!source.isBound() || source.fieldKind != kind_) {
        platform::host().beep();
        return false;
    }
    lw_kopie(session_.bindings, copySource, field_);
    lw_neunr(session_.bindings, field_);
    return true;
}

void installBindings(Session& session) {
    lw_frei(session.bindings);
    enableMenu(false);
    mask::useServices(session);
}

int Session::chooseBinding() {
    return project::chooseBinding(editedField.binding, *this) ? editedField.binding.number : 0;
}

void Session::requestBindingCopy() {
    editedField.copyRequested = true;
}

int Session::bindingNumber() {
    return editedField.binding.number;
}

void Session::setBindingNumber(int number) {
    editedField.binding.number = number;
}

std::string Session::bindingMarker() {
    return Nummark(editedField);
}

int Session::editBinding() {
    return binddlg(editedField.binding, *this);
}

mask::FreeBindingNumbers Session::freeBindingNumbers() {
    return {.fixed = -Numfrei(bindings, -1), .bound = Numfrei(bindings, 1)};
}

}

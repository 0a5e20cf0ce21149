/*
 * Keeps the fields whose value is bound to a fixed number or to a reaction of a source position,
 * stores them in a bind file and works out what a bound field is worth at present. Changes go
 * through `BindingTable::set`, which ignores a closed table, so a table is read before fields are
 * bound. Reading, saving and freeing by file or by position meet in `Loadbind`. A value runs from
 * `lw_wert` through `fetchValue`, which opens the reaction file of the source.
 */
#include "project/bindings/table.h"

#include "base/text.h"
#include "family/load_transfer/positions.h"
#include "files/opener.h"
#include "files/position_names.h"
#include "platform/host.h"
#include "project/position/current_position.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace project {
namespace {

using family::TransferStatus;

void showStatus(std::string_view title, std::string_view tag, TransferStatus status) {
    if (status != TransferStatus::Ok) {
        platform::host().showMessage(
            {platform::MessageKind::Warning, std::string(title), base::concat(tag, "\n\r", statusText(status))});
    }
}

/// The error box for a bind file. True when there was no error.
bool Loadbfe(std::string_view tag, TransferStatus status) {
    showStatus("Error by Operation with Bind Data", tag, status);
    return status == TransferStatus::Ok;
}

// The table is open afterwards even if the read failed, with whatever records came back, so fields
// can still be bound.
bool readTable(BindingTable& table, std::string_view file) {
    const auto [status, bindings] = family::LoadBindSerializeData(file);
    // `set` does nothing while the table is closed and checks each record against `lastField`, so
    // both are in place before the loop.
    table = {.lastField = table.lastField, .open = true};
    for (const LoadBinding& binding : bindings)
        table.set(binding.field, binding);
    // Comes after the loop because `set` clears the flag with each bound record it stores.
    table.damaged = status != TransferStatus::Ok;
    return Loadbfe("Error \"2\"", status);
}

// A closed or damaged table counts as success without touching the file, so a bind file that could
// not be read is not replaced by an incomplete table.
bool writeTable(const BindingTable& table, std::string_view file) {
    if (!table.open || table.damaged)
        return true;
    std::vector<LoadBinding> bindings;
    for (const auto& [field, binding] : table.bindings)
        bindings.push_back(binding);
    return Loadbfe("Error \"8\"", family::LoadBindSerializeData(file, bindings));
}

}

LoadBinding BindingTable::at(FieldIndex field) const {
    const auto entry = bindings.find(field);
    return entry != bindings.end() ? entry->second : LoadBinding{.field = field};
}

void BindingTable::set(FieldIndex field, LoadBinding binding) {
    const auto within = [](int index, int last) { return index >= 1 && index <= last; };
    // Indexes count from 1: with a last group of 2, groups 0 and 3 are both ignored without a
    // message.
    if (!open || !within(field.group, lastField.group) || !within(field.row, lastField.row) ||
        !within(field.slot, lastField.slot))
        return;
    // Removing a record leaves `damaged` as it is; only storing one ends it, and with it the write
    // block in `writeTable`.
    if (!binding.isBound()) {
        bindings.erase(field);
        return;
    }
    // The file holds the records without their keys, and `readTable` takes the key from the
    // record. A record copied from another field would otherwise return to that field on the next
    // read.
    binding.field = field;
    bindings[field] = std::move(binding);
    damaged = false;
}

// Walks away from zero until no record has the number: with 1, 2, 4 and -1 in use, a positive sign
// gives 3 and a negative one -2. A sign of 0 counts as positive. The result is never 0, which
// `lw_marke` takes as no mark.
int Numfrei(const BindingTable& table, int sign) {
    const int step = sign < 0 ? -1 : 1;
    int number = step;
    while (std::ranges::any_of(table.bindings, [&](const auto& entry) { return entry.second.number == number; }))
        number += step;
    return number;
}

std::string bindingMark(int number) {
    return base::concat(number < 0 ? "Ü"_cp : "V", std::to_string(std::abs(number)));
}

BoundValue fetchValue(const LoadBinding& binding) {
    if (binding.isFixedValue())
        return {.value = binding.value};
    const auto source = family::Get_Position_File(files::Pfadget(files::Directory::Project), binding.source);
    // A source that is not found leaves the status at Ok and the value empty, so `lw_wert` yields
    // nothing and shows no message.
    if (!source)
        return {};
    const auto [readStatus, data] = family::LoadSerializeData(source->reactionFile());
    if (readStatus != TransferStatus::Ok)
        return {readStatus, "LoadSerializeData"};
    const auto [status, value] = family::LoadGetReactionValue(data, binding.reaction);
    // A temporary save has changed the source's data, but left the reactions of the data before.
    return {.status = status,
            .failedCall = "LoadGetReactionValue",
            .loadName = family::LoadGetLoadName(data, binding.reaction),
            .supportName = family::LoadGetSupportName(data, binding.reaction),
            .reactionName = family::LoadGetReactionName(data, binding.reaction),
            .value = source->savedTemporarily ? std::nullopt : value};
}

BindFile BindFile::work() {
    return {"Arb16"};
}

BindFile BindFile::of(const CurrentPosition& position) {
    return {files::fullName(files::Directory::Project, files::Posnsr(position.number, kind::bindings))};
}

bool lw_init(BindingTable& table, const BindFile& file, FieldIndex lastField) {
    // Set before reading, which drops records beyond it. Freeing the table keeps it.
    table.lastField = lastField;
    return Loadbind(table, BindAccess::Read, file.path);
}

bool lw_speich(BindingTable& table, const BindFile& file) {
    return Loadbind(table, BindAccess::WriteAndFree, file.path);
}

void lw_frei(BindingTable& table) {
    table = {.lastField = table.lastField};
}

// Position number 0 stands for no bind file: the call succeeds and leaves the table as it is,
// whatever the access.
bool Loadbpos(BindingTable& table, const CurrentPosition& position, BindAccess access) {
    return position.number == 0 || Loadbind(table, access, BindFile::of(position).path);
}

bool Loadbind(BindingTable& table, BindAccess access, std::string_view file) {
    if (access == BindAccess::Read)
        return readTable(table, file);
    if (access != BindAccess::Free && !writeTable(table, file))
        return false; // The table stays, so that the user can save again.
    if (access != BindAccess::WriteAndKeep)
        table = {.lastField = table.lastField};
    return true;
}

int lw_nummer(const BindingTable& table, FieldIndex field) {
    return table.at(field).number;
}

// The number is copied too, so both fields share a mark until `lw_neunr` renumbers one. An unbound
// origin clears the target.
void lw_kopie(BindingTable& table, FieldIndex from, FieldIndex to) {
    table.set(to, table.at(from));
}

void exchangeBindings(BindingTable& table, FieldIndex first, FieldIndex second) {
    const LoadBinding kept = table.at(first);
    lw_kopie(table, second, first);
    table.set(second, kept);
}

void lw_neunr(BindingTable& table, FieldIndex field) {
    LoadBinding binding = table.at(field);
    if (!binding.isBound())
        return;
    // The field's present number is still in the table during the search, so the result differs
    // from it: a copy numbered 2 beside 1 and 2 becomes 3.
    binding.number = Numfrei(table, binding.number);
    table.set(field, binding);
}

void lw_loesch(BindingTable& table, FieldIndex field) {
    table.set(field, {});
}

std::optional<float> lw_wert(const BindingTable& table, float typed, FieldIndex field) {
    const LoadBinding binding = table.at(field);
    if (!binding.isBound())
        return typed;
    const BoundValue bound = fetchValue(binding);
    lw_fehler(bound.failedCall, bound.status);
    // Checked as a double before the cast, because a value beyond the float range has no defined
    // conversion.
    if (!bound.value || std::abs(*bound.value * binding.factor) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*bound.value * binding.factor);
}

std::string bindingSource(const BindingTable& table, FieldIndex field) {
    return table.at(field).source;
}

std::optional<std::string> lw_marke(const BindingTable& table, FieldIndex field, int width) {
    const int number = lw_nummer(table, field);
    if (number == 0)
        return std::nullopt;
    return base::rightAligned(bindingMark(number), width);
}

void lw_fehler(std::string_view tag, TransferStatus status) {
    showStatus("Error by Loadtransfer", tag, status);
}

}

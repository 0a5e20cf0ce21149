#pragma once

// Load transfer: the table that binds numeric input fields of the open position to reactions of other positions,
// or to fixed values. A field outside the table, and every field while no table is open, is unbound.

#include "family/load_transfer/bind_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace project {

class Session;
struct CurrentPosition;

using family::FieldIndex;
using family::FieldKind;

/// Where a binding table is kept.
struct BindFile {
    /// "Arb16" in the current directory, beside the other work files.
    [[nodiscard]] static BindFile work();
    /// The position's own file of kind 16 in the current project.
    [[nodiscard]] static BindFile of(const CurrentPosition& position);

    std::string path;
};

enum class BindAccess { WriteAndFree = 0, Read = 1, Free = 2, WriteAndKeep = 3 };

struct BindingTable;

/// Opens `table` for the fields up to `lastField` and reads it. False, after a message, when the file is damaged:
/// a calculation must then stop, as it cannot know which loads are bound. Such a table is not written back
/// unless the user binds a field anew.
bool lw_init(BindingTable& table, const BindFile& file, FieldIndex lastField);

/// Writes the table and frees it. False, after a message, when the write failed.
bool lw_speich(BindingTable& table, const BindFile& file);

/// Frees the table without writing it.
void lw_frei(BindingTable& table);

/// Reads, writes or frees `table` with the position's own bind file; nothing when no position is open.
bool Loadbpos(BindingTable& table, const CurrentPosition& position, BindAccess access);

/// Reads, writes or frees `table` with any file. A freed table writes nothing.
bool Loadbind(BindingTable& table, BindAccess access, std::string_view file);

/// The binding number: 0 unbound, above 0 a reaction, below 0 a fixed value.
int lw_nummer(const BindingTable& table, FieldIndex field);

/// Gives `to` the binding of `from`, or its lack of one.
void lw_kopie(BindingTable& table, FieldIndex from, FieldIndex to);

/// Exchanges the bindings of two fields.
void exchangeBindings(BindingTable& table, FieldIndex first, FieldIndex second);

/// Gives a bound field the next free number of its sign.
void lw_neunr(BindingTable& table, FieldIndex field);

/// Removes a field's binding.
void lw_loesch(BindingTable& table, FieldIndex field);

/// The value of a field: `typed` when it is unbound, else the fixed value or the source's current reaction times the
/// factor. Nothing when the source has no result for it: an input keeps its value, a calculation must say so and stop.
[[nodiscard]] std::optional<float> lw_wert(const BindingTable& table, float typed, FieldIndex field);

/// The name of the position that a field takes its value from, for such a message; empty when there is none.
std::string bindingSource(const BindingTable& table, FieldIndex field);

/// A bound field's mark for lists, right-aligned in `width` columns: "V7" for a reaction, "Ü12" for a fixed value.
std::optional<std::string> lw_marke(const BindingTable& table, FieldIndex field, int width);

/// Lists the bindings of one group (0: of all) in the print list, and returns how many the last group had.
int lw_ausg(const BindingTable& table, int group);

/// The load-transfer menu for the time in which one field is edited. Construct it before the field routine is called,
/// also when that only displays the field, and call `leave` afterwards. With FieldKind::NotBindable it does nothing.
class Loadmenu {
public:
    Loadmenu(Session& session, FieldKind kind, FieldIndex field);
    ~Loadmenu();
    Loadmenu(const Loadmenu&) = delete;
    Loadmenu& operator=(const Loadmenu&) = delete;

    /// Stores the binding that was made, changed or removed. True when the user had the binding of `copySource`
    /// (the field in the row above) copied, so that the field must be edited again.
    [[nodiscard]] bool leave(FieldIndex copySource);

private:
    Session& session_;
    FieldKind kind_;
    FieldIndex field_;
};

/// The error box for a status of the load-transfer library; nothing for Ok.
void lw_fehler(std::string_view tag, family::TransferStatus status);

/// Hands the mask library the session's services for bound fields, and starts without a table. For start-up.
void installBindings(Session& session);

}

#pragma once

// The inside of the binding table, which the session holds, for the files of this folder.

#include "project/bindings/bindings.h"

#include <map>

namespace project {

using family::LoadBinding;

struct BindingTable {
    /// An unbound record for a field that has none.
    [[nodiscard]] LoadBinding at(FieldIndex field) const;
    /// Stores a bound record and removes an unbound one; nothing outside the open table.
    void set(FieldIndex field, LoadBinding binding);

    FieldIndex lastField;
    bool open = false;
    /// The file could not be read, and nothing has been bound since.
    bool damaged = false;
    /// The bound fields only.
    std::map<FieldIndex, LoadBinding> bindings;
};

/// The smallest number that no binding of `table` of the same sign as `sign` has, with that sign.
int Numfrei(const BindingTable& table, int sign);

/// "V7" or "Ü12".
std::string bindingMark(int number);

/// What a binding stands for at present.
struct BoundValue {
    family::TransferStatus status = family::TransferStatus::Ok;
    std::string_view failedCall; ///< The tag for `lw_fehler`.
    std::string loadName;
    std::string supportName;
    std::string reactionName;
    std::optional<double> value; ///< Without the factor.
};

BoundValue fetchValue(const LoadBinding& binding);

}

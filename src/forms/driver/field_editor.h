#pragma once

#include "forms/driver/form.h"
#include "forms/driver/look.h"
#include "mask/fields/field.h"

#include <map>

namespace forms {

/// Where the fields in hand stand when they are a row of a table. A mask without a table has the default.
struct TableLine {
    int row = 0;       ///< of the table, from 1
    int line = 1;      ///< of its visible part, from 1
    int screenRow = 0; ///< 0 without a table
    int rowCount = 1;
    int lastColumn = 0; ///< of the table's frame
    std::optional<family::FieldIndex> binding;

    bool inTable() const { return screenRow != 0; }
    /// Fields with a row of their own go with the top line.
    bool has(const FieldSpec& field) const { return field.on && (field.place.inTableRow() || line == 1); }
};

/// One field among those of its mask or row.
struct FieldInHand {
    const Fields& fields;
    int index;
    const TableLine& line;

    const FieldSpec& spec() const { return fields[index].spec(); }
    mask::Cell cell() const;
};

struct Edit {
    mask::FieldExit exit = mask::FieldExit::Forward;
    bool taken = false;
    bool changed = false;
    /// The field has not been taken, but looks different now.
    bool restyled = false;
};

/// Shows and edits single fields by their kind. A bindable field of a table row is bound in `bindings`.
class FieldEditor {
public:
    FieldEditor(const Layout& layout, project::FieldBindings& bindings) : layout_(layout), bindings_(bindings) {}

    /// How the fields look at rest.
    std::vector<Look> looks(const Fields& fields, const TableLine& line) const;

    /// Edits a field, or gives a check box its turn, and stores the value when it is taken.
    Edit VARAUS(const FieldInHand& field, ShownLooks& screen);

private:
    std::vector<Look> looksOf(const FieldInHand& field) const;
    std::vector<Look> choiceLooks(const FieldInHand& field) const;
    Look::Button buttonOf(const FieldInHand& field) const;
    int roomOf(const FieldInHand& field) const;

    Edit editNumber(const FieldInHand& field, ShownLooks& screen);
    Edit pressCheckBox(const FieldInHand& field);

    const Layout& layout_;
    project::FieldBindings& bindings_;
    /// What Tab offers in a table: the value entered last in each column.
    std::map<int, float> takeOver_;
    /// In a table, the column whose check boxes bear the digits of their lines.
    std::optional<int> selectedColumn_;
};

/// Makes the walk that a click has started end in the field that it left, and the click count only once.
void returnFocus();

}

/*
 * Moves, copies and clears load bindings slot by slot, so that they follow their loads. Everything
 * rests on `assign`, which overwrites all slots of a target row.
 */
#include "column/input/loads/load_bindings.h"

#include "column/position/load_fields.h"
#include "project/bindings/bindings.h"

namespace column::input {
namespace {

/// A source beyond the table has no bindings, so it clears the target.
void assign(project::BindingTable& bindings, LoadAddress source, LoadAddress target) {
    for (int slot = 1; slot <= lastLoadField.slot; ++slot)
        project::lw_kopie(bindings, source.slot(slot), target.slot(slot));
}

void assignCase(project::BindingTable& bindings, int source, int target) {
    for (int row = 1; row <= maxLoads; ++row)
        assign(bindings, {source, row}, {target, row});
}

}

void clearBindings(project::BindingTable& bindings, LoadAddress load) {
    for (int slot = 1; slot <= lastLoadField.slot; ++slot)
        project::lw_loesch(bindings, load.slot(slot));
}

// The rows must be taken in ascending order, so that each is read before it is overwritten.
// Deleting row 1 copies 2 to 1, then 3 to 2, and so on; the last source, `maxLoads` + 1, clears
// the last row.
void closeGapInBindings(project::BindingTable& bindings, LoadAddress deleted) {
    for (int row = deleted.row; row <= maxLoads; ++row)
        assign(bindings, {deleted.loadCase, row + 1}, {deleted.loadCase, row});
}

void closeGapInBindings(project::BindingTable& bindings, int deletedCase) {
    for (int loadCase = deletedCase; loadCase <= maxLoadCases; ++loadCase)
        assignCase(bindings, loadCase + 1, loadCase);
}

void copyBindings(project::BindingTable& bindings, int sourceCase, int targetCase) {
    assignCase(bindings, sourceCase, targetCase);
    // The numbers are renewed after the copying, which would otherwise overwrite them.
    for (int row = 1; row <= maxLoads; ++row) {
        for (int slot = 1; slot <= lastLoadField.slot; ++slot)
            project::lw_neunr(bindings, {targetCase, row, slot});
    }
}

}

#include "column/input/loads/load_bindings.h"

#include "column/position/load_fields.h"
#include "project/bindings/bindings.h"

namespace column::input {
namespace {

/// A source beyond the table has no bindings, so it clears the target.
void assign(LoadAddress source, LoadAddress target) {
    for (int slot = 1; slot <= lastLoadField.slot; ++slot)
        project::lw_kopie(source.slot(slot), target.slot(slot));
}

void assignCase(int source, int target) {
    for (int row = 1; row <= maxLoads; ++row)
        assign({source, row}, {target, row});
}

}

void clearBindings(LoadAddress load) {
    for (int slot = 1; slot <= lastLoadField.slot; ++slot)
        project::lw_loesch(load.slot(slot));
}

void closeGapInBindings(LoadAddress deleted) {
    for (int row = deleted.row; row <= maxLoads; ++row)
        assign({deleted.loadCase, row + 1}, {deleted.loadCase, row});
}

void closeGapInBindings(int deletedCase) {
    for (int loadCase = deletedCase; loadCase <= maxLoadCases; ++loadCase)
        assignCase(loadCase + 1, loadCase);
}

void copyBindings(int sourceCase, int targetCase) {
    assignCase(sourceCase, targetCase);
    for (int row = 1; row <= maxLoads; ++row) {
        for (int slot = 1; slot <= lastLoadField.slot; ++slot)
            project::lw_neunr({targetCase, row, slot});
    }
}

}

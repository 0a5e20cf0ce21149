/*
 * Carries the supports, loads and load bindings of a model over to another choice of planes. An
 * exchange swaps the values of the two planes, while an addition or a drop first clears the plane
 * that is not `single`. The loads are visited by one walk that also works out their binding
 * addresses, so that a value and its binding change together.
 */
#include "column/input/general/direction_change.h"

#include "column/input/loads/load_bindings.h"
#include "column/input/loads/load_table.h"
#include "column/position/load_fields.h"
#include "project/bindings/bindings.h"

#include <utility>

namespace column::input {
namespace {

/// Calls `action` with each load and the address of its bindings, which only forces have.
template <typename Action>
void forEachLoad(ColumnModel& model, Action action) {
    // Only loads of the Forces group advance the row; others get row 0. A force, a load of another
    // group and a second force get rows 1, 0 and 2.
    for (int caseNo = 1; caseNo <= model.loadCaseCount(); ++caseNo) {
        int row = 0;
        for (Load& load : model.loadCases[caseNo - 1].loads)
            action(load, LoadAddress{caseNo, groupOf(load) == LoadGroup::Forces ? ++row : 0});
    }
}

/// Exchanges the two planes.
void Tausch(ColumnModel& model, project::BindingTable& bindings) {
    for (int node = 1; node <= model.segmentCount() + 1; ++node)
        model.supports(node).exchangePlanes();
    model.footSpring.exchangePlanes();
    forEachLoad(model, [&bindings](Load& load, LoadAddress address) {
        load.exchangePlanes();
        // A type with a slot for value 1 must have one for value 2 as well, since `value()` throws
        // on an empty result.
        if (const std::optional<int> first = bindingSlot(load.type, 1))
            project::exchangeBindings(bindings, address.slot(*first), address.slot(bindingSlot(load.type, 2).value()));
    });
}

void setSupports(Supports& supports, PlaneCode plane, float value) {
    if (plane == PlaneCode::YX)
        supports.displacementY = supports.rotationZ = value;
    else
        supports.displacementZ = supports.rotationY = value;
}

void clearPlane(PlaneCode plane, ColumnModel& model, project::BindingTable& bindings) {
    for (int node = 1; node <= model.segmentCount() + 1; ++node)
        setSupports(model.supports(node), plane, 0);
    forEachLoad(model, [plane, &bindings](Load& load, LoadAddress address) {
        const std::optional<int> valueNo = valueInPlane(load.type, plane);
        if (!valueNo)
            return;
        (*valueNo == 1 ? load.value1 : load.value2) = 0;
        if (const std::optional<int> slot = bindingSlot(load.type, *valueNo))
            project::lw_loesch(bindings, address.slot(*slot));
    });
}

// The addresses hold only while the loads are in place, so they are gathered before anything is
// erased. Rows 2 and 4 are closed as 4, then 2; the other way round, the bindings of row 4 would
// already have moved to row 3.
void deleteLoads(LoadType type, ColumnModel& model, project::BindingTable& bindings) {
    std::vector<LoadAddress> deleted;
    forEachLoad(model, [&](const Load& load, LoadAddress address) {
        if (load.type == type)
            deleted.insert(deleted.begin(), address); // Last first, so that no gap moves another.
    });
    for (const LoadAddress address : deleted)
        closeGapInBindings(bindings, address);
    for (LoadCase& loadCase : model.loadCases)
        std::erase_if(loadCase.loads, [type](const Load& load) { return load.type == type; });
}

}

// For an addition or a drop `single` must be one plane, not both, because the other is derived
// from it; an exchange ignores it. The last segment's joint gets its rigid supports after the
// clearing, which would otherwise wipe them out.
void Tauyz(DirectionChange change, PlaneCode single, ColumnModel& model, project::BindingTable& bindings) {
    if (change == DirectionChange::Exchange)
        return Tausch(model, bindings);
    const PlaneCode other = otherPlane(single);
    clearPlane(other, model, bindings);
    if (change == DirectionChange::Drop)
        deleteLoads(lineLoadIn(other), model, bindings);
    else if (!model.segments.empty())
        setSupports(model.segments.back().jointSupports, other, rigidSupport);
}

}

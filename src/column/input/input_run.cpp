/*
 * Runs one input of a position, from fetching the draft to writing the work files. `Continue` goes
 * on with the caller's draft and the session's bindings, while the other modes replace both before
 * the chapters start. Only an input that was not left with `Escape` is written here.
 */
#include "column/input/input_run.h"

#include "column/input/chapter_driver.h"
#include "column/input/output/output_scope.h"
#include "column/position/load_fields.h"
#include "column/position/reaction_export.h"
#include "column/position/work_files.h"
#include "project/bindings/bindings.h"
#include "project/position/save.h"
#include "project/position/work_files.h"
#include "project/session/session.h"

namespace column::input {
namespace {

using project::MenuState;

Draft newDraft() {
    Draft draft;
    draft.model.outputFlags = readDefaultScope();
    // Writes an empty set, so that polygons of an earlier input do not stay in the work file.
    writeWorkPolygons({});
    return draft;
}

std::optional<Draft> storedDraft() {
    const std::optional<ColumnModel> model = readWorkModel();
    // The polygons are read only when there is a model, and either one missing means that there is
    // no draft.
    const std::optional<Polygons> polygons = model ? readWorkPolygons() : std::nullopt;
    if (!polygons)
        return std::nullopt;
    return Draft{.model = *model, .polygons = storedPolygons(*polygons), .dependsOnDirection = true};
}

}

bool Kvtein(project::Session& session, MenuState mode, Draft& draft) {
    if (mode != MenuState::Continue) {
        const std::optional<Draft> opened = mode == MenuState::NewInput ? newDraft() : storedDraft();
        if (!opened)
            return false;
        // Reached only after a successful read, so a failure leaves the caller's draft untouched.
        draft = *opened;
        project::lw_init(session.bindings, project::BindFile::work(), lastLoadField);
    }
    const Guidance guidance = mode == MenuState::Modify ? Guidance::ByMenu : Guidance::InOrder;
    if (Kvtinp(session, draft, guidance) == mask::FieldExit::Escape)
        return false;
    return project::trySaving(session.program,
                              [&] { return writeDraft(draft, session.bindings) && PONDO(draft.model); });
}

bool writeDraft(const Draft& draft, project::BindingTable& bindings) {
    // The plane code is changed in a copy, because the draft itself must keep the user's choice
    // while the drop is pending.
    ColumnModel model = draft.model;
    if (draft.planeDropIsPending)
        model.planeCode = PlaneCode::Both;
    return storeWorkModel(model) && project::Loadbind(bindings, project::BindAccess::WriteAndKeep,
                                                      project::workFileName(project::kind::bindings));
}

}

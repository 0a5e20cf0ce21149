/*
 * Runs the two load chapters, for forces and for deformations, with one class. An editor is opened
 * for one load case at a time; after each run its request is carried out, which usually opens an
 * editor again. When the user leads on without a request, the load cases are checked, and the
 * first with a fault is opened in place of leaving. Deleting or copying forces takes the bindings
 * along.
 */
#include "column/input/chapters.h"

#include "column/input/loads/load_bindings.h"
#include "column/input/loads/load_editor.h"
#include "mask/screen/status_line.h"
#include "project/session/session.h"

#include <algorithm>

namespace column::input {
namespace {

/// An impact is designed without safety factors.
void forceImpactFactors(LoadCase& loadCase) {
    // A factor of 1.35 becomes 1, while 0 stays 0. Taking the impact flag back does not restore
    // the former factors.
    for (Load& load : loadCase.loads) {
        if (loadCase.isImpact() && load.loadFactor != 0)
            load.loadFactor = 1;
    }
}

/// Leads through the load cases with one of the two tables, and carries out what their bar asks for.
class LoadChapter {
public:
    LoadChapter(project::Session& session, ColumnModel& model, LoadGroup group, Sketch sketch)
        : session_(session), model_(model), group_(group), sketch_(sketch) {}

    /// `exit` is returned when no load case has room for a row.
    FieldExit run(FieldExit exit) {
        mask::Eas();
        if (model_.loadCases.empty())
            create(firstLoadCase());
        else if (!openFrom(1))
            return exit;

        for (;;) {
            exit = editor_->run();
            forceImpactFactors(loadCase(current_));
            // The request is copied, because carrying it out can replace the editor it comes from.
            const CaseRequest request = editor_->request();
            if (request.kind != CaseRequest::Kind::None && carryOut(request))
                continue;
            // `PageUp` and `Escape` leave without a check. A faulty load case has already been
            // opened by the check, so the loop goes on with it.
            if (!leadsOn(exit) || !openFaultyCase())
                return exit;
        }
    }

private:
    [[nodiscard]] LoadCase& loadCase(int number) { return model_.loadCases.at(number - 1); }
    [[nodiscard]] bool editsForces() const { return group_ == LoadGroup::Forces; }

    // Builds a new editor in place of the old one. This has to follow each change to the list of
    // load cases, since adding or erasing can invalidate references to its elements.
    void open(int number) {
        current_ = number;
        editor_.emplace(session_, model_, number, group_, sketch_);
    }

    /// The second table passes over load cases that are full of forces. False when there is no other.
    bool openFrom(int number) {
        // The search runs upwards only: if case 2 is asked for and has no room, case 3 is tried
        // next.
        for (; number <= model_.loadCaseCount(); ++number) {
            if (editsForces() || Kvtld6(loadCase(number)).maxRows > 0) {
                open(number);
                return true;
            }
        }
        return false;
    }

    bool openFaultyCase() {
        for (int number = 1; number <= model_.loadCaseCount(); ++number) {
            // In the second table a load case without deformations has nothing to check.
            if (!editsForces() && Kvtld6(loadCase(number)).rows.empty())
                continue;
            open(number);
            if (editor_->hasFault())
                return true;
        }
        return false;
    }

    /// False when no load case is open afterwards.
    bool carryOut(CaseRequest request) {
        switch (request.kind) {
        // Only a switch can fail, when neither the load case asked for nor a later one has room.
        case CaseRequest::Kind::Switch: return openFrom(request.loadCase);
        case CaseRequest::Kind::Create: create({}); break;
        case CaseRequest::Kind::Delete: deleteCurrent(); break;
        case CaseRequest::Kind::CopyFrom: copyFrom(request.loadCase); break;
        case CaseRequest::Kind::None: break;
        }
        return true;
    }

    void create(LoadCase added) {
        model_.loadCases.push_back(std::move(added));
        open(model_.loadCaseCount());
        if (editsForces())
            editor_->askForName();
    }

    void deleteCurrent() {
        model_.loadCases.erase(model_.loadCases.begin() + current_ - 1);
        // The bindings need the number of the deleted load case, so they are closed up before
        // `open` changes `current_`.
        closeGapInBindings(session_.bindings, current_);
        // Deleting case 2 of 3 opens the former case 3, now number 2; deleting case 3 opens case
        // 2.
        open(std::min(current_, model_.loadCaseCount()));
    }

    void copyFrom(int source) {
        // The bindings are copied only after the loads, and only for forces, so that a copy
        // without room leaves them alone.
        if (!Lastkp(loadCase(source), group_, loadCase(current_)))
            show(Message::NoRoomForCopy);
        else if (editsForces())
            copyBindings(session_.bindings, source, current_);
        open(current_);
    }

    project::Session& session_;
    ColumnModel& model_;
    LoadGroup group_;
    Sketch sketch_;
    int current_ = 1;
    // Empty until the first `open`; `run` uses it only after a load case has been opened.
    std::optional<LoadEditor> editor_;
};

}

FieldExit editLoads(project::Session& session, Draft& draft) {
    draft.dependsOnDirection = true;
    return LoadChapter(session, draft.model, LoadGroup::Forces, Sketch::Loads).run(FieldExit::Enter);
}

FieldExit editDeformations(project::Session& session, Draft& draft, FieldExit arrivedBy) {
    // From here on a change of the direction has to rewrite supports, loads and bindings.
    draft.dependsOnDirection = true;
    const Sketch sketch = draft.model.imperfection != 0 ? Sketch::ImposedDeformations : Sketch::Deformations;
    return LoadChapter(session, draft.model, LoadGroup::Deformations, sketch).run(arrivedBy);
}

}

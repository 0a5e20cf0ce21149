#include "column/input/program.h"

#include "column/input/input_run.h"
#include "column/listing/input_listing.h"
#include "column/position/position_files.h"
#include "files/list_control.h"
#include "platform/host.h"
#include "platform/process.h"
#include "project/chain/chain.h"
#include "project/chain/position_list.h"
#include "project/menu/main_menu.h"
#include "project/position/save.h"
#include "project/session/session.h"
#include "project/startup/start_up.h"

namespace column::input {
namespace {

using mask::FieldExit;
using project::MenuState;

/// Lists the input of the current position and hands the list to the list output.
[[noreturn]] void Ralk3(project::Session& session) {
    project::beginPositionList(session.position);
    if (!Stein(session))
        project::stopProgram(session, platform::failureStatus);
    files::endList();
    project::Chai30(session, "AUSG.EXE");
}

/// The column input's hooks: the save in the middle of an input writes the draft first.
class InputHooks : public ColumnFileHooks {
public:
    explicit InputHooks(const Draft& draft) : draft_(draft) {}

    bool Ippa(project::Session& session) override {
        return project::trySaving(session.program, [&] {
            return writeDraft(draft_, session.bindings) && project::Pabspr(session, project::Save::Temporary);
        });
    }

private:
    const Draft& draft_;
};

/// The states of the main menu that belong to other programs of the family.
bool leadsToManager(MenuState state) {
    constexpr MenuState firstOfOthers{4};
    constexpr MenuState lastOfOthers{8};
    return state >= firstOfOthers && state <= lastOfOthers;
}

}

int Ralk1(project::Session& session, const std::vector<std::string>& arguments) {
    const auto named = arguments.size() == 1 ? std::optional<std::string_view>(arguments.front()) : std::nullopt;
    Draft draft;
    InputHooks hooks(draft);
    const project::RunningProgram running =
        project::Inialr(session, project::inputProgram(project::columnPair, &hooks), named);

    // After `Escape` the menu offers the temporary save, so it also stands for a save that has failed.
    for (FieldExit lastInput = FieldExit::Enter;;) {
        const MenuState state = named ? project::Modifi(session, *named, lastInput) : project::Mask(session, lastInput);
        if (state == MenuState::NewInput || state == MenuState::Continue || state == MenuState::Modify) {
            const bool saved = Kvtein(session, state, draft) && project::Pabspr(session);
            if (saved && named)
                project::Chai30(session, " ");
            lastInput = saved ? FieldExit::Enter : FieldExit::Escape;
        } else if (state == MenuState::PrintInput) {
            Ralk3(session);
        } else if (leadsToManager(state)) {
            project::Chai30(session, "START");
        } else {
            platform::host().showMessage({.title = "Kaldor", .text = "#### RALK1 FEHLER ISSK ####"});
        }
    }
}

}

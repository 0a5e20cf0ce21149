#include "beam/input/program.h"

#include "beam/input/chapter_menu.h"
#include "beam/input/input_checks.h"
#include "beam/listing/input_listing.h"
#include "beam/listing/work_file.h"
#include "beam/texts.h"
#include "files/list_control.h"
#include "forms/texts/text_table.h"
#include "forms/windows/messages.h"
#include "mask/screen/mask_system.h"
#include "project/chain/chain.h"
#include "project/chain/position_list.h"
#include "project/menu/main_menu.h"
#include "project/position/save.h"
#include "project/session/session.h"
#include "project/startup/start_up.h"

namespace beam {
namespace {

using mask::FieldExit;
using project::MenuState;

/// The name of the text table and of the help files.
constexpr std::string_view programId = "mivo";

Model newModel(project::BindingTable& bindings) {
    Model model = Mvoini();
    model.firstVisits.resetAll();
    openLoadBindings(bindings);
    return model;
}

/// None, after a message, when the position's data is damaged.
std::optional<Model> storedModel(project::BindingTable& bindings) {
    std::optional<WorkModel> stored = readWorkModel(bindings);
    if (!stored) {
        forms::Winerr(text::damagedData);
        return std::nullopt;
    }
    for (const int loadNumber : stored->unresolvedLoads)
        forms::Winern(text::boundLoadKeepsValue, loadNumber);
    return std::move(stored->model);
}

/// The print run: lists the input and hands over to the list output. It returns only when the data is damaged.
void Mivol(project::Session& session) {
    const std::optional<Model> model = storedModel(session.bindings);
    if (!model)
        return;
    project::beginPositionList(session.position);
    project::Potxa(session);
    Anzeig(text::listingProgress);
    Geninp(session, *model);
    files::Zeilzn(files::ListCode::EndOfList);
    files::endList();
    project::Chai30(session, project::toListOutput);
}

/// The input of one position after another. The model outlives its run, as the main menu may still offer to save it.
class InputRuns : public project::ProgramHooks {
public:
    explicit InputRuns(project::Session& session) : session_(session) {}

    /// An input run with its checks. True when it has been finished and the work files hold it.
    bool Mivoe(InputMode mode) {
        model_.reset();
        model_ = mode == InputMode::New ? newModel(session_.bindings) : storedModel(session_.bindings);
        if (!model_ || Mivo1w(session_, *model_, mode) == InputEnd::Escaped)
            return false;
        const InputEnd checks = Contrl(session_, *model_);
        const bool written = project::trySaving(session_.program, [this] {
            return storeWorkModel(*model_) && project::lw_speich(session_.bindings, project::BindFile::work());
        });
        return written && checks == InputEnd::Finished;
    }

    /// The save hook: saves the input as it stands, unchecked.
    bool Ippa(project::Session& session) override {
        return project::trySaving(session.program, [&] {
            return model_ && storeWorkModel(*model_) && project::Pabspr(session, project::Save::Temporary);
        });
    }

private:
    project::Session& session_;
    std::optional<Model> model_;
};

}

void Mivomw(project::Session& session, std::optional<std::string_view> namedPosition) {
    InputRuns runs(session);
    const project::RunningProgram running =
        project::Inialr(session, project::inputProgram(project::beamPair, &runs), namedPosition);
    forms::Intxtn(programId);
    mask::helpName() = programId;

    for (FieldExit lastInput = FieldExit::Enter;;) {
        const MenuState state =
            namedPosition ? project::Modifi(session, *namedPosition, lastInput) : project::Mask(session, lastInput);
        bool finished = false;
        if (state == MenuState::PrintInput)
            Mivol(session);
        else if (state == MenuState::NewInput || state == MenuState::Modify)
            finished = runs.Mivoe(state == MenuState::NewInput ? InputMode::New : InputMode::Modify);

        if (finished && project::Pabspr(session) && namedPosition && state == MenuState::Modify)
            project::Chai30(session, project::toManager);
        lastInput = finished ? FieldExit::Enter : FieldExit::Escape;
    }
}

}

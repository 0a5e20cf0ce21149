// Saves the examples as the input programs would, into project 1 of a new installation in $TESSORA_HOME.

#include "beam/listing/work_file.h"
#include "column/position/position_files.h"
#include "column/position/reaction_export.h"
#include "column/position/work_files.h"
#include "examples.h"
#include "files/path_table.h"
#include "platform/process.h"
#include "project/installation/set_up.h"
#include "project/position/description.h"
#include "project/position/opening.h"
#include "project/position/save.h"
#include "project/position/work_files.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace project;
using namespace tools::examples;

// Failure of one step ends the whole run, so no later example is saved after it; main turns a
// ProgramEnd into the message and the exit status.
void require(bool done) {
    if (!done)
        platform::endProgram(platform::failureStatus);
}

// The assignment replaces the whole program state, so `menuState` has to be set after it.
void become(ProgramState& program, const ProgramPair& pair, ProgramHooks hooks = {}) {
    program = {inputProgram(pair, std::move(hooks))};
    program.menuState = MenuState::NewInput;
}

// Has to come before the example's model is written and saved, as it opens the new position that
// these steps fill.
template <typename Model>
void begin(Session& session, const Example<Model>& example) {
    beginNewPosition(session, plannh().slotForNew(example.name).value(), example.name);
    Description description;
    std::ranges::copy(example.description, description.begin());
    Dat0wa(description);
    require(family::LoadBindSerializeData(workFileName(kind::bindings), example.bindings) ==
            family::TransferStatus::Ok);
}

void saveExamples(Session& session) {
    // Both calls return something that tests true on failure. The project is not attempted if the
    // work files could not be made.
    require(!createWorkFiles() && !createProject('C', 1, "Beispiele"));
    files::Pfadx();

    // The hook holds a reference to the session that also stores it, so the session must stay
    // where it is while this state is in use.
    become(session.program, columnPair, {.Sdatena = [&session] { return column::ralks(session.position); }});
    for (const ColumnExample& example : columns()) {
        begin(session, example);
        column::writeWorkModel(example.model);
        column::writeWorkPolygons(example.polygons);
        // Pabspr runs only after PONDO has succeeded.
        require(column::PONDO(example.model) && Pabspr(session));
    }

    become(session.program, beamPair);
    for (const BeamExample& example : beams()) {
        begin(session, example);
        beam::writeWorkModel(example.model);
        require(Pabspr(session));
    }
}

}

int main() {
    project::Session session;
    try {
        saveExamples(session);
        return 0;
    } catch (const platform::ProgramEnd&) {
        std::fputs("The examples cannot be saved.\n", stderr);
        return platform::failureStatus;
    }
}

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

void require(bool done) {
    if (!done)
        platform::endProgram(platform::failureStatus);
}

void become(const ProgramPair& pair, ProgramHooks hooks = {}) {
    commal() = {inputProgram(pair, std::move(hooks))};
    commal().menuState = MenuState::NewInput;
}

template <typename Model>
void begin(const Example<Model>& example) {
    beginNewPosition(plannh().slotForNew(example.name).value(), example.name);
    Description description;
    std::ranges::copy(example.description, description.begin());
    Dat0wa(description);
    require(family::LoadBindSerializeData(workFileName(kind::bindings), example.bindings) ==
            family::TransferStatus::Ok);
}

void saveExamples() {
    require(!createWorkFiles() && !createProject('C', 1, "Beispiele"));
    files::Pfadx();

    become(columnPair, {.Sdatena = column::ralks});
    for (const ColumnExample& example : columns()) {
        begin(example);
        column::writeWorkModel(example.model);
        column::writeWorkPolygons(example.polygons);
        require(column::PONDO(example.model) && Pabspr());
    }

    become(beamPair);
    for (const BeamExample& example : beams()) {
        begin(example);
        beam::writeWorkModel(example.model);
        require(Pabspr());
    }
}

}

int main() {
    const project::Session session;
    try {
        saveExamples();
        return 0;
    } catch (const platform::ProgramEnd&) {
        std::fputs("The examples cannot be saved.\n", stderr);
        return platform::failureStatus;
    }
}

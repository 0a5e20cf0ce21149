#include "project/chain/chain.h"

#include "files/chain.h"
#include "mask/window/window.h"
#include "platform/process.h"
#include "project/chain/print_control.h"
#include "project/chain/project_files.h"
#include "project/chain/registers.h"
#include "project/position/current_position.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

namespace project {
namespace {

files::ChainContext chainContext() {
    return {.registerField = Pronl(commal().code).shortName.trimmed(),
            .positionName = compos().name.trimmed(),
            .directPrint = commal().openedDirectly && commal().request == MenuState::PrintInput};
}

void cleanUp() {
    releasePosition(session().held);
    mask::Endmsk();
}

}

void Chai30(std::string_view word) {
    // The list is the position's, so it is written while the position is still locked.
    files::endList();
    cleanUp();
    files::Chai30(word, chainContext);
}

void stopProgram(int status) {
    cleanUp();
    platform::endProgram(status);
}

bool writeChainFiles(const Session& session, std::string_view program, std::string_view secondText) {
    const CurrentPosition& position = session.position;
    ChainState state{.print = session.printSettings,
                     .menuState = session.program.menuState,
                     .chainIntegers = session.program.chainIntegers,
                     .positionNumber = position.number,
                     .listSwitch = session.printControl.listSwitch,
                     .positionName = position.name,
                     .program = program,
                     .text1 = position.text1,
                     .text2 = secondText};
    state.print.controls[PrintValues::outputModeControl] = static_cast<int>(session.printControl.outputMode);
    Sstapcom(state);
    return Slposn({position.number, position.name, position.text1, position.text2, position.code});
}

}

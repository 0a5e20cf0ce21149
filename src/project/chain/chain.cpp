/*
 * Ends the session's program, with or without a successor, and writes the files that the next
 * program starts from. `writeChainFiles` only writes, so a caller that wants the successor to find
 * the present state calls it before `Chai30`, which does not return. Both ways of ending go
 * through `cleanUp`, which releases the held position before the window is closed.
 */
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

files::ChainContext chainContext(const Session& session) {
    const ProgramState& program = session.program;
    return {.registerField = Pronl(program.code).shortName.trimmed(),
            .positionName = session.position.name.trimmed(),
            .directPrint = program.openedDirectly && program.request == MenuState::PrintInput,
            .outputMode = session.printControl.outputMode};
}

void cleanUp(HeldPosition& held) {
    releasePosition(held);
    mask::Endmsk();
}

}

void Chai30(Session& session, std::string_view word) {
    // The list is the position's, so it is written while the position is still locked.
    files::endList();
    cleanUp(session.held);
    // The context is built from the session only when the file layer calls for it, which is after
    // the position has been released. It therefore reads the session's own fields and not `held`.
    files::Chai30(word, [&session] { return chainContext(session); });
}

void stopProgram(Session& session, int status) {
    cleanUp(session.held);
    platform::endProgram(status);
}

bool writeChainFiles(const Session& session, std::string_view program, std::string_view secondText) {
    const CurrentPosition& position = session.position;
    // Only the `PrintValues` part of the print settings is carried; `table` and `lineCount` stay
    // behind.
    ChainState state{.print = Drupar(session),
                     .menuState = session.program.menuState,
                     .chainIntegers = session.program.chainIntegers,
                     .positionNumber = position.number,
                     .listSwitch = session.printControl.listSwitch,
                     .positionName = position.name,
                     .program = program,
                     .text1 = position.text1,
                     .text2 = secondText};
    // The session's output mode takes precedence over the one in the copied controls.
    state.print.controls[PrintValues::outputModeControl] = static_cast<int>(session.printControl.outputMode);
    Sstapcom(state);
    // LPOSN gets the position's own second text, whereas STAPCOM gets `secondText`. STAPCOM is
    // already written when this returns false.
    return Slposn({position.number, position.name, position.text1, position.text2, position.code});
}

}

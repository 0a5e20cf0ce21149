#include "project/startup/start_up.h"

#include "files/opener.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/window/window.h"
#include "platform/ini.h"
#include "project/bindings/bindings.h"
#include "project/chain/chain.h"
#include "project/chain/print_control.h"
#include "project/chain/project_files.h"
#include "project/chain/registers.h"
#include "project/menu/project_dialogs.h"
#include "project/position/current_position.h"
#include "project/position/save.h"
#include "project/session/session.h"
#include "project/startup/office.h"
#include "project/take_over/take_over.h"

#include <algorithm>

namespace project {
namespace {

/// An input program registers its version, and the calculation program that it starts finds it there.
void exchangeVersion(ProgramState& program, const platform::IniFile& settings) {
    if (settings.text(officeSection, "PrintVersionsBuchstabe", "NEIN").starts_with("NEIN"))
        program.version[VersionText::size()] = ' ';
    if (program.handOver == HandOver::None || program.code.isBlank())
        return;
    program.continuesChain = program.version.isBlank();
    if (program.continuesChain) {
        const VersionRecord registered = readVersion(program.code);
        program.version = registered.version;
        program.date = registered.date;
    } else {
        writeVersion(program.code, {program.version, program.date});
    }
}

void readChainState(Session& session) {
    const ChainState state = Lstapcom();
    static_cast<PrintValues&>(Drupar(session)) = state.print;
    session.printControl.outputMode = state.print.outputMode();
    ProgramState& program = session.program;
    program.menuState = program.request = state.menuState;
    program.chainIntegers = state.chainIntegers;
    CurrentPosition& position = session.position;
    position.number = state.positionNumber;
    position.name = state.positionName;
    position.text1 = state.text1;
    position.text2 = state.text2;
}

/// The last position is only proposed: none is open yet.
void readProjectFiles(Session& session) {
    const files::File control = files::Openan(files::Directory::Project, projectControlName, files::Open::Existing);
    Drupar(session).singles[3] = Lsteun(control.bytes()).printValue;
    const LastPosition last = Llposn();
    session.position = {{.text1 = last.text1, .text2 = last.text2, .name = last.name, .code = last.code}};
    session.position.directory = projectDirectory();
}

std::string windowTitle(const ProgramState& program) {
    constexpr int longestTitle = 40;
    std::string title = program.titleFromRegister ? Pronsl(program.code) : "";
    if (title.empty())
        title = base::trimRight(program.title);
    return (title + "  V" + program.version.trimmed()).substr(0, longestTitle);
}

void openWindow(Session& session, std::optional<std::string_view> namedPosition) {
    const ProgramState& program = session.program;
    mask::WindowSetup window{.title = windowTitle(program), .programCode = program.code.trimmed()};
    if (namedPosition && program.request == MenuState::PrintInput && program.code != meshSeriesCode)
        window.listedPosition = *namedPosition;
    mask::iniqwwin(window);
    if (mask::tes_mqw().resolutionClass == -1)
        stopProgram(session);
    mask::setPlanMode(program.planMode());
    mask::Inimsk();
    mask::menusave(false);
    if (!program.continuesChain) {
        for (const mask::Command command : {mask::Command::Copy, mask::Command::Paste, mask::Command::FieldHelp})
            mask::menuenab(command, false);
    }
}

base::FixedText<80> centredFooter(std::string_view text) {
    return base::concat(base::blanks((footerWidth - base::length(text)) / 2), text);
}

}

/// The bindings belong to the saved data, so they are written only after a save that was accepted.
void Session::save() {
    if (startedUp && Ippa(*this))
        Loadbpos(bindings, position, BindAccess::WriteAndKeep);
}

bool Session::changeProject() {
    return startedUp && project::changeProject(program);
}

mask::TakeOverAnswer Session::takeOverCommand(const mask::TakeOverRequest& request, mask::TakeOverState& state) {
    return Lmlast(request, state);
}

RunningProgram::~RunningProgram() {
    releasePosition(session_.held);
}

RunningProgram Inialr(Session& session, ProgramIdentity identity, std::optional<std::string_view> namedPosition) {
    ProgramState& program = session.program;
    program = {std::move(identity)};
    Plrelo(session);
    const platform::IniFile settings(officeSettings);
    exchangeVersion(program, settings);
    if (program.handOver != HandOver::None)
        readChainState(session);
    if (program.handOver == HandOver::All)
        readProjectFiles(session);

    openWindow(session, namedPosition);
    configurePrintControl(Drupar(session));
    std::ranges::transform(readFooters(), program.footers.begin(), centredFooter);
    session.startedUp = true;
    installBindings(session);
    return RunningProgram(session);
}

void Plrelo(Session& session) {
    plannr(session.program.pathFile);
    session.position.number = 0;
    session.position.directory = projectDirectory();
}

}

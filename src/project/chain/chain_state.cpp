#include "project/chain/chain_state.h"

#include "files/opener.h"
#include "platform/process.h"
#include "project/chain/value_lines.h"

#include <cstdlib>

namespace project {
namespace {

/// The control integer that no chain carries.
constexpr int clearedControl = 8;
constexpr int firstCarriedSingle = 5;
constexpr int footerLines = 2;

/// Passes `UnlistedChains` on to the programs of the chain, which begin afresh in this process or replace it.
constexpr const char* unlistedVariable = "TESSORA_CHAIN_UNLISTED";

}

void PrintValues::chooseOutput(files::OutputMode mode) {
    controls[outputModeControl] = static_cast<int>(mode);
    for (int part = firstPartControl; part <= lastPartControl; ++part)
        controls[part] = mode == files::OutputMode::None ? 0 : 1;
    if (mode != files::OutputMode::Print)
        switches.front() = 0;
}

std::string encode(const ChainState& state) {
    const PrintValues& print = state.print;
    LineWriter lines;
    lines.Sstint(print.chainInteger);
    for (int index = 1; index <= PrintValues::carriedControls; ++index)
        lines.Sstint(index == clearedControl ? 0 : print.controls[index]);
    lines.Sstint(static_cast<int>(state.menuState));
    for (const int value : state.chainIntegers)
        lines.Sstint(value);
    lines.Sstint(state.positionNumber).Sstint(state.listSwitch);
    for (const int value : print.switches)
        lines.Sstint(value);
    lines.Sstint(0);
    for (const float value : print.reals)
        lines.real(value);
    lines.text(state.positionName).text(state.program).text(state.text1).text(state.text2);
    for (int line = 0; line < footerLines; ++line)
        lines.text(base::blanks(80));
    for (int index = firstCarriedSingle; index <= print.singles.size(); ++index)
        lines.Sstint(print.singles[index]);
    return lines.bytes();
}

ChainState decodeChainState(std::string_view bytes) {
    ChainState state;
    PrintValues& print = state.print;
    LineReader lines(bytes);
    lines.Lstint(print.chainInteger);
    for (int& control : print.controls.first(PrintValues::carriedControls))
        lines.Lstint(control);
    int menuState = static_cast<int>(state.menuState);
    lines.Lstint(menuState);
    state.menuState = MenuState{menuState};
    for (int& value : state.chainIntegers)
        lines.Lstint(value);
    int listSwitch = state.listSwitch;
    lines.Lstint(state.positionNumber).Lstint(listSwitch);
    state.listSwitch = listSwitch != 0;
    for (int& value : print.switches)
        lines.Lstint(value);
    lines.skip();
    for (float& value : print.reals)
        lines.real(value);
    lines.text(state.positionName).text(state.program).text(state.text1).text(state.text2).skip(footerLines);
    for (int index = firstCarriedSingle; index <= print.singles.size(); ++index)
        lines.Lstint(print.singles[index]);
    return state;
}

ChainState Lstapcom() {
    ChainState state =
        decodeChainState(files::Openan(files::Directory::Chain, chainStateName, files::Open::Existing).bytes());
    if (platform::environmentValue(unlistedVariable))
        state.print.chooseOutput(files::OutputMode::None);
    return state;
}

void Sstapcom(const ChainState& state) {
    files::writeFile(files::Directory::Chain, chainStateName, encode(state));
}

UnlistedChains::UnlistedChains() {
    ::setenv(unlistedVariable, "1", true);
}

UnlistedChains::~UnlistedChains() {
    ::unsetenv(unlistedVariable);
}

}

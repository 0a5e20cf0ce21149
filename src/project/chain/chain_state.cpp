/*
 * Turns the chain state into lines and back, and chooses where those lines are kept. Normally that
 * is the file STAPCOM; while the environment variable exists, `Lstapcom` and `Sstapcom` use it
 * instead. `UnlistedChains` sets the variable on construction and removes it on destruction, so
 * its lifetime decides which of the two is used. The format has no field names, so `encode` and
 * `decodeChainState` must go through the values in the same order.
 */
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

/// The chain state within `UnlistedChains`, two hexadecimal digits a byte. The programs of the chain begin afresh in
/// this process, in a copy of it or in its place, and take their environment with them.
constexpr const char* keptStateVariable = "TESSORA_CHAIN_STATE";

constexpr std::string_view hexDigits = "0123456789ABCDEF";

/// The chain state of `UnlistedChains`, when there is one.
std::optional<std::string> keptState() {
    const std::optional<std::string> digits = platform::environmentValue(keptStateVariable);
    if (!digits)
        return std::nullopt;
    std::string bytes;
    // Takes two digits at a time and stops at the first pair that is not hexadecimal; a single
    // digit left over is ignored. The bytes read so far are still returned, and decoding leaves
    // the remaining values at their defaults.
    for (std::size_t at = 0; at + 1 < digits->size(); at += 2) {
        const std::size_t high = hexDigits.find((*digits)[at]);
        const std::size_t low = hexDigits.find((*digits)[at + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos)
            break;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

void keepState(std::string_view bytes) {
    std::string digits;
    // The unsigned type keeps the index in range for bytes above 127: 220 gives 13 and 12, written
    // as DC, and reading computes 13 * 16 + 12 = 220.
    for (const unsigned char byte : bytes) {
        digits += hexDigits[byte / 16];
        digits += hexDigits[byte % 16];
    }
    ::setenv(keptStateVariable, digits.c_str(), true);
}

}

// The four part controls are 0 for `None` and 1 for the other modes. The first switch is cleared
// unless the mode is `Print`, which leaves it as it was and does not set it.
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
    // Holds a place that `decodeChainState` skips. The blank footer lines further down are skipped
    // in the same way.
    lines.Sstint(0);
    for (const float value : print.reals)
        lines.real(value);
    lines.text(state.positionName).text(state.program).text(state.text1).text(state.text2);
    for (int line = 0; line < footerLines; ++line)
        lines.text(base::blanks(80));
    // Singles 3 and 4 are not carried, since `configurePrintControl` takes them from the screen
    // configuration.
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
    // Starts from the default, so that a line that cannot be read leaves the default in place.
    // `listSwitch` below goes through an integer for the same reason.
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
    if (const std::optional<std::string> kept = keptState())
        return decodeChainState(*kept);
    return decodeChainState(files::Openan(files::Directory::Chain, chainStateName, files::Open::Existing).bytes());
}

void Sstapcom(const ChainState& state) {
    if (platform::environmentValue(keptStateVariable))
        keepState(encode(state));
    else
        files::writeFile(files::Directory::Chain, chainStateName, encode(state));
}

UnlistedChains::UnlistedChains() {
    // Read before the variable is set, so the kept state begins with what STAPCOM holds. From
    // `keepState` on, reads and writes in this process go to the variable.
    ChainState state = Lstapcom();
    state.print.chooseOutput(files::OutputMode::None);
    keepState(encode(state));
}

UnlistedChains::~UnlistedChains() {
    ::unsetenv(keptStateVariable);
}

}

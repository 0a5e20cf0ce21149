/*
 * Fills a program's print control from the screen configuration and keeps the output mode
 * consistent. The controls are first taken over as configured, then the margins are mended, so the
 * rest of the program finds a usable pair.
 */
#include "project/chain/print_control.h"

#include "mask/screen/configuration.h"
#include "project/session/session.h"

#include <utility>

namespace project {
namespace {

using mask::Parameter;

constexpr int leftMarginControl = 21;
constexpr int marginSwitchControl = 22;
constexpr int rightMarginControl = 23;

constexpr std::pair<int, Parameter> configuredControls[] = {
    {1, Parameter::PrintControl1},
    {2, Parameter::PrintControl2},
    {6, Parameter::PrintControl6},
    {10, Parameter::PrintControl10},
    {11, Parameter::Columns},
    {13, Parameter::PrintControl13},
    {14, Parameter::PrintControl14},
    {leftMarginControl, Parameter::PrintControl21},
    {rightMarginControl, Parameter::PrintControl23},
    {24, Parameter::PrintControl24},
    {25, Parameter::PrintControl25},
};

// The left margin is settled first because the right one is compared with it. Margins 0 and 5
// become 7 and 77, while 10 and 70 stay. The margin switch is set to 1 in either case.
void mendMargins(PrintValues& print) {
    constexpr int standardLeft = 7;
    constexpr int standardRight = 77;
    if (Druint(print, leftMarginControl) <= 1)
        Druint(print, leftMarginControl) = standardLeft;
    if (Druint(print, rightMarginControl) <= Druint(print, leftMarginControl))
        Druint(print, rightMarginControl) = standardRight;
    Druint(print, marginSwitchControl) = 1;
}

}

void configurePrintControl(PrintSettings& print) {
    print.lineCount = mask::Uwbcx(Parameter::Rows);
    for (const auto& [control, parameter] : configuredControls)
        Druint(print, control) = mask::Uwbcx(parameter);
    print.singles[3] = mask::Uwbcx(Parameter::PrintValue3);
    print.singles[4] = mask::Uwbcx(Parameter::PrintValue4);
    mendMargins(print);
    // Copies controls 16 to 19 to places 1 to 4 of the table: control 16 goes to 16 - 16 + 1 = 1.
    for (int control = PrintValues::firstPartControl; control <= PrintValues::lastPartControl; ++control)
        print.table[control - PrintValues::firstPartControl + 1] = Druint(print, control);
}

PrintSettings& Drupar(Session& session) {
    return session.printSettings;
}

const PrintSettings& Drupar(const Session& session) {
    return session.printSettings;
}

void chooseOutput(Session& session, files::OutputMode mode) {
    Drupar(session).chooseOutput(mode);
    // The mode is held twice, and `writeChainFiles` hands on this one, so both are set together.
    session.printControl.outputMode = mode;
}

}

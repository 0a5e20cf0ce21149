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

void mendMargins(base::Array1<int, 40>& controls) {
    constexpr int standardLeft = 7;
    constexpr int standardRight = 77;
    if (controls[leftMarginControl] <= 1)
        controls[leftMarginControl] = standardLeft;
    if (controls[rightMarginControl] <= controls[leftMarginControl])
        controls[rightMarginControl] = standardRight;
    controls[marginSwitchControl] = 1;
}

}

void configurePrintControl(PrintSettings& print) {
    print.lineCount = mask::Uwbcx(Parameter::Rows);
    for (const auto& [control, parameter] : configuredControls)
        print.controls[control] = mask::Uwbcx(parameter);
    print.singles[3] = mask::Uwbcx(Parameter::PrintValue3);
    print.singles[4] = mask::Uwbcx(Parameter::PrintValue4);
    mendMargins(print.controls);
    for (int control = PrintValues::firstPartControl; control <= PrintValues::lastPartControl; ++control)
        print.table[control - PrintValues::firstPartControl + 1] = print.controls[control];
}

void chooseOutput(Session& session, files::OutputMode mode) {
    session.printSettings.chooseOutput(mode);
    session.printControl.outputMode = mode;
}

}

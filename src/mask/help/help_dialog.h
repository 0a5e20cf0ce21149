#pragma once

#include "mask/help/help.h"
#include "mask/screen/cell.h"

#include <string>
#include <vector>

namespace mask {

struct HelpPage {
    CellArea textArea;
    std::vector<std::string> lines; ///< what exceeds the area is not shown
    CellArea sketchArea;
    std::string sketchFile; ///< empty for none
};

/// Shows the page in a modal dialog that covers both areas. A sketch that cannot be read is reported in its place.
void helpdlg(const HelpPage& page, HelpKind kind);

}

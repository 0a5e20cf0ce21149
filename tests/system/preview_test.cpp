/*
 * Runs zurn32 as a child process on a virtual display and checks that a hand-written list leads to
 * a preview window, a PDF and a clean exit on Escape.
 */
#include "platform/real_file.h"
#include "support/child_process.h"
#include "support/project.h"

namespace {

using PrintPreview = support::ProjectTest;

TEST_F(PrintPreview, OpensOnADisplayWhenThePdfIsWrittenAndEndsByEscape) {
    const int number = addPosition("S 1", "K.517", "data");
    writeFile(positionFile(number, project::kind::list), "Zeile\n\\   2   0   1 \n");
    project::PlanEntry calculated = planEntry(number);
    calculated.setFile(project::kind::list, true);
    setPlanEntry(number, calculated);
    const support::VirtualDisplay display;
    support::ChildProcess program(display.on({support::programPath("zurn32"), "/prj", "C:\\HALLE", "/pos", "S 1"}));

    // The search waits until the window is visible, so the PDF is looked for only after that, and
    // Escape goes to a focused window.
    display.xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "Position S 1 - Druckvorschau", "windowfocus", "--sync"});
    EXPECT_TRUE(platform::readRealFile(installation.folder() + "/pdf/HALLE/S 1.pdf"));
    display.xdotool({"key", "Escape"});
    EXPECT_EQ(program.finish().status, 0);
}

}

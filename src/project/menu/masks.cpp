/*
 * Draws the masks and message boxes of the menu and reads their places from the mask file's
 * parameters. The ofCurrentMask functions read whichever mask was drawn last, so each must be
 * called before another is shown.
 */
#include "project/menu/masks.h"

#include "mask/screen/status_line.h"
#include "mask/tables/mask_file.h"
#include "project/startup/program_state.h"

namespace project {
namespace {

constexpr std::string_view maskFile = "..\\HORZ.MSK";
constexpr int planMaskShift = 200;
constexpr int planMessageShift = 2000;

}

void showMask(const ProgramState& program, MenuMask which) {
    // In plan mode MainMenu becomes 19 + 200 = 219, while Output (70) and the masks numbered above
    // it keep their numbers.
    const bool shifted = program.planMode() && which < MenuMask::Output;
    mask::rdmsk(maskFile, static_cast<int>(which) + (shifted ? planMaskShift : 0));
}

void showMessage(const ProgramState& program, MessageMask which) {
    // Messages have negative numbers: NotFound is -100, or -2100 in plan mode; WriteProtected is
    // -401 in both.
    const bool shifted = program.planMode() && which != MessageMask::WriteProtected;
    mask::rdmsk(maskFile, -(static_cast<int>(which) + (shifted ? planMessageShift : 0)));
}

mask::Cell showNameDialogue(const ProgramState& program, MenuMask which) {
    mask::Eas();
    showMask(program, which);
    // Drawn last, because the field's place is computed from this mask: the label's column plus
    // its width.
    showMask(program, MenuMask::NameField);
    const NameFieldMask field = NameFieldMask::ofCurrentMask();
    return field.label.right(field.labelWidth);
}

NameFieldMask NameFieldMask::ofCurrentMask() {
    return {.label = {mask::mskpar(1), mask::mskpar(2)}, .labelWidth = mask::mskpar(4)};
}

MainMenuMask MainMenuMask::ofCurrentMask() {
    return {.projectLine = {mask::mskpar(1), mask::mskpar(2)}};
}

DescriptionHintsMask DescriptionHintsMask::ofCurrentMask() {
    return {.lineCount = mask::mskpar(4)};
}

void showPositionName(std::string_view name) {
    mask::showStatus(base::concat(' ', name));
}

}

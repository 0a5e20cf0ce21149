/*
 * Lets the user choose a position, decide where its output goes and start its calculation. The
 * name field drives a loop over the other fields, which are functions that draw themselves or
 * handle input depending on the mode and answer with a move. The chosen output and the page
 * numbering are shared between them and decide which page rows are visible, so a change to either
 * redraws the rows that depend on it. Once a position is accepted and fetched, it is written as a
 * batch list of one entry, the chain files follow, and control passes to the calculation program
 * for good.
 */
#include "project/menu/batch_mask.h"

#include "family/services/file_services.h"
#include "mask/fields/choices.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/drawing.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "mask/tables/mask_file.h"
#include "platform/host.h"
#include "project/chain/batch_list.h"
#include "project/chain/chain.h"
#include "project/chain/print_control.h"
#include "project/menu/name_fields.h"
#include "project/position/current_position.h"
#include "project/position/opening.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <tuple>
#include <utility>

namespace project {
namespace {

using files::OutputMode;
using mask::FieldMode;

constexpr int leftColumn = 15;
constexpr int switchRow = 16;
constexpr int firstPageRow = 18;
/// Each text begins with a blank, and its first letter is the hotkey.
constexpr int hotkeyPlace = 2;

/// In the order of their buttons.
constexpr std::array outputChoices{OutputMode::None, OutputMode::Print, OutputMode::Screen};

std::string maskLine(int number, int width) {
    return std::string(base::trimRight(mask::msktxt(number).substr(0, width)));
}

/// What the mask file says, kept because a pick list replaces the current mask.
struct MaskTexts {
    int buttonWidth = mask::mskpar(4); ///< P4
    std::array<std::string, outputChoices.size()> outputs{maskLine(1, 25), maskLine(2, 25), maskLine(3, 25)};
    std::string calculate = maskLine(4, 25);
    std::string pageSwitch = maskLine(5, 15);
    std::string firstPage = maskLine(6, 15);
    std::string notFound = maskLine(7, 26);
    std::string withoutData = maskLine(8, 32);

    // The sign is put near the right end of the button, at place 23 for a width of 25.
    MaskTexts() { base::putAt(calculate, buttonWidth - 2, "»"_cp); }
};

void refuse(const std::string& reason) {
    platform::host().showMessage({.title = "Fehler", .text = reason + "?"});
}

/// The button of the current choice is drawn pressed.
mask::ButtonLook Irr(OutputMode ofButton, OutputMode chosen) {
    return mask::pressedIf(ofButton == chosen);
}

class BatchMask {
public:
    explicit BatchMask(Session& session) : session_(session) {}

    void run() {
        // The order here is the order of the fields. The name field goes in by reference, because
        // its position is read after the loop has run.
        const FieldLoop loop({std::ref(name_), [this](FieldMode mode) { return buttons(mode); },
                              [this](FieldMode mode) { return switchField(mode); },
                              [this](FieldMode mode) { return firstPageField(mode); }});
        while (name_.runUntilFound(loop)) {
            mask::Lmknop(calculateButton(), mask::ButtonLook::Pressed);
            // Starting the calculation does not return, so the loop comes round again only when
            // the position could not be fetched. It ends when the name field finds none.
            if (fetchForReading(session_, name_.position()))
                startCalculation();
        }
    }

private:
    // Asking has a side effect: an entry without a data file also brings up the message.
    bool hasData(const PlanEntry& entry) const {
        if (!entry.hasFile(kind::data))
            refuse(texts_.withoutData);
        return entry.hasFile(kind::data);
    }

    mask::Button calculateButton() const {
        return {{8, leftColumn}, texts_.buttonWidth, texts_.calculate, hotkeyPlace};
    }

    mask::Button outputButton(int index) const {
        // The outputs stand in rows 11 to 13, in the order of outputChoices, so the mask's texts 1
        // to 3 must keep that order too.
        return {{11 + index, leftColumn}, texts_.buttonWidth, texts_.outputs.at(index), hotkeyPlace};
    }

    void drawButtons() const {
        mask::Lmknop(calculateButton());
        for (int index = 0; index < std::ssize(outputChoices); ++index)
            mask::Lmknop(outputButton(index), Irr(outputChoices[index], output_));
    }

    // Display mode only draws. In other modes the buttons are asked in turn and the first that
    // responds decides; when none does, the move passes on to the next field.
    Move buttons(FieldMode mode) {
        if (mode == FieldMode::Display) {
            drawButtons();
            return Move::Pass;
        }
        if (mask::Lmtein(calculateButton(), mode)) {
            mask::endFocusMove();
            return Move::Accept;
        }
        for (int index = 0; index < std::ssize(outputChoices); ++index) {
            if (mask::Lmtein(outputButton(index), mode))
                return choose(outputChoices[index]);
        }
        return Move::Pass;
    }

    Move choose(OutputMode output) {
        mask::endFocusMove();
        // The choice is stored before the drawing, since the look of the buttons and the
        // visibility of both page rows are worked out from it.
        output_ = output;
        drawButtons();
        switchField(FieldMode::Display);
        firstPageField(FieldMode::Display);
        return Move::First;
    }

    /// Draws the label of a page field, or clears its row.
    static bool showRow(int row, std::string_view label, bool visible) {
        if (visible)
            mask::Fnw({row, leftColumn}, label);
        else
            mask::Lmfill(mask::span({row, leftColumn}, 25));
        return visible;
    }

    // Asks whether pages are to be numbered, which matters for printed output only. For other
    // outputs the row is cleared and the field passed over.
    Move switchField(FieldMode mode) {
        if (!showRow(switchRow, texts_.pageSwitch, output_ == OutputMode::Print))
            return Move::Pass;
        // The field edits a number, 0 or 1, so the switch is copied into one and turned back
        // afterwards.
        int answer = pages_.enabled;
        const mask::NumericField field{
            .cell = {switchRow, 36}, .format = mask::NumberFormat::I(1), .limits = {0, 1}, .setup = {.yesNo = true}};
        const mask::FieldExit exit = mask::Numein(field, mode, answer);
        // The exchange stores the new answer and gives the old one. When they differ, as after a
        // change from 0 to 1, the row for the first page is drawn or cleared at once.
        if (std::exchange(pages_.enabled, answer == 1) != (answer == 1))
            firstPageField(FieldMode::Display);
        return moveFor(exit);
    }

    Move firstPageField(FieldMode mode) {
        // Both conditions are needed: after a change from printing to the screen the switch keeps
        // its value, but this row has to go.
        if (!showRow(firstPageRow, texts_.firstPage, output_ == OutputMode::Print && pages_.enabled))
            return Move::Pass;
        // The limit of 9999 is the largest number that fits the four columns. The input goes
        // straight into the shared page numbering.
        return moveFor(
            mask::Numein({{firstPageRow, 33}, mask::NumberFormat::I(4), {1, 9999}, 1}, mode, pages_.firstPage));
    }

    [[noreturn]] void startCalculation() const {
        // The numbering is handed over only for printed output, the one case in which its fields
        // could be seen.
        if (output_ == OutputMode::Print)
            family::RW_Page_dbs(pages_);
        const bool mayNotPrint = output_ == OutputMode::Print && Druint(Drupar(session_), viewOnlyControl) == 1;
        // When the print control gives 1, a wish to print becomes output on the screen.
        chooseOutput(session_, mayNotPrint ? OutputMode::Screen : output_);

        const CurrentPosition& position = session_.position;
        ProgramState& program = session_.program;
        BatchEntry entry{position.name, position.code, position.number};
        // The entry is taken in hand before the list is written, so that the list holds it in that
        // state.
        entry.takeInHand();
        writeBatchList({&entry, 1});
        Plsir(session_, program.programs.at(0));

        const std::string calculationProgram = program.programs.at(position.codeIndex);
        // The integers are part of the session's program state and must be set before the chain
        // files are written from the session.
        program.chainIntegers = {1, 1};
        // LPOSN only proposes a name to the next dialogue, so the calculation can do without it.
        std::ignore = writeChainFiles(session_, calculationProgram, program.title);
        Chai30(session_, calculationProgram);
    }

    Session& session_;
    MaskTexts texts_;
    // This member is initialised from session_, which therefore has to be declared before it. Of
    // the allowed codes just the first is offered.
    StoredNameField name_{session_,
                          {.cell = {6, leftColumn},
                           .buttonColumn = 34,
                           .wanted = Wanted::Finished,
                           .codes = std::span(session_.program.allowedCodes).first(1),
                           .tellNotFound = [this] { refuse(texts_.notFound); },
                           .accepts = [this](const PlanEntry& entry) { return hasData(entry); }}};
    // With the screen as the first choice, both page rows start out hidden.
    OutputMode output_ = OutputMode::Screen;
    family::PageNumbering pages_ = family::RW_Page_dbs();
};

}

void Stapeiqw(Session& session) {
    mask::Eas();
    showMask(session.program, MenuMask::Calculate);
    // The mask must be shown before this object is made, because its construction reads the button
    // width and the texts from the current mask.
    BatchMask(session).run();
}

}

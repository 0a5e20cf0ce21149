/*
 * Runs the screen on which the user chooses what is to be output. Each button from 1 to 23 stands
 * for the bit of the same number in the caller's word, and one more button saves the word as the
 * default. The loop in `run` draws the buttons from the word, waits for input and passes a focus
 * move to the buttons; the rules for combining choices come from `afterChoosing`. Leaving forwards
 * is refused while no table or picture is selected.
 */
#include "column/input/chapters.h"

#include "base/array.h"
#include "column/input/output/output_scope.h"
#include "column/input/screen/compiled_mask.h"
#include "mask/fields/choices.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/waiting.h"

namespace column::input {
namespace {

constexpr int saveItem = lastOutputItem + 1;

constexpr mask::CellArea wide(int row, int column) {
    return mask::span({row, column}, 35);
}

constexpr mask::CellArea narrow(int row, int column) {
    return mask::span({row, column}, 17);
}

// The position in this list is the item number, counted from 1, so the order must match the bits
// of the word and the lines of the button mask. The last entry, 24, is the save button.
constexpr base::Array1<mask::CellArea, saveItem> places{{
    wide(8, 4),    wide(9, 4),    wide(10, 4),    wide(11, 4),                 // tables
    wide(8, 42),   wide(9, 42),   wide(10, 42),   wide(11, 42),                // pictures
    narrow(14, 4), narrow(15, 4), narrow(14, 22), narrow(15, 22), wide(16, 4), // tables of the input
    wide(18, 4),   wide(19, 4),   wide(20, 4),    wide(21, 4),    wide(22, 4), // tables of results
    wide(14, 42),  wide(15, 42),  wide(16, 42),   wide(18, 42),                // single pictures
    wide(21, 42),  wide(22, 42),
}};

void refuse(Message message) {
    mask::Belmsk();
    show(message);
}

// Works directly on the caller's word: an accepted choice takes effect at once, and there is no
// copy to return to.
class OutputChapter {
public:
    /// In a button's line an ampersand stands before the hotkey.
    explicit OutputChapter(std::uint32_t& word) : word_(word) {
        const CompiledMask texts = Rdctxt(Mask::OutputScopeButtons);
        for (int item = 1; item <= saveItem; ++item) {
            Caption& caption = captions_[item];
            caption.text = texts.line(item - 1);
            if (const std::size_t mark = caption.text.find('&'); mark != std::string::npos) {
                caption.text.erase(mark, 1);
                // The position is found from 0 and the hotkey counts from 1. "A&ll" has its mark
                // at 1 and becomes "All" with hotkey 2; a text without a mark keeps 0.
                caption.hotkey = static_cast<int>(mark) + 1;
            }
        }
    }

    FieldExit run() {
        mask::Eas();
        Outmsk(Mask::OutputScope);
        FieldMode mode = FieldMode::Display;
        mask::Endc(mode);
        for (;;) {
            // Redrawn in each round, because one choice can change the state of several buttons.
            drawButtons();
            const FieldExit exit = mask::Endc(mode, helpNumber(Help::OutputScope));
            if (mask::focusMoving()) {
                offerButtons();
            } else if (leadsOn(exit) && !selectsAnything(word_)) {
                refuse(Message::NothingToPrint);
            } else if (exit != FieldExit::Back) {
                // `Back` does not get here and the loop goes on.
                mask::Eas();
                return exit;
            }
        }
    }

private:
    struct Caption {
        std::string text;
        int hotkey = 0;
    };

    [[nodiscard]] mask::Button button(int item) const {
        return {places[item].origin(), places[item].columns, captions_[item].text, captions_[item].hotkey};
    }

    void drawButtons() const {
        // The save button has no bit in the word and is never drawn as pressed here, which also
        // resets its look after saving.
        for (int item = 1; item <= saveItem; ++item)
            mask::Lmknop(button(item), mask::pressedIf(item != saveItem && hasItem(word_, item)));
    }

    void offerButtons() {
        for (int item = 1; item <= lastOutputItem; ++item) {
            if (pressed(button(item), FieldMode::Edit))
                chooseItem(item);
        }
        if (pressed(button(saveItem), FieldMode::Edit)) {
            mask::Lmknop(button(saveItem), mask::ButtonLook::Pressed);
            writeDefaultScope(word_);
        }
        mask::endFocusMove();
    }

    void chooseItem(int item) {
        const std::uint32_t chosen = afterChoosing(word_, item);
        // Only a choice among items 1 to 8 can switch a whole group off. If "no pictures" (7) is
        // set and "no tables" (3) is chosen, the word stays unchanged.
        if (item <= lastPresetItem && refusesAllOutput(chosen))
            refuse(Message::NeitherTablesNorPictures);
        else
            word_ = chosen;
    }

    std::uint32_t& word_;
    base::Array1<Caption, saveItem> captions_;
};

}

FieldExit Kvtms9(std::uint32_t& outputFlags) {
    return OutputChapter(outputFlags).run();
}

}

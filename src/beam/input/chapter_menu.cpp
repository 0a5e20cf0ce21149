/*
 * Drives the input from a menu: it asks for an entry, runs that chapter on the model and then
 * proposes the next one, until the closing entry is chosen or something is escaped. The menu
 * object lives through the whole loop, because it remembers the proposal and how far the chapters
 * have been opened. Escape in the menu and Escape inside a chapter both end the input in the same
 * way.
 */
#include "beam/input/chapter_menu.h"

#include "base/numbers.h"
#include "beam/input/help_topics.h"
#include "beam/texts.h"
#include "forms/texts/text_table.h"
#include "forms/windows/choice_list.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "project/menu/description_editor.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <algorithm>
#include <utility>

namespace beam {
namespace {

using mask::FieldExit;

constexpr int chapterCount = text::chapters.size();
// The closing entry takes the number after the last chapter, so proposing past the last chapter
// lands on it.
constexpr int closingEntry = chapterCount + 1;

class ChapterMenu {
public:
    ChapterMenu(const project::Session& session, const Model& model, InputMode mode)
        : program_(session.program), stored_(session.position), model_(model), mode_(mode),
          lastOpen_(mode == InputMode::New ? 1 : chapterCount) {}

    /// None after Escape.
    std::optional<int> ask() const {
        // The frame is drawn on the first pass and again after the description editor. Other exits
        // from the field just ask again.
        for (bool shown = false;;) {
            if (!std::exchange(shown, true)) {
                mask::Eas();
                mask::drawTextBox({4, 25}, " DIREKTANSPRUNG DER EINGABEZIELE ");
            }
            auto entry = static_cast<float>(proposed_);
            const FieldExit exit = offer(entry);
            if (exit == FieldExit::Escape)
                return std::nullopt;
            if (exit == FieldExit::Enter)
                return base::nint(entry);
            // A position opened by name passes its description by, so it is reached from here.
            if (exit == FieldExit::PageUp) {
                static_cast<void>(project::describePosition(program_, stored_));
                shown = false;
            }
        }
    }

    void proposeAfter(int entry) {
        proposed_ = entry + 1;
        // Without supports their chapter is skipped: after entry 4 the proposal is 6, not 5.
        if (isUnused(proposed_))
            ++proposed_;
        // The maximum keeps later chapters open when the user goes back to an earlier one.
        lastOpen_ = std::max(lastOpen_, proposed_);
    }

private:
    FieldExit offer(float& entry) const {
        mask::SelectionList list = forms::Mentxt(
            text::chapters, {.closingEntry = true, .isOpen = [this](int number) { return isOpen(number); }});
        const int width = forms::longest(forms::Extqel(text::chapters));
        const mask::Cell cell{(mask::screenRows - 1 - chapterCount) / 2, (mask::screenColumns - width) / 2};
        list.cell = cell;

        mask::endFocusMove();
        const mask::FixedPointField field{
            .cell = cell,
            .format = mask::NumberFormat::F(2, 0),
            .takeOver = entry,
            .setup = {.list = std::move(list),
                      .helpNumber = mode_ == InputMode::New ? help::menuOfNewInput : help::menuOfModification}};
        return mask::Fne(field, mask::FieldMode::Edit, entry);
    }

    bool isOpen(int entry) const {
        // After an interruption the limit is the stored chapter or the proposal, whichever is
        // further. This test comes first, so it also shuts the closing entry until one of them has
        // got that far.
        if (stored_.isInterrupted() && entry > std::max<int>(stored_.control(project::Control::Chapter), proposed_))
            return false;
        return entry == closingEntry || (entry <= lastOpen_ && !isUnused(entry));
    }

    bool isUnused(int entry) const { return Chapter{entry} == Chapter::Supports && !model_.usesSupports(); }

    const project::ProgramState& program_;
    const project::PlanEntry& stored_;
    const Model& model_;
    InputMode mode_;
    int lastOpen_;
    int proposed_ = 1;
};

}

InputEnd Mivo1w(project::Session& session, Model& model, InputMode mode) {
    ChapterMenu menu(session, model, mode);
    while (true) {
        const std::optional<int> entry = menu.ask();
        if (entry == closingEntry)
            return InputEnd::Finished;
        // The empty case must be tested first, since the entry is dereferenced to run the chapter.
        // An empty entry does not equal the closing entry, so it passes the test above.
        if (!entry || runChapter(session, Chapter{*entry}, model) == InputEnd::Escaped)
            return InputEnd::Escaped;
        menu.proposeAfter(*entry);
    }
}

}

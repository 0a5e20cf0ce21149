/*
 * Leads the user through the chapters of the column input. Kvtinp either runs the chapters in
 * order or shows the chapter menu first, and in both cases runFrom carries on from the starting
 * chapter, one forward or back according to how each editor was left. The chapters work on the
 * same Draft, so going back shows what was entered before. Escape in a chapter or in the menu ends
 * the whole input, while choosing End in the menu finishes it with Enter.
 */
#include "column/input/chapter_driver.h"

#include "column/input/chapters.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/tables/mask_file.h"
#include "project/menu/description_editor.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <algorithm>
#include <utility>

namespace column::input {
namespace {

/// Numbered as in the chapter menu.
enum Chapter : int { GeneralData = 1, Sections, Segments, Supports, Loads, Deformations, OutputScope, End };

constexpr std::string_view menuFile = "ralk.msk";
constexpr int menuMask = 100;

/// The parameters of the chapter menu's mask.
struct ChapterMenuMask {
    int lastOpenEntry = End;        ///< P1
    bool locksLaterEntries = false; ///< P2 = 1: no entry after the chosen one or P1 can be chosen

    // Reads whichever mask is loaded at the moment, so the menu's mask must have been read first.
    static ChapterMenuMask ofCurrentMask() { return {mask::mskpar(1), mask::mskpar(2) == 1}; }
};

void lockLaterEntries(mask::SelectionList& list, int chosen) {
    const ChapterMenuMask menu = ChapterMenuMask::ofCurrentMask();
    // Entry n has the index n - 1, so the loop starts at the entry after the last open one. With
    // entry 2 chosen, P1 = 4 and the lock set, entries 5 and up are closed; without the lock
    // nothing up to End is.
    const int lastOpen = menu.locksLaterEntries ? std::max(chosen, menu.lastOpenEntry) : End;
    for (int index = lastOpen; index < std::ssize(list.entries); ++index) {
        list.entries[index].selectable = false;
        list.entries[index].value = 0;
    }
}

/// The chapter menu. Nothing after Escape, or when its mask is damaged.
std::optional<int> Ms0(const project::Session& session, int proposed) {
    for (bool shown = false;;) {
        // The mask is read on the first pass and again after the description editor has covered
        // it; other passes keep it on the screen.
        if (!std::exchange(shown, true)) {
            mask::Eas();
            mask::rdmsk(menuFile, menuMask);
        }
        mask::endFocusMove();
        // Fetched anew on each pass, because the field below takes the setup over by move.
        mask::FieldSetup setup = mask::rdpull(1);
        if (!setup.list)
            return std::nullopt;
        lockLaterEntries(*setup.list, proposed);
        int chosen = proposed;
        // The initialisers run in the order written, so the cell is read from the list before the
        // setup is moved away. Locking the entries must likewise come before this.
        const mask::NumericField field{.cell = setup.list->cell,
                                       .format = mask::NumberFormat::I(1),
                                       .limits = {GeneralData, End},
                                       .takeOver = static_cast<float>(proposed),
                                       .setup = std::move(setup)};
        const FieldExit exit = mask::Numein(field, FieldMode::Edit, chosen);
        if (exit == FieldExit::Escape)
            return std::nullopt;
        // While the focus is still moving, Enter or Forward does not count as a choice and the
        // menu asks again.
        if (!mask::focusMoving() && (exit == FieldExit::Enter || exit == FieldExit::Forward))
            return chosen;
        // A position opened by name passes its description by, so it is reached from here.
        if (exit == FieldExit::PageUp) {
            static_cast<void>(project::describePosition(session.program, session.position));
            shown = false;
        }
    }
}

FieldExit runChapter(project::Session& session, int chapter, Draft& draft, FieldExit arrivedBy) {
    // Recorded before the editor starts, so the program state names the chapter that is being
    // edited.
    session.program.chapter = chapter;
    switch (chapter) {
    case Sections: return editSections(draft);
    case Segments: return editSegments(draft);
    case Supports: return editSupports(draft);
    case Loads: return editLoads(session, draft);
    case Deformations: return editDeformations(session, draft, arrivedBy);
    case OutputScope: return Kvtms9(draft.model.outputFlags);
    // Takes the general data. End does not get here, because runFrom stops at it.
    default: return Kvtms1(draft, session.bindings);
    }
}

/// Whatever was changed, every chapter after it is passed, and so checked, before the input can end.
FieldExit runFrom(project::Session& session, int chapter, Draft& draft) {
    // The first chapter is entered as if by paging down from the one before it.
    FieldExit exit = FieldExit::PageDown;
    while (chapter != End && exit != FieldExit::Escape) {
        exit = runChapter(session, chapter, draft, exit);
        // Starting at Loads and moving forward passes Deformations and OutputScope before End
        // stops the loop. Going back from the first chapter stays there.
        chapter = leadsOn(exit) ? chapter + 1 : std::max<int>(chapter - 1, GeneralData);
    }
    return exit;
}

}

FieldExit Kvtinp(project::Session& session, Draft& draft, Guidance guidance) {
    mask::helpName() = helpFileName;
    if (guidance == Guidance::InOrder)
        return runFrom(session, GeneralData, draft);
    // The menu first proposes the general data; once a run has reached the end, it proposes End,
    // so confirming it finishes the input.
    for (std::optional<int> chosen = Ms0(session, GeneralData); chosen; chosen = Ms0(session, End)) {
        if (*chosen == End)
            return FieldExit::Enter;
        if (runFrom(session, *chosen, draft) == FieldExit::Escape)
            break;
    }
    return FieldExit::Escape;
}

}

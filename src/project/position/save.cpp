/*
 * Saves the position in steps that can fail without losing the input. `Pabspr` runs
 * `writePosition` through `trySaving`: it claims the slot, writes `arbi` and the data, deletes
 * outdated files, copies the work files and changes the plan entry last. Until the claim is kept,
 * its destructor undoes a slot newly reserved for this save. The program's `chapter` tells
 * `closePosition` whether unsaved input remains.
 */
#include "project/position/save.h"

#include "family/services/file_services.h"
#include "family/services/messages.h"
#include "family/services/position_lock.h"
#include "files/opener.h"
#include "mask/tables/mask_file.h"
#include "platform/drives.h"
#include "platform/host.h"
#include "platform/process.h"
#include "project/bindings/bindings.h"
#include "project/chain/print_control.h"
#include "project/menu/masks.h"
#include "project/menu/project_dialogs.h"
#include "project/position/description.h"
#include "project/position/slot.h"
#include "project/position/work_files.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <algorithm>

namespace project {
namespace {

/// Belongs to other programs of the family, and survives a save whatever its flag says.
constexpr int sparedKind = 15;

void tellViewOnly(const Session& session) {
    showMask(session.program, MenuMask::SaveRefused);
    const auto line = [](int number) { return std::string(base::trimRight(mask::msktxt(number))); };
    // Texts 2 and 3 are for a new input, 4 and 5 for any other state; text 1 gives the title, cut
    // to 20 characters.
    const int first = session.program.menuState == MenuState::NewInput ? 2 : 4;
    platform::host().showMessage({.title = line(1).substr(0, 20), .text = line(first) + "\n" + line(first + 1)});
}

bool succeeded(std::error_code error, std::string_view path) {
    if (error)
        family::Error_Message_Openan(path, error);
    return !error;
}

/// Deletes the files whose flags are cleared, and all pictures.
void removeOutdatedFiles(const Session& session) {
    const CurrentPosition& position = session.position;
    for (int fileKind = 1; fileKind <= kind::lastFlagged; ++fileKind) {
        const bool spared = fileKind == sparedKind || (fileKind == kind::data && session.program.keepsOwnDataFile);
        if (position.flags[fileKind] == '0' && !spared)
            platform::removeFiles(position.filePath(fileKind));
    }
    for (char hundreds = '1'; hundreds <= '9'; ++hundreds)
        platform::removeFiles(base::concat(position.directory, position.fileStem(), hundreds, "??"));
}

bool writePositionFiles(Session& session) {
    CurrentPosition& position = session.position;
    // A program's saver reads `arbi`, so that must name the slot which the position has now.
    if (!storeArbi(position))
        return false;
    if (!session.program.keepsOwnDataFile) {
        if (!Sdatena(session))
            return false;
        position.setFile(kind::data, true);
    }
    const std::vector<int>& kinds = session.program.fileKinds;
    // The flags are set before the removal, which would otherwise delete files of these kinds.
    // Kinds above `lastFlagged` have no flag but are copied below all the same.
    for (const int fileKind : kinds) {
        if (fileKind <= kind::lastFlagged)
            position.setFile(fileKind, true);
    }
    // At once, so that no later failure leaves the old results beside the new data.
    removeOutdatedFiles(session);

    // A kind without a work file counts as done, so its absence does not fail the save.
    const auto saveIfPresent = [&session, &position](int fileKind) {
        return !platform::fileExists(workFileName(fileKind)) ||
               copyOrTell(session, position, fileKind, Copy::ToPosition);
    };
    return succeeded(Dat0wp(position, Dat0rd()), position.filePath(kind::description)) &&
           std::ranges::all_of(kinds, saveIfPresent);
}

PlanEntry savedEntry(const Session& session, Save save) {
    const bool temporary = save == Save::Temporary;
    PlanEntry entry = session.position;
    entry.version = session.program.version;
    entry.text1 = entry.text2 = "";
    entry.control(Control::Interrupted) = temporary;
    entry.control(Control::Chapter) = static_cast<std::int16_t>(temporary ? session.program.chapter : 0);

    Authorship& by = entry.authorship;
    by.owner = temporary ? family::get_name() : "";
    by.modified = family::modify_date(session.position.filePath(kind::data));
    if (session.program.menuState == MenuState::NewInput) {
        by.creator = family::get_name();
        by.created = by.modified;
    }
    return entry;
}

bool writePlanEntry(Session& session, Save save) {
    const PlanEntry entry = savedEntry(session, save);
    if (!changePlanList([&](PlanList& list) { list.Plwr(session.position.number, entry); }))
        return false;
    // Only the entry part is replaced; number, directory and code index stay. It happens after the
    // list was written, so a failure leaves the session's entry as it was.
    static_cast<PlanEntry&>(session.position) = entry;
    return true;
}

bool writePosition(Session& session, Save save) {
    // The claim comes first because it may give the position another number and name, which the
    // files and the entry then use. Leaving early without `keep` gives a new reservation back.
    SlotClaim slot(session);
    if (!slot.held() || !writePositionFiles(session) || !writePlanEntry(session, save))
        return false;
    slot.keep();
    return true;
}

bool isHeldByAnotherUser(const Session& session) {
    // An unlisted position does not own its slot yet, so a lock on that number says nothing about
    // it.
    return !session.program.positionIsUnlisted &&
           family::IsPositionLocked(session.position.number, session.position.directory);
}

/// Asks again after a failure: the user may have made room on the disk meanwhile.
void offerTemporarySave(Session& session) {
    while (tempsavedlg()) {
        // Both the save and the bindings must succeed; if either fails, the user is asked again
        // until a try succeeds or the offer is declined.
        if (Ippa(session) && Loadbpos(session.bindings, session.position, BindAccess::WriteAndKeep))
            return;
    }
}

}

bool Pabspr(Session& session, Save save) {
    if (Druint(Drupar(session), viewOnlyControl) == 1) {
        tellViewOnly(session);
        return false;
    }
    if (!trySaving(session.program, [&session, save] { return writePosition(session, save); }))
        return false;
    applyViewOnly(session);
    if (save == Save::Final) {
        // Chapter 0 tells `closePosition` that nothing is left to save. A temporary save leaves
        // both the chapter and the lock in place.
        session.program.chapter = 0;
        releasePosition(session.held);
    }
    return true;
}

bool trySaving(ProgramState& program, const std::function<bool()>& step) {
    const bool saved = step();
    program.saveFailed = !saved;
    // After a failure there is unsaved input, whatever the program has made of its chapter.
    if (!saved)
        program.chapter = std::max(program.chapter, 1);
    return saved;
}

// The default hook, for a program that brings none of its own.
bool ProgramHooks::Ippa(Session& session) {
    return Pabspr(session, Save::Temporary);
}

bool Ippa(Session& session) {
    return session.program.hooksOrLibrarys().Ippa(session);
}

// The offer comes before the bindings are freed and the lock is released, because saving still
// needs both. No offer is made when no position is open or another user holds it.
void closePosition(Session& session) {
    if (session.program.chapter > 0 && session.position.number > 0 && !isHeldByAnotherUser(session))
        offerTemporarySave(session);
    session.program.chapter = 0;
    lw_frei(session.bindings);
    releasePosition(session.held);
}

}

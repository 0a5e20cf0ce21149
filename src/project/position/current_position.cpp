/*
 * Passes the current position from program to program through `arbi`, and keeps its plan entry and
 * its lock in step with it. `Pllir` takes the position over at the start, `Plwr` records it in the
 * plan list after a calculation, and `Plsir` hands it on. The session's `held` records the one
 * lock that this process has, and changes only in `holdPosition` and `releasePosition` here.
 */
#include "project/position/current_position.h"

#include "family/services/messages.h"
#include "family/services/position_lock.h"
#include "files/opener.h"
#include "files/position_names.h"
#include "platform/process.h"
#include "project/chain/chain.h"
#include "project/chain/print_control.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"
#include "project/startup/text_columns.h"

#include <utility>

namespace project {
namespace {

// The project directory is set before the lock is tried, so it has changed even when the lock
// fails and the batch program takes over.
void takeOverFromChain(Session& session) {
    const CurrentPosition& position = session.position;
    files::Pfadset(files::Directory::Project, position.directory);
    if (!holdPosition(session, position.number, position.directory))
        Chai30(session, toBatchProgram);
}

}

std::string CurrentPosition::fileName(int kind) const {
    return files::Posnsr(number, kind);
}

std::string CurrentPosition::filePath(int kind) const {
    return directory + fileName(kind);
}

std::string CurrentPosition::fileStem() const {
    const std::string name = fileName(kind::data);
    // The stem includes the point: in "dat0012.003" it is the eighth character, and the first
    // eight are kept.
    return name.substr(0, Lastpt(name));
}

CurrentPosition positionOf(const ListedPosition& listed, std::string_view programTitle) {
    CurrentPosition position{listed.entry};
    position.number = listed.number;
    position.programTitle = programTitle;
    position.directory = projectDirectory();
    return position;
}

CurrentPosition& Pllir(Session& session) {
    const files::File file = files::Openan(files::Directory::Work, arbiName, files::Open::Existing);
    std::optional<CurrentPosition> position = decodeArbi(file.bytes());
    // The directory must end in a backslash because `filePath` appends the file name to it
    // directly. The lines below use the position unchecked, so they rely on the program ending
    // here.
    if (!position || position->number == 0 || !position->directory.ends_with('\\'))
        files::failOnDamagedFile(file);
    // `arbi` holds no authorship, so the session's is carried over before the position is
    // replaced. A save compares its `modified` with the plan list to notice that somebody else has
    // saved.
    position->authorship = session.position.authorship;
    session.position = *position;
    if (session.program.continuesChain)
        takeOverFromChain(session);
    applyViewOnly(session);
    return session.position;
}

void Plsir(Session& session, std::string_view programName) {
    session.position.programName = programName;
    writeArbi(session.position);
    if (session.program.continuesChain)
        releasePosition(session.held);
}

void Plwr(Session& session) {
    const CurrentPosition& position = session.position;
    bool listed = false;
    const bool written = changePlanList([&](PlanList& list) {
        const PlanEntry stored = list.stored(position.number);
        // The slot number alone does not prove that the entry is still this position, as the slot
        // may have been freed and given away. The name must match too, or nothing is put into the
        // list.
        listed = !stored.isFree() && stored.name == position.name.view();
        if (!listed)
            return;
        PlanEntry entry = position;
        entry.version = session.program.version;
        entry.authorship = stored.authorship;
        list.Plwr(position.number, entry);
    });
    if (written && !listed)
        family::Error_Message("Die Position " + position.name.trimmed() + " steht nicht mehr in der Planliste.");
    if (!written || !listed)
        stopProgram(session, platform::failureStatus);
    Aktualisieren_TessoraRZManager();
}

// Only ever sets the two print controls to 1; an entry that is not view-only leaves them as they
// are.
void applyViewOnly(Session& session) {
    constexpr int viewOnlyListControl = 30;
    PrintSettings& print = Drupar(session);
    if (session.position.control(Control::ViewOnly) == 1)
        Druint(print, viewOnlyControl) = Druint(print, viewOnlyListControl) = 1;
}

void releasePosition(HeldPosition& held) {
    // The record is emptied before the unlocking, so a second call does nothing, even if the first
    // could not unlock.
    const HeldPosition released = std::exchange(held, {});
    if (released.number > 0)
        family::UnLockPosition(released.number, released.directory);
}

bool holdsCurrentPosition(const Session& session) {
    return session.held == HeldPosition{session.position.number, session.position.directory};
}

// A different position is released before the new lock is tried, so after a failure the old one is
// no longer held either.
bool holdPosition(Session& session, int number, std::string_view directory) {
    const HeldPosition wanted{number, std::string(directory)};
    if (session.held != wanted)
        releasePosition(session.held);
    if (family::LockPosition(number, directory)) {
        session.held = wanted;
        return true;
    }
    if (family::IsPositionLocked(number, directory))
        family::Message_LockPosition();
    return false;
}

}

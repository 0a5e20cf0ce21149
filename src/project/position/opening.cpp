/*
 * Fills the session's position from a plan entry or for a new slot, and prepares the work files
 * for it. Opening for input or as a copy fetches the stored files first, then clears what a new
 * input makes outdated, and writes `arbi` last. A new position or a copy is marked as unlisted,
 * and its slot is claimed only by the save.
 */
#include "project/position/opening.h"

#include "family/services/position_lock.h"
#include "files/opener.h"
#include "project/position/description.h"
#include "project/position/work_files.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <algorithm>

namespace project {
namespace {

void makeCurrent(Session& session, const ListedPosition& listed) {
    const std::vector<ProgramCode>& codes = session.program.allowedCodes;
    const auto code = std::find(codes.begin(), codes.end(), listed.entry.code.view());
    session.position = positionOf(listed, session.program.title);
    // The index counts from 1: the third allowed code gives 2 + 1 = 3. A code that is not allowed
    // gives 1, like the first.
    session.position.codeIndex = code == codes.end() ? 1 : static_cast<int>(code - codes.begin()) + 1;
    session.position.version = session.program.version;
    session.program.positionIsUnlisted = false;
}

// Must follow `makeCurrent`, which replaces the whole position and clears the unlisted mark.
void makeUnlisted(Session& session, int slot, const PositionName& name) {
    session.position.number = slot;
    session.position.name = name;
    session.position.setFile(kind::data, !session.program.keepsOwnDataFile);
    session.program.positionIsUnlisted = true;
}

/// The results belong to the data as it was, so the next save drops them.
bool fetchForInput(Session& session, const ListedPosition& position) {
    if (!fetchForReading(session, position))
        return false;
    // The description is read while the session still names the stored position; `openAsCopy`
    // changes the number only afterwards. A series starts with an empty description.
    Dat0wa(isSeriesCode(session.position.code) ? Description{} : Dat0(session.position));
    session.position.text1 = session.position.text2 = "";
    session.position.setFile(kind::list, false);
    session.position.setFile(kind::reactionText, false);
    return true;
}

}

void beginNewPosition(Session& session, int slot, const PositionName& name) {
    // `at` throws if the program has no allowed codes, so the list must hold at least one.
    makeCurrent(session, {slot, {.code = session.program.allowedCodes.at(0)}});
    makeUnlisted(session, slot, name);
    Plsir(session);
    Dat0wa({});
    removeLoadTransferWorkFiles();
}

void removeLoadTransferWorkFiles() {
    for (const int fileKind : {kind::bindings, kind::reactions})
        files::remove(files::Directory::Current, workFileName(fileKind));
}

bool fetchForReading(Session& session, const ListedPosition& position) {
    makeCurrent(session, position);
    if (fetchPosition(session))
        return true;
    // Number 0 marks that no position is open, so `closePosition` will not offer to save it.
    session.position.number = 0;
    return false;
}

bool openForInput(Session& session, int number) {
    // A failed lock ends the opening only if no other user is the cause. Otherwise the position
    // opens without a lock.
    if (!holdPosition(session, number, projectDirectory()) && !family::IsPositionLocked(number, projectDirectory()))
        return false;
    // The entry is read after the lock is taken, as somebody may have saved the position just before.
    if (!fetchForInput(session, {number, plannh().Plrr(number)})) {
        releasePosition(session.held);
        return false;
    }
    Plsir(session);
    return true;
}

bool openAsCopy(Session& session, const ListedPosition& source, int slot, const PositionName& name) {
    if (!fetchForInput(session, source))
        return false;
    makeUnlisted(session, slot, name);
    Plsir(session);
    return true;
}

}

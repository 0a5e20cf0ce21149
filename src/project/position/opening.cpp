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

void makeCurrent(const ListedPosition& listed) {
    const std::vector<ProgramCode>& codes = commal().allowedCodes;
    const auto code = std::find(codes.begin(), codes.end(), listed.entry.code.view());
    compos() = positionOf(listed, commal().title);
    compos().codeIndex = code == codes.end() ? 1 : static_cast<int>(code - codes.begin()) + 1;
    compos().version = commal().version;
    commal().positionIsUnlisted = false;
}

void makeUnlisted(int slot, const PositionName& name) {
    compos().number = slot;
    compos().name = name;
    compos().setFile(kind::data, !commal().keepsOwnDataFile);
    commal().positionIsUnlisted = true;
}

/// The results belong to the data as it was, so the next save drops them.
bool fetchForInput(const ListedPosition& position) {
    if (!fetchForReading(position))
        return false;
    Dat0wa(isSeriesCode(compos().code) ? Description{} : Dat0(compos()));
    compos().text1 = compos().text2 = "";
    compos().setFile(kind::list, false);
    compos().setFile(kind::reactionText, false);
    return true;
}

}

void beginNewPosition(int slot, const PositionName& name) {
    makeCurrent({slot, {.code = commal().allowedCodes.at(0)}});
    makeUnlisted(slot, name);
    Plsir(session());
    Dat0wa({});
    removeLoadTransferWorkFiles();
}

void removeLoadTransferWorkFiles() {
    for (const int fileKind : {kind::bindings, kind::reactions})
        files::remove(files::Directory::Current, workFileName(fileKind));
}

bool fetchForReading(const ListedPosition& position) {
    makeCurrent(position);
    if (fetchPosition())
        return true;
    compos().number = 0;
    return false;
}

bool openForInput(int number) {
    if (!holdPosition(session(), number, projectDirectory()) && !family::IsPositionLocked(number, projectDirectory()))
        return false;
    // The entry is read after the lock is taken, as somebody may have saved the position just before.
    if (!fetchForInput({number, plannh().Plrr(number)})) {
        releasePosition(session().held);
        return false;
    }
    Plsir(session());
    return true;
}

bool openAsCopy(const ListedPosition& source, int slot, const PositionName& name) {
    if (!fetchForInput(source))
        return false;
    makeUnlisted(slot, name);
    Plsir(session());
    return true;
}

}

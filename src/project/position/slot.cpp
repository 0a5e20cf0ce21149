#include "project/position/slot.h"

#include "family/services/file_services.h"
#include "family/services/messages.h"
#include "family/services/position_lock.h"
#include "platform/drives.h"
#include "project/menu/masks.h"
#include "project/position/current_position.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

#include <tuple>

namespace project {
namespace {

/// The name itself or, when that is taken, "S 1 (2)", "S 1 (3)" and so on.
PositionName unusedName(const PlanList& list, const PositionName& wanted) {
    PositionName name = wanted;
    for (int attempt = 2; list.find(name); ++attempt) {
        const std::string suffix = " (" + std::to_string(attempt) + ")";
        name = wanted.trimmed().substr(0, PositionName::size() - suffix.size()) + suffix;
    }
    return name;
}

/// An entry that keeps others off the slot, and that nobody can calculate.
PlanEntry reservation(const CurrentPosition& position, const PositionName& name) {
    const std::string user = family::get_name();
    const std::string date = family::modify_date(base::concat(projectDirectory(), planListName));
    PlanEntry entry{.authorship = {family::lockOwner(), user, date, date}, .name = name, .code = position.code};
    entry.control(Control::Interrupted) = 1;
    return entry;
}

/// The slot has another tenant, or the user who held the position when it was opened has saved it since.
bool wouldOverwriteOthersWork(const Session& session, const PlanList& list) {
    const CurrentPosition& position = session.position;
    const PlanEntry stored = list.Plrr(position.number);
    if (stored.name != position.name.view())
        return true;
    return !holdsCurrentPosition(session) && !family::IsPositionLocked(position.number, position.directory) &&
           stored.authorship.modified != position.authorship.modified.view();
}

void tellNewName(const CurrentPosition& position, const PositionName& name) {
    family::mesbox(base::concat("Unter dem Namen ", position.name.trimmed(), " hat inzwischen jemand gespeichert.\n",
                                "Ihre Eingabe erhält den Namen "_cp, name.trimmed(), "."));
    showPositionName(name);
}

void removePositionFiles(const CurrentPosition& position) {
    platform::removeFiles(position.directory + position.fileStem() + "*");
}

}

SlotClaim::SlotClaim(Session& session) : session_(session) {
    // A drive that is away for a moment must not end the program, and the input with it.
    std::error_code error;
    const std::optional<PlanList> list = plannl(projectDirectory(), &error);
    if (!list) {
        family::Error_Message_Openan(base::concat(projectDirectory(), planListName), error);
        return;
    }
    if (wouldOverwriteOthersWork(session, *list))
        session.program.positionIsUnlisted = true;
    if (session.program.positionIsUnlisted && !reserve())
        return;
    held_ = holdPosition(session, session.position.number, session.position.directory);
}

SlotClaim::~SlotClaim() {
    if (!reserved_)
        return;
    const CurrentPosition& position = session_.position;
    removePositionFiles(position);
    // When this fails too, the reservation stays as an unfinished position; the user knows of the first failure.
    std::ignore = plannw(position.directory, [&position](PlanList& list) { list.Plwr(position.number, {}); });
    releasePosition(session_.held);
}

void SlotClaim::keep() {
    reserved_ = false;
    session_.program.positionIsUnlisted = false;
}

bool SlotClaim::reserve() {
    CurrentPosition& position = session_.position;
    PositionName name;
    std::optional<int> slot;
    const bool written = changePlanList([&](PlanList& list) {
        name = unusedName(list, position.name);
        slot = list.slotForNew(name);
        if (slot)
            list.Plwr(*slot, reservation(position, name));
    });
    if (written && !slot)
        family::Error_Message("Im Projekt ist kein Platz mehr frei.\nDie Position wurde nicht gespeichert.");
    if (!written || !slot)
        return false;

    if (name != position.name.view())
        tellNewName(position, name);
    position.number = *slot;
    position.name = name;
    reserved_ = true;
    removePositionFiles(position);
    return true;
}

}

#include "family/services/position_lock.h"

#include "base/text.h"
#include "family/services/messages.h"
#include "platform/drives.h"
#include "platform/host.h"
#include "platform/locks.h"
#include "platform/process.h"

namespace family {

namespace {

constexpr std::size_t entryLength = 400;
constexpr std::size_t ownerOffset = 95;
constexpr int ownerWidth = 50;

std::string planListIn(std::string_view directory) {
    return base::concat(base::trimRight(directory), "PLANN");
}

/// Where the position's owner field begins; none for a position that the list does not hold.
std::optional<std::size_t> ownerPlace(const std::optional<std::string>& planList, int position) {
    if (!planList || position < 1 || planList->size() < position * entryLength)
        return std::nullopt;
    return (position - 1) * entryLength + ownerOffset;
}

std::string ownerOf(int position, std::string_view directory) {
    const std::optional<std::string> planList = platform::readFile(planListIn(directory));
    const std::optional<std::size_t> place = ownerPlace(planList, position);
    return place ? planList->substr(*place, ownerWidth) : "";
}

/// Writes the owner field unless it names another user.
bool changeOwner(int position, std::string_view directory, std::string_view owner) {
    const std::string path = planListIn(directory);
    const platform::FileLock lock(path);
    std::error_code error = lock.held() ? std::error_code() : platform::writeObstacle(path);
    if (!lock.held() && !error)
        error = std::make_error_code(std::errc::device_or_resource_busy);

    std::optional<std::string> planList = error ? std::nullopt : platform::readFile(path, &error);
    const std::optional<std::size_t> place = ownerPlace(planList, position);
    const bool allowed = place && !isForeignOwner(planList->substr(*place, ownerWidth));
    if (allowed)
        error = platform::replaceFile(path, planList->replace(*place, ownerWidth, base::padded(owner, ownerWidth)));
    if (error)
        Error_Message_Openan(path, error);
    return allowed && !error;
}

}

std::string get_name() {
    return std::string(base::trim(platform::userName().substr(0, ownerWidth)));
}

bool isFreeOwner(std::string_view ownerField) {
    return base::characterAt(base::beforeNul(ownerField), 1) == ' ';
}

bool isForeignOwner(std::string_view ownerField) {
    return !isFreeOwner(ownerField) && !base::equalPadded(base::beforeNul(ownerField), get_name());
}

bool IsPositionLocked(int position, std::string_view directory) {
    return isForeignOwner(ownerOf(position, directory));
}

bool LockPosition(int position, std::string_view directory) {
    return changeOwner(position, directory, get_name());
}

bool UnLockPosition(int position, std::string_view directory) {
    const std::string owner = ownerOf(position, directory);
    return isFreeOwner(owner) || isForeignOwner(owner) || changeOwner(position, directory, "");
}

void Message_LockPosition() {
    platform::host().showMessage({platform::MessageKind::Warning, "Position gesperrt",
                                  std::string("Die Position wird von einem anderen Benutzer bearbeitet.\n"
                                              "Änderungen können nicht gespeichert werden."_cp)});
}

bool Is_Projekt_Schreibgeschuzt(std::string_view planListPath) {
    if (!platform::writeObstacle(planListPath))
        return false;
    platform::host().showMessage({platform::MessageKind::Warning, std::string("Projekt schreibgeschützt"_cp),
                                  base::concat("Das Projekt in ", platform::directoryOf(planListPath),
                                               " ist schreibgeschützt.\n"
                                               "Seine Positionen können nicht bearbeitet werden."_cp)});
    return true;
}

}

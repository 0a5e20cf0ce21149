#include "family/services/position_lock.h"

#include "base/text.h"
#include "family/services/messages.h"
#include "platform/drives.h"
#include "platform/holder.h"
#include "platform/host.h"
#include "platform/locks.h"
#include "platform/process.h"

#include <tuple>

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

/// The owner field holds the user's name, a NUL and the holder, as far as the name leaves room for it.
constexpr std::size_t longestHolder = 22;

std::string_view holderPart(std::string_view ownerField) {
    const std::size_t nul = ownerField.find('\0');
    return nul == std::string_view::npos ? std::string_view() : base::trim(ownerField.substr(nul + 1));
}

/// The name as a lock spells it: cut so that the holder fits behind it.
std::string lockName() {
    return get_name().substr(0, ownerWidth - 1 - longestHolder);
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
    const std::string field = base::padded(owner, ownerWidth);
    if (allowed && planList->compare(*place, ownerWidth, field) != 0)
        error = platform::replaceFile(path, planList->replace(*place, ownerWidth, field));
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
    if (isFreeOwner(ownerField))
        return false;
    const std::string_view name = base::beforeNul(ownerField);
    // A name alone is a lock of an older plan list, or one that a temporary save keeps: the user's own.
    const std::optional<platform::Holder> holder = platform::decodeHolder(holderPart(ownerField));
    if (!holder)
        return !base::equalPadded(name, get_name());
    // Whoever finds a lock whose process has ended on this host takes it over.
    if (platform::hasEnded(*holder))
        return false;
    return !platform::isThisInstallation(*holder) || !base::equalPadded(name, lockName());
}

bool isEndedOwner(std::string_view ownerField) {
    const std::optional<platform::Holder> holder = platform::decodeHolder(holderPart(ownerField));
    return !isFreeOwner(ownerField) && holder && platform::hasEnded(*holder);
}

std::string lockOwner() {
    return base::concat(lockName(), '\0', platform::encode(platform::thisHolder()));
}

bool IsPositionLocked(int position, std::string_view directory) {
    return isForeignOwner(ownerOf(position, directory));
}

bool LockPosition(int position, std::string_view directory) {
    return changeOwner(position, directory, lockOwner());
}

bool UnLockPosition(int position, std::string_view directory) {
    const std::string owner = ownerOf(position, directory);
    return isFreeOwner(owner) || isForeignOwner(owner) || changeOwner(position, directory, "");
}

void releaseEndedLocks(std::string_view directory) {
    const std::string path = planListIn(directory);
    const platform::FileLock lock(path);
    std::optional<std::string> planList = lock.held() ? platform::readFile(path) : std::nullopt;
    bool released = false;
    for (int position = 1; ownerPlace(planList, position); ++position) {
        const std::size_t place = *ownerPlace(planList, position);
        const std::string_view owner = std::string_view(*planList).substr(place, ownerWidth);
        if (isEndedOwner(owner)) {
            planList->replace(place, ownerWidth, ownerWidth, ' ');
            released = true;
        }
    }
    // Nobody waits for this: whoever finds such a lock later takes it over all the same.
    if (released)
        std::ignore = platform::replaceFile(path, *planList);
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

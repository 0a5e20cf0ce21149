#pragma once

#include <string>
#include <string_view>

// A position's lock is the owner field of its entry in the plan list. `directory` is the project's data directory.

namespace family {

/// The current user's name, at most 50 characters.
[[nodiscard]] std::string get_name();

/// Whether an owner field names nobody: it begins with a blank or a NUL, as "      .000" does.
[[nodiscard]] bool isFreeOwner(std::string_view ownerField);

/// Whether an owner field names another user, or the same user's process of another installation that may still run.
/// A lock of a process that has ended on this host is nobody's.
[[nodiscard]] bool isForeignOwner(std::string_view ownerField);

/// Whether an owner field names a process that has ended on this host: the lock is nobody's, though the plan list
/// still holds it.
[[nodiscard]] bool isEndedOwner(std::string_view ownerField);

/// The owner field of a lock that the running process holds: the user's name, a NUL and the process.
[[nodiscard]] std::string lockOwner();

/// Whether another user holds the position.
[[nodiscard]] bool IsPositionLocked(int position, std::string_view directory);

/// Takes the lock for the current user. False when another user holds it, or, after a message, when the plan list
/// cannot be written.
bool LockPosition(int position, std::string_view directory);

/// Releases the current user's lock; another user's stays. False, after a message, when the plan list cannot be
/// written.
bool UnLockPosition(int position, std::string_view directory);

/// Releases in the plan list the locks of processes that have ended on this host. A failure leaves them to be taken
/// over by whoever finds them.
void releaseEndedLocks(std::string_view directory);

/// Tells the user that somebody else holds the position.
void Message_LockPosition();

/// Whether the directory of this plan list is write-protected. If so, the user is told.
[[nodiscard]] bool Is_Projekt_Schreibgeschuzt(std::string_view planListPath);

}

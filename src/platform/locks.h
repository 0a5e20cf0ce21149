#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Keeps other processes out while a file is read, changed and replaced. Hold it briefly, never while the user is
/// asked. It covers the file's whole directory, and the process that holds it may take it again.
class FileLock {
public:
    /// Waits some seconds for another holder. `path` is spelt as in drives.h.
    explicit FileLock(std::string_view path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// False when the directory is missing or write-protected, or the other holder did not let go.
    [[nodiscard]] bool held() const { return !lockFile_.empty(); }

private:
    std::string lockFile_;
};

/// Whether this process holds a `FileLock` now.
[[nodiscard]] bool holdsFileLocks();

/// Only one chain of programs may use the work directory at a time. The programs that the holder starts, or that
/// replace it, share its lock; it is free when the last of them has ended.
class ChainLock {
public:
    enum class State { Held, HeldByAnotherChain, NoWorkDirectory };

    ChainLock();
    ~ChainLock();
    ChainLock(const ChainLock&) = delete;
    ChainLock& operator=(const ChainLock&) = delete;

    [[nodiscard]] State state() const { return state_; }

private:
    State state_ = State::NoWorkDirectory;
    /// Negative when the lock was inherited or not obtained.
    int ownDescriptor_ = -1;
};

/// Why the work directory cannot be used, for the user.
[[nodiscard]] std::string whyNotHeld(ChainLock::State state);

}

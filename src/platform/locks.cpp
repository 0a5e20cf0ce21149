#include "platform/locks.h"

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/drives.h"
#include "platform/installation.h"
#include "platform/process.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace platform {

namespace {

using namespace std::chrono_literals;

constexpr auto longestWait = 15s;
constexpr auto retryInterval = 2ms;

/// Names the descriptor of the chain's lock to the programs that inherit it.
constexpr const char* chainLockVariable = "TESSORA_CHAIN_LOCK";

struct Hold {
    int descriptor = -1;
    int holders = 0;
};

/// By lock file. A second `flock` of this process would wait for the first.
std::map<std::string, Hold> holds;

/// A lock file is open to every user who may enter its directory: network file systems lock only what is open for
/// writing. It is never deleted, since a waiting process might then lock a file that no longer has the name.
int openLockFile(std::string_view path) {
    constexpr mode_t readWriteForAll = 0666;
    const int created = openFile(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, readWriteForAll);
    if (created < 0)
        return openFile(path, O_RDWR | O_CLOEXEC);
    ::fchmod(created, readWriteForAll);
    return created;
}

bool waitForLock(const Descriptor& file) {
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    while (::flock(file.number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(retryInterval);
    }
    return true;
}

bool inheritedLockOn(const Descriptor& directory) {
    const std::optional<int> inherited = base::parseInteger(environmentValue(chainLockVariable).value_or(""));
    struct stat locked {};
    struct stat wanted {};
    return inherited && *inherited != directory.number() && ::fstat(*inherited, &locked) == 0 &&
           ::fstat(directory.number(), &wanted) == 0 && locked.st_dev == wanted.st_dev &&
           locked.st_ino == wanted.st_ino && ::flock(*inherited, LOCK_EX | LOCK_NB) == 0;
}

}

FileLock::FileLock(std::string_view path) {
    const std::string lockPath = base::concat(directoryOf(path), ".lock");
    const std::optional<std::string> lockFile = realPath(lockPath);
    if (!lockFile)
        return;
    if (!holds.contains(*lockFile)) {
        Descriptor file(openLockFile(lockPath));
        if (!file.isOpen() || !waitForLock(file))
            return;
        holds[*lockFile].descriptor = file.release();
    }
    ++holds[*lockFile].holders;
    lockFile_ = *lockFile;
}

FileLock::~FileLock() {
    const auto hold = holds.find(lockFile_);
    if (hold == holds.end() || --hold->second.holders > 0)
        return;
    ::close(hold->second.descriptor);
    holds.erase(hold);
}

bool holdsFileLocks() {
    return !holds.empty();
}

ChainLock::ChainLock() {
    const std::optional<std::string> workDirectory = realPath(currentDirectory);
    if (!workDirectory)
        return;
    // Without O_CLOEXEC: the descriptor, and the lock with it, passes to the next program.
    Descriptor directory(::open(workDirectory->c_str(), O_RDONLY | O_DIRECTORY));
    if (!directory.isOpen())
        return;
    if (inheritedLockOn(directory)) {
        state_ = State::Held;
    } else if (::flock(directory.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        state_ = State::HeldByAnotherChain;
    } else {
        state_ = State::Held;
        ownDescriptor_ = directory.release();
        ::setenv(chainLockVariable, std::to_string(ownDescriptor_).c_str(), true);
        // No other chain of this installation runs now, so nothing else of it is being replaced.
        removeAbandonedTemporaries(installationFolder());
    }
}

ChainLock::~ChainLock() {
    if (ownDescriptor_ < 0)
        return;
    ::close(ownDescriptor_);
    ::unsetenv(chainLockVariable);
}

std::string whyNotHeld(ChainLock::State state) {
    const std::string installation = base::fromUtf8(installationFolder());
    if (state == ChainLock::State::NoWorkDirectory)
        return base::concat("In ", installation, " ist Tessora nicht eingerichtet.\n\"rzman --init\" richtet es ein.");
    return base::concat("In ", installation, " läuft bereits ein Tessora-Programm.\n"_cp,
                        "Bitte beenden Sie es zuerst: beide würden dieselben Arbeitsdateien benutzen."_cp);
}

}

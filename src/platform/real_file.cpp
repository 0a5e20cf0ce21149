#include "platform/real_file.h"

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/holder.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t readWriteForAll = 0666;
constexpr mode_t permissionBits = 0777;

WriteFault* livingFault = nullptr;

constexpr std::string_view temporaryPrefix = ".new-";
/// Deep enough for every folder that the programs write: drive, TESSORA, project, data directory.
constexpr int deepestTemporary = 6;

/// The random part of temporary names, which never repeats within a process. The system's seed is taken once for
/// each process, and afresh in a copy of one, which would repeat the sequence.
std::uint32_t randomPart() {
    static pid_t seededIn = 0;
    static std::minstd_rand generator;
    if (seededIn != ::getpid()) {
        seededIn = ::getpid();
        generator.seed(std::random_device()());
    }
    return static_cast<std::uint32_t>(generator());
}

/// Names its writer, so that a later start can tell an abandoned one. Process numbers repeat between the machines
/// that share a drive, hence the random part.
std::string temporaryName() {
    return base::concat(temporaryPrefix, encode(thisHolder()), '-', std::to_string(randomPart()));
}

bool isAbandonedTemporary(std::string_view name) {
    if (!name.starts_with(temporaryPrefix))
        return false;
    name.remove_prefix(temporaryPrefix.size());
    const std::optional<Holder> writer = decodeHolder(name.substr(0, name.rfind('-')));
    return writer && isThisInstallation(*writer) && hasEnded(*writer);
}

/// Makes a system call, unless a `WriteFault` takes its place.
template <typename Call>
auto unlessFault(Call call) -> decltype(call()) {
    if (!WriteFault::strikes())
        return call();
    errno = ENOSPC;
    return -1;
}

std::error_code writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = unlessFault([&] { return ::write(file.number(), bytes.data(), bytes.size()); });
        if (written < 0 && errno != EINTR)
            return lastError();
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

/// Colleagues who could write the old file must be able to write the new one. Some file systems keep no
/// permissions, so a failure is none of the replacement. False when there is no old file.
bool copyPermissions(int folder, const std::string& old, const Descriptor& file) {
    struct stat status {};
    if (::fstatat(folder, old.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return false;
    [[maybe_unused]] const int groupKept = ::fchown(file.number(), static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(file.number(), status.st_mode & permissionBits);
    return true;
}

/// Puts the temporary file in the old one's place. A work file is swapped with the old one, which then goes with
/// the temporary name; where the file system cannot swap, or the old one has gone meanwhile, it is renamed over the
/// old one as every other file is.
int putInPlace(int folder, const std::string& temporary, const std::string& target, bool swapsOld) {
    if (!swapsOld)
        return ::renameat(folder, temporary.c_str(), folder, target.c_str());
    if (::renameat2(folder, temporary.c_str(), folder, target.c_str(), RENAME_EXCHANGE) != 0)
        return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP || errno == ENOENT
                   ? ::renameat(folder, temporary.c_str(), folder, target.c_str())
                   : -1;
    // A kill before this leaves an abandoned temporary file, which a later chain removes.
    ::unlinkat(folder, temporary.c_str(), 0);
    return 0;
}

std::error_code writeAndRename(int folder, const std::string& temporary, const std::string& target,
                               const FileWriter& write, Durability durability) {
    Descriptor file(unlessFault([&] {
        return ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        readWriteForAll);
    }));
    if (!file.isOpen())
        return lastError();
    const bool hasOld = copyPermissions(folder, target, file);
    if (const std::error_code error = write([&file](std::string_view bytes) { return writeAll(file, bytes); }))
        return error;
    if (durability == Durability::Flushed && unlessFault([&] { return ::fsync(file.number()); }) != 0)
        return lastError();
    if (unlessFault([&] { return ::close(file.release()); }) != 0)
        return lastError();
    const bool swapsOld = hasOld && durability == Durability::Work;
    if (unlessFault([&] { return putInPlace(folder, temporary, target, swapsOld); }) != 0)
        return lastError();
    return {};
}

/// What nobody has the permission to write is protected from the administrator too.
std::error_code writeProtection(int folder, const char* name) {
    struct stat status {};
    if (::faccessat(folder, name, W_OK, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return lastError();
    const bool writable = status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH);
    return writable ? std::error_code() : std::make_error_code(std::errc::permission_denied);
}

/// A FIFO or a device would keep the program waiting for ever, and a link leads out of the installation. `size` is
/// the file's size when it is a regular one.
std::error_code checkRegularFile(const Descriptor& file, off_t& size) {
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0)
        return lastError();
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode))
        return std::make_error_code(std::errc::no_such_device_or_address);
    size = status.st_size;
    return {};
}

/// The folder of a real path, open for the calls within it, and the file's name in it.
std::pair<Descriptor, std::string> folderAndName(const std::string& path) {
    const fs::path full(path);
    const fs::path folder = full.has_parent_path() ? full.parent_path() : fs::path(".");
    return {Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), full.filename().native()};
}

/// Reads straight into `bytes`, made as large as the file is found, rather than through a buffer that would be
/// copied as often as the text grows. A file that grows meanwhile is read to its end all the same.
std::error_code readAll(int folder, const std::string& name, std::string& bytes) {
    const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    off_t size = 0;
    if (const std::error_code error = checkRegularFile(file, size))
        return error;
    constexpr std::size_t leastRoom = 4096;
    std::size_t length = 0;
    bytes.resize(static_cast<std::size_t>(size) + leastRoom);
    while (const ssize_t count = ::read(file.number(), bytes.data() + length, bytes.size() - length)) {
        if (count < 0 && errno != EINTR)
            return lastError();
        length += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        if (length == bytes.size())
            bytes.resize(2 * bytes.size());
    }
    bytes.resize(length);
    return {};
}

}

std::optional<std::string> readFileIn(int folder, const std::string& name, std::error_code* error) {
    std::string bytes;
    const std::error_code result = readAll(folder, name, bytes);
    if (error)
        *error = result;
    return result ? std::nullopt : std::optional(std::move(bytes));
}

std::optional<std::string> readRealFile(const std::string& path, std::error_code* error) {
    return readFileIn(AT_FDCWD, path, error);
}

std::error_code writeObstacleIn(int folder, const std::string& name) {
    if (const std::error_code error = writeProtection(folder, "."))
        return error;
    const std::error_code error = writeProtection(folder, name.c_str());
    return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
}

std::error_code realWriteObstacle(const std::string& path) {
    const auto [folder, name] = folderAndName(path);
    return folder.isOpen() ? writeObstacleIn(folder.number(), name) : lastError();
}

namespace {

std::error_code replaceWrittenIn(int folder, const std::string& name, const FileWriter& write, Durability durability) {
    // Renaming would pass over a write protection of the file itself.
    std::error_code error = writeObstacleIn(folder, name);
    if (error)
        return error;

    const std::string temporary = temporaryName();
    error = writeAndRename(folder, temporary, name, write, durability);
    if (error)
        ::unlinkat(folder, temporary.c_str(), 0);
    else if (durability == Durability::Flushed)
        ::fsync(folder); // keeps the order of replacements across a power failure, where the file system can
    return error;
}

FileWriter writing(std::string_view bytes) {
    return [bytes](const ByteSink& sink) { return sink(bytes); };
}

}

std::error_code replaceFileIn(int folder, const std::string& name, std::string_view bytes, Durability durability) {
    return replaceWrittenIn(folder, name, writing(bytes), durability);
}

std::error_code replaceRealFile(const std::string& path, std::string_view bytes, Durability durability) {
    return replaceRealFile(path, writing(bytes), durability);
}

std::error_code replaceRealFile(const std::string& path, const FileWriter& write, Durability durability) {
    const auto [folder, name] = folderAndName(path);
    return folder.isOpen() ? replaceWrittenIn(folder.number(), name, write, durability) : lastError();
}

namespace {

/// A folder's entry, with its type where the file system tells it while listing (`DT_UNKNOWN` where not).
struct ListedEntry {
    std::string name;
    unsigned char type;
};

/// The names in the folder but "." and "..", in no order; none when it cannot be read.
std::vector<ListedEntry> listedEntries(int folder) {
    std::vector<ListedEntry> entries;
    // The stream takes the descriptor that it reads, so it reads one of its own.
    Descriptor copy(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!copy.isOpen())
        return entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> stream{::fdopendir(copy.number()), ::closedir};
    if (!stream)
        return entries;
    [[maybe_unused]] const int owned = copy.release();
    while (const dirent* entry = ::readdir(stream.get())) {
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            entries.push_back({entry->d_name, entry->d_type});
    }
    return entries;
}

/// `DT_REG` for a plain file and `DT_DIR` for a folder, as the entry is itself, not where a link of it leads.
unsigned char typeOf(int folder, const ListedEntry& entry) {
    if (entry.type != DT_UNKNOWN)
        return entry.type;
    struct stat status {};
    if (::fstatat(folder, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    return S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_UNKNOWN;
}

/// From the folder and those below it, each opened without following a link.
void removeAbandonedIn(int folder, int depth) {
    for (const ListedEntry& entry : listedEntries(folder)) {
        const unsigned char type = typeOf(folder, entry);
        if (type == DT_REG && isAbandonedTemporary(entry.name)) {
            ::unlinkat(folder, entry.name.c_str(), 0);
        } else if (type == DT_DIR && depth < deepestTemporary) {
            const Descriptor below(
                ::openat(folder, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (below.isOpen())
                removeAbandonedIn(below.number(), depth + 1);
        }
    }
}

}

std::vector<std::string> entriesIn(int folder) {
    std::vector<std::string> names;
    for (ListedEntry& entry : listedEntries(folder))
        names.push_back(std::move(entry.name));
    return names;
}

void removeAbandonedTemporaries(const std::string& folder) {
    // The drives' own links are followed, as the programs follow them; those below them are not.
    const Descriptor installation(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!installation.isOpen())
        return;
    for (const std::string& name : entriesIn(installation.number())) {
        const Descriptor drive(::openat(installation.number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (drive.isOpen())
            removeAbandonedIn(drive.number(), 0);
    }
}

WriteFault::WriteFault(int failingCall) : callsToGo_(failingCall) {
    livingFault = this;
}

WriteFault::~WriteFault() {
    livingFault = nullptr;
}

bool WriteFault::strikes() {
    return livingFault && --livingFault->callsToGo_ == 0;
}

std::error_code makeRealFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return error;
}

std::error_code removeRealFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return error;
}

}

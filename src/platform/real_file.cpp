#include "platform/real_file.h"

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/holder.h"

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t readWriteForAll = 0666;
constexpr mode_t permissionBits = 0777;

WriteFault* livingFault = nullptr;

constexpr std::string_view temporaryPrefix = ".new-";
/// Deep enough for every folder that the programs write: drive, TESSORA, project, data directory.
constexpr int deepestTemporary = 6;

/// Names its writer, so that a later start can tell an abandoned one. Process numbers repeat between the machines
/// that share a drive, hence the random part.
std::string temporaryName() {
    return base::concat(temporaryPrefix, encode(thisHolder()), '-', std::to_string(std::random_device()()));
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
/// permissions, so a failure is none of the replacement.
void copyPermissions(const fs::path& old, const Descriptor& file) {
    struct stat status {};
    if (::lstat(old.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    [[maybe_unused]] const int groupKept = ::fchown(file.number(), static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(file.number(), status.st_mode & permissionBits);
}

std::error_code writeAndRename(const fs::path& temporary, const fs::path& target, std::string_view bytes,
                               Durability durability) {
    Descriptor file(unlessFault(
        [&] { return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, readWriteForAll); }));
    if (!file.isOpen())
        return lastError();
    copyPermissions(target, file);
    if (const std::error_code error = writeAll(file, bytes))
        return error;
    if (durability == Durability::Flushed && unlessFault([&] { return ::fsync(file.number()); }) != 0)
        return lastError();
    if (unlessFault([&] { return ::close(file.release()); }) != 0)
        return lastError();
    if (unlessFault([&] { return ::rename(temporary.c_str(), target.c_str()); }) != 0)
        return lastError();
    return {};
}

/// Keeps the order of replacements across a power failure. Not every file system can flush a folder.
void flushFolder(const fs::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen())
        ::fsync(descriptor.number());
}

/// What nobody has the permission to write is protected from the administrator too.
std::error_code writeProtection(const fs::path& path) {
    struct stat status {};
    if (::access(path.c_str(), W_OK) != 0 || ::stat(path.c_str(), &status) != 0)
        return lastError();
    const bool writable = status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH);
    return writable ? std::error_code() : std::make_error_code(std::errc::permission_denied);
}

/// A FIFO or a device would keep the program waiting for ever, and a link leads out of the installation.
std::error_code checkRegularFile(const Descriptor& file) {
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0)
        return lastError();
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode))
        return std::make_error_code(std::errc::no_such_device_or_address);
    return {};
}

std::error_code readAll(const std::string& path, std::string& bytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (const std::error_code error = checkRegularFile(file))
        return error;
    std::array<char, 65536> buffer;
    while (const ssize_t count = ::read(file.number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR)
            return lastError();
        bytes.append(buffer.data(), std::max<ssize_t>(count, 0));
    }
    return {};
}

}

std::optional<std::string> readRealFile(const std::string& path, std::error_code* error) {
    std::string bytes;
    const std::error_code result = readAll(path, bytes);
    if (error)
        *error = result;
    return result ? std::nullopt : std::optional(std::move(bytes));
}

std::error_code realWriteObstacle(const std::string& path) {
    if (const std::error_code error = writeProtection(fs::path(path).parent_path()))
        return error;
    const std::error_code error = writeProtection(path);
    return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
}

std::error_code replaceRealFile(const std::string& path, std::string_view bytes, Durability durability) {
    // The rename replaces the name in its folder; a link there is replaced, never what it points to.
    const fs::path target = fs::absolute(path);
    // Renaming would pass over a write protection of the file itself.
    std::error_code error = realWriteObstacle(target);
    if (error)
        return error;

    const fs::path temporary = target.parent_path() / temporaryName();
    error = writeAndRename(temporary, target, bytes, durability);
    if (error)
        ::unlink(temporary.c_str());
    else if (durability == Durability::Flushed)
        flushFolder(target.parent_path());
    return error;
}

void removeAbandonedTemporaries(const std::string& folder) {
    // The drives' own links are followed, as the programs follow them; those below them are not.
    std::error_code error;
    for (auto top = fs::directory_iterator(folder, error); !error && top != fs::directory_iterator();
         top.increment(error)) {
        std::error_code below;
        auto entry =
            fs::recursive_directory_iterator(top->path(), fs::directory_options::skip_permission_denied, below);
        for (; !below && entry != fs::recursive_directory_iterator(); entry.increment(below)) {
            if (entry.depth() >= deepestTemporary)
                entry.disable_recursion_pending();
            std::error_code ignored;
            if (isAbandonedTemporary(entry->path().filename().native()) && entry->is_regular_file(ignored))
                ::unlink(entry->path().c_str());
        }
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

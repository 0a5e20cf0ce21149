#include "platform/drives.h"

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/installation.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view separators = "\\/";

const std::error_code invalidPath = std::make_error_code(std::errc::invalid_argument);
const std::error_code linkedPath = std::make_error_code(std::errc::too_many_symbolic_link_levels);

bool isAllowedInName(char character) {
    return static_cast<unsigned char>(character) >= ' ' &&
           std::string_view("<>:\"|*?").find(character) == std::string_view::npos;
}

bool hasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

/// The path with its drive and every directory from the drive's root.
std::string absolute(std::string_view path) {
    const std::string_view currentDrive = currentDirectory.substr(0, 2);
    const std::string_view drive = hasDrive(path) ? path.substr(0, 2) : currentDrive;
    const std::string_view rest = hasDrive(path) ? path.substr(2) : path;
    if (rest.find_first_of(separators) != 0 && base::equalIgnoringCase(drive, currentDrive))
        return base::concat(currentDirectory, rest);
    return base::concat(drive, '\\', rest);
}

/// The names from the drive's root down, without "." and "..". None when they would lead above the root.
std::optional<std::vector<std::string_view>> namesOf(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(separators));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (!std::ranges::all_of(name, isAllowedInName) || (name == ".." && names.empty()))
            return std::nullopt;
        if (name == "..")
            names.pop_back();
        else if (!name.empty() && name != ".")
            names.push_back(name);
    }
    return names;
}

std::optional<struct stat> entryStatus(int folder, const std::string& name, int flags = AT_SYMLINK_NOFOLLOW) {
    struct stat status {};
    return folder >= 0 && ::fstatat(folder, name.c_str(), &status, flags) == 0 ? std::optional(status) : std::nullopt;
}

bool isLink(int folder, const std::string& name) {
    const auto status = entryStatus(folder, name);
    return status && S_ISLNK(status->st_mode);
}

/// The folder's entry of this name in whatever case; the name as given when there is none.
std::string entryNamed(int folder, std::string_view name) {
    std::string exact = base::toUtf8(name);
    if (folder < 0 || entryStatus(folder, exact))
        return exact;
    std::vector<std::string> spellings = entriesIn(folder);
    std::erase_if(spellings,
                  [name](const auto& entry) { return !base::equalIgnoringCase(base::fromUtf8(entry), name); });
    return spellings.empty() ? exact : std::ranges::min(spellings);
}

/// Where a path leads: the folder that holds its last part, open, so that no link planted above it later can divert
/// what is done there.
struct Place {
    Descriptor folder{-1};
    std::string name; ///< the last part, spelt as it exists
    fs::path path;
    /// Why `folder` is not open. The rest of the path is then spelt as given.
    std::error_code error;
    bool isDrive = true; ///< the drive's own folder, which may be a link
};

enum class Missing { Left, Made };

/// Moves into the folder named last. Only the drive is opened through a link. A folder that the user may pass but
/// not read is still passed, though its names must then be spelt as they are.
void descend(Place& place, Missing missing) {
    if (!place.folder.isOpen())
        return;
    const int follow = place.isDrive ? 0 : O_NOFOLLOW;
    const auto open = [&](int mode) {
        return ::openat(place.folder.number(), place.name.c_str(), mode | O_DIRECTORY | O_CLOEXEC | follow);
    };
    if (missing == Missing::Made && !entryStatus(place.folder.number(), place.name, 0))
        ::mkdirat(place.folder.number(), place.name.c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    Descriptor next(open(O_RDONLY));
    if (!next.isOpen() && errno == EACCES)
        next = Descriptor(open(O_PATH));
    if (!next.isOpen())
        place.error = !place.isDrive && isLink(place.folder.number(), place.name) ? linkedPath : lastError();
    place.folder = std::move(next);
    place.isDrive = false;
}

/// None for a path that leaves its drive, holds a character that no name may have, or passes a link below the
/// drive's own folder; `error` then says which.
std::optional<Place> placeOf(std::string_view path, std::error_code& error, Missing missing = Missing::Left) {
    const std::string full = absolute(base::trimRight(path));
    const char drive = base::toUpper(full.front());
    const auto names = namesOf(std::string_view(full).substr(2));
    error = invalidPath;
    if (drive < 'A' || drive > 'Z' || !names)
        return std::nullopt;

    std::error_code ignored;
    if (missing == Missing::Made)
        fs::create_directories(installationFolder(), ignored);
    Place place{.folder = Descriptor(::open(installationFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
                .path = installationFolder()};
    if (!place.folder.isOpen())
        place.error = lastError();
    place.name = entryNamed(place.folder.number(), std::string(1, drive));
    place.path /= place.name;
    for (const std::string_view name : *names) {
        descend(place, missing);
        place.name = entryNamed(place.folder.number(), name);
        place.path /= place.name;
        if (place.error == linkedPath || isLink(place.folder.number(), place.name)) {
            error = linkedPath;
            return std::nullopt;
        }
    }
    error = {};
    return place;
}

std::optional<struct stat> statusOf(std::string_view path) {
    std::error_code ignored;
    const std::optional<Place> place = placeOf(path, ignored);
    return place ? entryStatus(place->folder.number(), place->name, place->isDrive ? 0 : AT_SYMLINK_NOFOLLOW)
                 : std::nullopt;
}

bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return matches(pattern.substr(1), name) || (!name.empty() && matches(pattern, name.substr(1)));
    return !name.empty() && (pattern.front() == '?' || base::toUpper(pattern.front()) == base::toUpper(name.front())) &&
           matches(pattern.substr(1), name.substr(1));
}

/// Links are found only to be removed: unlinking one removes the link alone.
enum class Links { Skipped, Found };

struct Matches {
    Descriptor folder{-1};
    std::vector<std::string> names; ///< sorted
};

Matches matchingFiles(std::string_view pattern, Links links = Links::Skipped) {
    const std::string_view directory = directoryOf(pattern);
    const std::string_view namePattern = base::trimRight(pattern.substr(directory.size()));
    std::error_code ignored;
    std::optional<Place> place = placeOf(directory, ignored);
    if (!place)
        return {};
    descend(*place, Missing::Left);

    Matches found{.folder = std::move(place->folder)};
    for (std::string& entry : entriesIn(found.folder.number())) {
        // Lock files and unfinished replacements begin with a point; they are this layer's own.
        if (entry.starts_with('.') || !matches(namePattern, base::fromUtf8(entry)))
            continue;
        const auto status = entryStatus(found.folder.number(), entry);
        if (status && (S_ISREG(status->st_mode) || (links == Links::Found && S_ISLNK(status->st_mode))))
            found.names.push_back(std::move(entry));
    }
    std::ranges::sort(found.names);
    return found;
}

}

std::optional<std::string> realPath(std::string_view path, std::error_code* error) {
    std::error_code pathError;
    const std::optional<Place> place = placeOf(path, pathError);
    if (error)
        *error = pathError;
    return place ? std::optional(place->path.native()) : std::nullopt;
}

std::string presentDrives() {
    std::string drives;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        if (directoryExists(base::concat(drive, ":\\")))
            drives += drive;
    }
    return drives;
}

bool fileExists(std::string_view path) {
    return fileSize(path).has_value();
}

bool directoryExists(std::string_view path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::optional<std::int64_t> fileSize(std::string_view path) {
    const auto status = statusOf(path);
    return status && S_ISREG(status->st_mode) ? std::optional(status->st_size) : std::nullopt;
}

std::optional<Timestamp> modificationTime(std::string_view path) {
    const auto status = statusOf(path);
    return status ? std::optional(status->st_mtime) : std::nullopt;
}

std::optional<std::chrono::nanoseconds> changedAt(std::string_view path) {
    const auto status = statusOf(path);
    if (!status)
        return std::nullopt;
    return std::chrono::seconds(status->st_mtim.tv_sec) + std::chrono::nanoseconds(status->st_mtim.tv_nsec);
}

std::error_code writeObstacle(std::string_view path) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error);
    if (!place)
        return error;
    return place->folder.isOpen() ? writeObstacleIn(place->folder.number(), place->name) : place->error;
}

std::optional<std::string> readFile(std::string_view path, std::error_code* error) {
    std::error_code pathError;
    const std::optional<Place> place = placeOf(path, pathError);
    if (place && place->folder.isOpen())
        return readFileIn(place->folder.number(), place->name, error);
    if (error)
        *error = place ? place->error : pathError;
    return std::nullopt;
}

std::error_code replaceFile(std::string_view path, std::string_view bytes, Durability durability) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error);
    if (!place)
        return error;
    return place->folder.isOpen() ? replaceFileIn(place->folder.number(), place->name, bytes, durability)
                                  : place->error;
}

int openFile(std::string_view path, int flags, unsigned mode) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error);
    if (place && place->folder.isOpen())
        return ::openat(place->folder.number(), place->name.c_str(), flags | O_NOFOLLOW, mode);
    errno = place ? place->error.value() : error.value();
    return -1;
}

std::error_code makeDirectory(std::string_view path) {
    std::error_code error;
    std::optional<Place> place = placeOf(path, error, Missing::Made);
    if (place) {
        descend(*place, Missing::Made);
        error = place->error;
    }
    return error;
}

std::vector<std::string> findFiles(std::string_view pattern) {
    std::vector<std::string> names;
    for (const std::string& name : matchingFiles(pattern).names)
        names.push_back(base::fromUtf8(name));
    return names;
}

std::error_code removeFiles(std::string_view pattern) {
    std::error_code firstError;
    const Matches matches = matchingFiles(pattern, Links::Found);
    for (const std::string& name : matches.names) {
        if (::unlinkat(matches.folder.number(), name.c_str(), 0) != 0 && !firstError)
            firstError = lastError();
    }
    return firstError;
}

namespace {

/// Removes the entry of `folder` and, for a folder, all below it first. A link is removed itself, never followed.
std::error_code removeEntry(int folder, const std::string& name) {
    const std::optional<struct stat> status = entryStatus(folder, name);
    if (!status)
        return lastError();
    if (!S_ISDIR(status->st_mode))
        return ::unlinkat(folder, name.c_str(), 0) == 0 ? std::error_code() : lastError();
    const Descriptor inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!inner.isOpen())
        return lastError();
    std::error_code firstError;
    for (const std::string& entry : entriesIn(inner.number())) {
        const std::error_code error = removeEntry(inner.number(), entry);
        if (error && !firstError)
            firstError = error;
    }
    if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && !firstError)
        firstError = lastError();
    return firstError;
}

}

std::error_code removeTree(std::string_view path) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error);
    if (!place)
        return error;
    if (!place->folder.isOpen())
        return place->error;
    // The drive's own folder is never removed, nor what its link points to.
    if (place->isDrive)
        return invalidPath;
    return removeEntry(place->folder.number(), place->name);
}

std::string_view directoryOf(std::string_view path) {
    return path.substr(0, path.find_last_of("\\/:") + 1);
}

}

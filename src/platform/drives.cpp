#include "platform/drives.h"

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/held_folders.h"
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

/// An entry of a folder and what it is, as found without following a link; no status when there is none.
struct Entry {
    std::string name;
    std::optional<struct stat> status;
};

/// The folder's entry of this name in whatever case; the name as given when there is none.
Entry entryNamed(int folder, std::string_view name) {
    std::string exact = base::toUtf8(name);
    if (folder < 0)
        return {std::move(exact), std::nullopt};
    if (auto status = entryStatus(folder, exact))
        return {std::move(exact), status};
    std::vector<std::string> spellings = entriesIn(folder);
    std::erase_if(spellings,
                  [name](const auto& entry) { return !base::equalIgnoringCase(base::fromUtf8(entry), name); });
    if (spellings.empty())
        return {std::move(exact), std::nullopt};
    std::string spelling = std::ranges::min(spellings);
    auto status = entryStatus(folder, spelling);
    return {std::move(spelling), status};
}

int numberOf(const OpenFolder& folder) {
    return folder ? folder->number() : -1;
}

/// Where a path leads: the folder that holds its last part, open, so that no link planted above it later can divert
/// what is done there.
struct Place {
    OpenFolder folder;
    std::string name; ///< the last part, spelt as it exists
    /// Of the last part, not following a link; none when it is missing or `folder` is not open.
    std::optional<struct stat> status;
    fs::path path;
    /// Why `folder` is not open. The rest of the path is then spelt as given.
    std::error_code error;
    bool isDrive = true; ///< the drive's own folder, which may be a link

    [[nodiscard]] int number() const { return numberOf(folder); }
    [[nodiscard]] bool isOpen() const { return number() >= 0; }
    [[nodiscard]] bool isLink() const { return status && S_ISLNK(status->st_mode); }
};

enum class Missing { Left, Made };

/// Moves into the folder named last. Only the drive is opened through a link. A folder that the user may pass but
/// not read is still passed, though its names must then be spelt as they are.
void descend(Place& place, Missing missing) {
    if (!place.isOpen())
        return;
    const int follow = place.isDrive ? 0 : O_NOFOLLOW;
    const auto open = [&](int mode) {
        return ::openat(place.number(), place.name.c_str(), mode | O_DIRECTORY | O_CLOEXEC | follow);
    };
    if (missing == Missing::Made && !entryStatus(place.number(), place.name, 0))
        ::mkdirat(place.number(), place.name.c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    Descriptor next(open(O_RDONLY));
    if (!next.isOpen() && errno == EACCES)
        next = Descriptor(open(O_PATH));
    if (!next.isOpen())
        place.error = !place.isDrive && isLink(place.number(), place.name) ? linkedPath : lastError();
    place.folder = next.isOpen() ? std::make_shared<const Descriptor>(std::move(next)) : nullptr;
    place.isDrive = false;
}

/// The keys under which the folders of one path are held: the installation, the drive and the names as given.
class FolderKeys {
public:
    FolderKeys(const std::string& installation, char drive) : key_(base::concat(installation, '\0', drive)) {}

    /// The key of the folder that holds the names before `depth`, the drive's own at 0.
    [[nodiscard]] std::string_view at(std::size_t depth) const {
        return std::string_view(key_).substr(0, ends_.size() > depth ? ends_[depth] : key_.size());
    }
    void add(std::string_view name) {
        ends_.push_back(key_.size());
        key_ += '\\';
        key_ += name;
    }

private:
    std::string key_;
    std::vector<std::size_t> ends_; ///< where the key of each depth ends
};

/// The deepest folder that is held on the way to the last name, and its depth; none when no folder is.
std::optional<std::pair<HeldFolder, std::size_t>> deepestHeld(const FolderKeys& keys, std::size_t nameCount) {
    for (std::size_t depth = nameCount; depth-- > 0;) {
        if (std::optional<HeldFolder> held = heldFolder(keys.at(depth)))
            return std::pair(std::move(*held), depth);
    }
    return std::nullopt;
}

/// The installation's folder, with the drive's entry in it.
Place driveEntry(const std::string& installation, char drive) {
    Descriptor folder(::open(installation.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Place place{.path = installation};
    if (folder.isOpen())
        place.folder = std::make_shared<const Descriptor>(std::move(folder));
    else
        place.error = lastError();
    place.name = entryNamed(place.number(), std::string(1, drive)).name;
    place.path /= place.name;
    return place;
}

/// How far a walk goes: to the last name, or into the folder of that name.
enum class Reach { Entry, Into };

/// Moves into the folder named last, and holds it for the paths after this one.
void descendAndHold(Place& place, Missing missing, const FolderKeys& keys, std::size_t depth) {
    descend(place, missing);
    if (!place.isOpen())
        return;
    const FolderEntry entry{.aboveKey = depth > 0 ? std::string(keys.at(depth - 1)) : std::string(),
                            .name = place.name};
    holdFolder(std::string(keys.at(depth)), entry, {place.folder, place.path});
}

/// None for a path that leaves its drive, holds a character that no name may have, or passes a link below the
/// drive's own folder; `error` then says which.
std::optional<Place> placeOf(std::string_view path, std::error_code& error, Missing missing = Missing::Left,
                             Reach reach = Reach::Entry) {
    const std::string full = absolute(base::trimRight(path));
    const char drive = base::toUpper(full.front());
    const auto names = namesOf(std::string_view(full).substr(2));
    error = invalidPath;
    if (drive < 'A' || drive > 'Z' || !names)
        return std::nullopt;

    const std::string installation = installationFolder();
    std::error_code ignored;
    if (missing == Missing::Made)
        fs::create_directories(installation, ignored);
    FolderKeys keys(installation, drive);
    for (const std::string_view name : *names)
        keys.add(name);
    // At each depth a folder is open: the drive's at 0, and for `Reach::Into` the last one's at the end.
    const std::size_t folderCount = names->size() + (reach == Reach::Into ? 1 : 0);
    const std::optional<std::pair<HeldFolder, std::size_t>> held = deepestHeld(keys, folderCount);
    Place place = held ? Place{.folder = held->first.folder, .path = held->first.path, .isDrive = false}
                       : driveEntry(installation, drive);
    for (std::size_t depth = held ? held->second : 0; depth < folderCount; ++depth) {
        if (!held || depth > held->second)
            descendAndHold(place, missing, keys, depth);
        if (depth == names->size())
            break;
        Entry entry = entryNamed(place.number(), (*names)[depth]);
        place.name = std::move(entry.name);
        place.status = entry.status;
        place.path /= place.name;
        if (place.error == linkedPath || place.isLink()) {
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
    if (!place)
        return std::nullopt;
    return place->isDrive ? entryStatus(place->number(), place->name, 0) : place->status;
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
    OpenFolder folder;
    std::vector<std::string> names; ///< sorted
};

Matches matchingFiles(std::string_view pattern, Links links = Links::Skipped) {
    const std::string_view directory = directoryOf(pattern);
    const std::string_view namePattern = base::trimRight(pattern.substr(directory.size()));
    std::error_code ignored;
    const std::optional<Place> place = placeOf(directory, ignored, Missing::Left, Reach::Into);
    if (!place)
        return {};

    Matches found{.folder = place->folder};
    for (std::string& entry : entriesIn(numberOf(found.folder))) {
        // Lock files and unfinished replacements begin with a point; they are this layer's own.
        if (entry.starts_with('.') || !matches(namePattern, base::fromUtf8(entry)))
            continue;
        const auto status = entryStatus(numberOf(found.folder), entry);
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
    return place->isOpen() ? writeObstacleIn(place->number(), place->name) : place->error;
}

std::optional<std::string> readFile(std::string_view path, std::error_code* error) {
    std::error_code pathError;
    const std::optional<Place> place = placeOf(path, pathError);
    if (place && place->isOpen())
        return readFileIn(place->number(), place->name, error);
    if (error)
        *error = place ? place->error : pathError;
    return std::nullopt;
}

std::error_code replaceFile(std::string_view path, std::string_view bytes, Durability durability) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error);
    if (!place)
        return error;
    return place->isOpen() ? replaceFileIn(place->number(), place->name, bytes, durability) : place->error;
}

int openFile(std::string_view path, int flags, unsigned mode) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error);
    if (place && place->isOpen())
        return ::openat(place->number(), place->name.c_str(), flags | O_NOFOLLOW, mode);
    errno = place ? place->error.value() : error.value();
    return -1;
}

std::error_code makeDirectory(std::string_view path) {
    std::error_code error;
    const std::optional<Place> place = placeOf(path, error, Missing::Made, Reach::Into);
    return place ? place->error : error;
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
        if (::unlinkat(numberOf(matches.folder), name.c_str(), 0) != 0 && !firstError)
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
    if (!place->isOpen())
        return place->error;
    // The drive's own folder is never removed, nor what its link points to.
    if (place->isDrive)
        return invalidPath;
    const std::error_code removal = removeEntry(place->number(), place->name);
    releaseHeldFolders();
    return removal;
}

std::string_view directoryOf(std::string_view path) {
    return path.substr(0, path.find_last_of("\\/:") + 1);
}

}

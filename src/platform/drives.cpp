#include "platform/drives.h"

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/installation.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <memory>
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

/// The real names in a folder, in no order. None for a folder that cannot be read.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    if (const std::unique_ptr<DIR, int (*)(DIR*)> stream{::opendir(folder.c_str()), ::closedir}) {
        while (const dirent* entry = ::readdir(stream.get()))
            names.emplace_back(entry->d_name);
    }
    return names;
}

/// The folder's entry of this name in whatever case; the name as given when there is none.
fs::path entryNamed(const fs::path& folder, std::string_view name) {
    fs::path exact = folder / base::toUtf8(name);
    if (::access(exact.c_str(), F_OK) == 0)
        return exact;
    std::vector<std::string> spellings = entriesOf(folder);
    std::erase_if(spellings,
                  [name](const auto& entry) { return !base::equalIgnoringCase(base::fromUtf8(entry), name); });
    return spellings.empty() ? exact : folder / std::ranges::min(spellings);
}

bool isLink(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<struct stat> statusOf(std::string_view path) {
    const std::optional<std::string> real = realPath(path);
    struct stat status {};
    if (!real || ::stat(real->c_str(), &status) != 0)
        return std::nullopt;
    return status;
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

std::vector<fs::path> matchingFiles(std::string_view pattern, Links links = Links::Skipped) {
    const std::string_view directory = directoryOf(pattern);
    const std::string_view namePattern = base::trimRight(pattern.substr(directory.size()));
    const std::optional<std::string> folder = realPath(directory);
    if (!folder)
        return {};

    std::vector<fs::path> files;
    for (const std::string& entry : entriesOf(*folder)) {
        // Lock files and unfinished replacements begin with a point; they are this layer's own.
        if (entry.starts_with('.') || !matches(namePattern, base::fromUtf8(entry)))
            continue;
        std::error_code ignored;
        const fs::path file = fs::path(*folder) / entry;
        const fs::file_status status = fs::symlink_status(file, ignored);
        if (fs::is_regular_file(status) || (links == Links::Found && fs::is_symlink(status)))
            files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

}

std::optional<std::string> realPath(std::string_view path, std::error_code* error) {
    const std::string full = absolute(base::trimRight(path));
    const char drive = base::toUpper(full.front());
    const auto names = namesOf(std::string_view(full).substr(2));
    if (error)
        *error = invalidPath;
    if (drive < 'A' || drive > 'Z' || !names)
        return std::nullopt;

    // The drive may be a link to a shared folder. Whoever can write there could lead a link below it anywhere.
    fs::path real = entryNamed(installationFolder(), std::string(1, drive));
    for (const std::string_view name : *names) {
        real = entryNamed(real, name);
        if (isLink(real)) {
            if (error)
                *error = linkedPath;
            return std::nullopt;
        }
    }
    if (error)
        *error = {};
    return real;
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

std::error_code writeObstacle(std::string_view path) {
    std::error_code error;
    const std::optional<std::string> real = realPath(path, &error);
    return real ? realWriteObstacle(*real) : error;
}

std::optional<std::string> readFile(std::string_view path, std::error_code* error) {
    std::error_code pathError;
    if (const std::optional<std::string> real = realPath(path, &pathError))
        return readRealFile(*real, error);
    if (error)
        *error = pathError;
    return std::nullopt;
}

std::error_code replaceFile(std::string_view path, std::string_view bytes, Durability durability) {
    std::error_code error;
    const std::optional<std::string> real = realPath(path, &error);
    return real ? replaceRealFile(*real, bytes, durability) : error;
}

std::error_code makeDirectory(std::string_view path) {
    std::error_code error;
    const std::optional<std::string> real = realPath(path, &error);
    if (real)
        fs::create_directories(*real, error);
    return error;
}

std::vector<std::string> findFiles(std::string_view pattern) {
    std::vector<std::string> names;
    for (const fs::path& file : matchingFiles(pattern))
        names.push_back(base::fromUtf8(file.filename().native()));
    return names;
}

std::error_code removeFiles(std::string_view pattern) {
    std::error_code firstError;
    for (const fs::path& file : matchingFiles(pattern, Links::Found)) {
        if (::unlink(file.c_str()) != 0 && !firstError)
            firstError = lastError();
    }
    return firstError;
}

std::string_view directoryOf(std::string_view path) {
    return path.substr(0, path.find_last_of("\\/:") + 1);
}

}

/*
 * Joins a directory of the path table with a file name and opens, replaces, tests or deletes the
 * file at that path. Opening reads the content first and then judges the requested action by
 * whether there was any; path, content and a durability chosen by directory go into the `File`.
 * Failures end in `failOnFile`, on whose not returning the code after it relies, while `storeFile`
 * shows the message for a failed replacement and returns.
 */
#include "files/opener.h"

#include "base/text.h"
#include "family/services/messages.h"
#include "platform/drives.h"

namespace files {

namespace {

// Counts the directory too: behind a path of 20 characters a name may have 50.
constexpr int longestFullName = 70;

/// A name that is too long is refused: cut off, it would be that of another file.
std::string checkedName(Directory directory, std::string_view name) {
    std::string path = fullName(directory, name);
    if (base::length(path) > longestFullName)
        failOnFile(path, std::make_error_code(std::errc::filename_too_long));
    return path;
}

/// None when the file is missing.
std::optional<std::string> contentsOf(const std::string& path) {
    // A missing file is no failure yet, since `New` and `OrCreate` accept it. Any other error has
    // to stop here, or the file could pass for a missing one.
    std::error_code error;
    std::optional<std::string> bytes = platform::readFile(path, &error);
    if (error && error != std::errc::no_such_file_or_directory)
        failOnFile(path, error);
    return bytes;
}

platform::Durability durabilityIn(Directory directory) {
    return directory == Directory::Work ? platform::Durability::Work : platform::Durability::Flushed;
}

}

std::string fullName(Directory directory, std::string_view name) {
    // Nothing is put between the two, so a path in the table must end with its backslash. With
    // `Directory::Current` the name stands alone, which lets a caller pass a complete path as the
    // name.
    return base::concat(Pfadget(directory), base::trimRight(name));
}

File Openan(Directory directory, std::string_view name, Open action) {
    const std::string path = checkedName(directory, name);
    std::optional<std::string> bytes = contentsOf(path);
    if (bytes && action == Open::New)
        failOnFile(path, std::make_error_code(std::errc::file_exists));
    if (!bytes && action == Open::Existing)
        failOnFile(path, std::make_error_code(std::errc::no_such_file_or_directory));
    // Just a missing file is tested for an obstacle to writing. One that exists opens even if it
    // may not be written; `openUnlessProtected` asks about that beforehand.
    if (const std::error_code obstacle = bytes ? std::error_code() : platform::writeObstacle(path))
        failOnFile(path, obstacle);
    return {path, std::move(bytes), durabilityIn(directory)};
}

std::optional<File> openIfPresent(Directory directory, std::string_view name) {
    const std::string path = checkedName(directory, name);
    std::optional<std::string> bytes = contentsOf(path);
    if (!bytes)
        return std::nullopt;
    return File(path, std::move(bytes), durabilityIn(directory));
}

std::optional<File> openUnlessProtected(Directory directory, std::string_view name) {
    // These two errors alone count as protection. With any other obstacle `Openan` decides, and it
    // ends the program if it cannot open the file.
    const std::error_code obstacle = platform::writeObstacle(checkedName(directory, name));
    if (obstacle == std::errc::permission_denied || obstacle == std::errc::read_only_file_system)
        return std::nullopt;
    return Openan(directory, name, Open::OrCreate);
}

void writeFile(Directory directory, std::string_view name, std::string_view bytes) {
    const std::string path = checkedName(directory, name);
    if (const std::error_code error = platform::replaceFile(path, bytes, durabilityIn(directory)))
        failOnFile(path, error);
}

bool storeFile(Directory directory, std::string_view name, std::string_view bytes) {
    const std::string path = checkedName(directory, name);
    // A failed replacement comes back as false, but a full name that is too long still ends the
    // program, in `checkedName`.
    const std::error_code error = platform::replaceFile(path, bytes, durabilityIn(directory));
    if (error)
        family::Error_Message_Openan(path, error);
    return !error;
}

bool exists(Directory directory, std::string_view name) {
    return platform::fileExists(checkedName(directory, name));
}

void remove(Directory directory, std::string_view name) {
    // The limit of 70 characters applies to the pattern as given, not to the names it matches.
    platform::removeFiles(checkedName(directory, name));
}

}

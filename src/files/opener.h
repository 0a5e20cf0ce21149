#pragma once

#include "files/file.h"
#include "files/path_table.h"

namespace files {

enum class Open {
    New,      ///< must not exist
    Existing, ///< must exist
    OrCreate,
};

/// Opens a file in a directory of the path table. Any failure, and a full name of more than 70 characters, shows
/// the file-error message and ends the program.
///
///     TextFile control(Openan(Directory::Project, "steuern", Open::Existing));
///     DirectFile versions(Openan(Directory::Chain, "versv", Open::Existing), 15);
///     File model = Openan(Directory::Work, "ARB1", Open::OrCreate);   model.edit() = bytes;   model.close();
[[nodiscard]] File Openan(Directory directory, std::string_view name, Open action);

/// `Open::Existing` for a file that the caller can do without: none when it is missing.
[[nodiscard]] std::optional<File> openIfPresent(Directory directory, std::string_view name);

/// `Open::OrCreate` for LPOSN: none when the file may not be written.
[[nodiscard]] std::optional<File> openUnlessProtected(Directory directory, std::string_view name);

/// Closes a file; a failure ends the program. It serves for `Closen` too.
inline void Closan(File& file) {
    file.close();
}

/// Opens, replaces and closes in one step.
void writeFile(Directory directory, std::string_view name, std::string_view bytes);

/// `writeFile` for a step that goes on after a failure, as a save does: false, after the file-error message, when the
/// old file stays.
[[nodiscard]] bool storeFile(Directory directory, std::string_view name, std::string_view bytes);

[[nodiscard]] bool exists(Directory directory, std::string_view name);

/// Deletes the file if it can. The name may hold `*` and `?`.
void remove(Directory directory, std::string_view name);

/// The directory's path followed by the name without its trailing blanks.
[[nodiscard]] std::string fullName(Directory directory, std::string_view name);

}

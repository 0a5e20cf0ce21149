#pragma once

// The files that an installation and a project begin with. Nothing here needs a screen or shows a message.

#include <optional>
#include <string_view>
#include <system_error>

namespace project {

/// Creates those of the work directory's files that are missing, with project 1 on drive C as the current project,
/// and renews the program register. The program's data must have been installed.
[[nodiscard]] std::error_code createWorkFiles();

/// Whether a project can have this name: 1 to 37 characters, none of which has a meaning in a path.
bool isProjectName(std::string_view name);

/// The lowest number that no project on the drive has; none when all are in use.
std::optional<int> freeProjectNumber(char drive);

/// Creates an empty project and enters it into the drive's catalogue. `invalid_argument` for a bad name or number;
/// `file_exists`, and nothing is changed, when the drive has a project of that number or name.
[[nodiscard]] std::error_code createProject(char drive, int number, std::string_view name);

/// Every project number of the drive is in use. A full disk is `no_space_on_device`.
inline const std::error_code noProjectNumberFree = std::make_error_code(std::errc::result_out_of_range);

struct CreatedProject {
    int number = 0;
    /// As above, or `noProjectNumberFree`. A project that cannot be written whole leaves nothing behind.
    std::error_code error;
};

/// Likewise, under the lowest number that is free while the catalogue is held: two users who create a project on one
/// drive at the same moment get one each.
[[nodiscard]] CreatedProject createProject(char drive, std::string_view name);

}

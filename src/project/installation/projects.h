#pragma once

// The projects on the drives, and which of them is the current one. Nothing here needs a screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace project {

inline constexpr int longestProjectName = 37;
/// The path file's record that holds the current project's data directory.
inline constexpr int projectPathRecord = 6;
inline constexpr int pathRecordLength = 52;
/// Its first line is the current project's data directory, for those who do not read the path file.
inline constexpr std::string_view currentProjectFile = "nampr.txt";

struct Project {
    char drive = 'C';
    int number = 0;
    std::string name;

    /// `C:\TESSORA\W1\D1\`
    std::string dataDirectory() const;
    bool operator==(const Project&) const = default;
};

/// The current project as the path file has it; none when that, or the project's name, cannot be read.
std::optional<Project> projread();

/// The project of a data directory; none when it is no project's, or the name cannot be read.
std::optional<Project> projname(std::string_view dataDirectory);

/// The name of a project; none when it has no name file.
std::optional<std::string> projnamn(char drive, int number);

/// Makes a project the current one for the next program, and for this one as soon as it reloads its path table.
/// False when the files that say so may not be written.
[[nodiscard]] bool projwrite(char drive, int number);

/// Whether the drive can be read.
bool drvready(char drive);

/// The letters of the drives that hold a project.
std::string drivesWithProjects();

/// The projects of a drive that have a name and a plan list, by number.
std::vector<Project> projectsOn(char drive);

/// The file whose first line is the project's name.
std::string projectNameFile(char drive, int number);

}

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace files {

/// An index into the path table. Any number from 1 to 10 is one; these are in use.
enum class Directory {
    Current = 0, ///< the name stands alone
    Chain = 1,
    Project = 2,
    Work = 4,
    Shared = 6,
    Configuration = 8,
};

inline constexpr std::string_view standardPathFile = "RECHNEN";
inline constexpr int highestProjectNumber = 80;

struct PathTable {
    /// Each is empty or ends with a backslash.
    std::array<std::string, 10> paths;
    std::array<std::string, 14> shortEntries;
};

/// Loads the path table. When the project directory holds no plan list, the first project on any drive becomes the
/// current one; without any, the program ends with a message.
void Pfadx(std::string_view pathFile = standardPathFile);

/// `Pfadx` for the projects whose plan file is PLAN.DAT.
void Pfadpd(std::string_view pathFile = standardPathFile);

/// The directory's path; empty for `Directory::Current`.
[[nodiscard]] std::string Pfadget(Directory directory);

/// Sets a path in the table only.
void Pfadset(Directory directory, std::string_view path);

enum class PathUpdate { FileOnly, FileAndTable };

/// Writes a directory's path to the path file.
void Pfadwr(Directory directory, std::string_view path, PathUpdate update,
            std::string_view pathFile = standardPathFile);

/// Writes a record of the path file; the text is cut to 50 characters.
void Pfadrec(int record, std::string_view text, std::string_view pathFile = standardPathFile);

/// Reads a record of the path file: at most 50 characters.
[[nodiscard]] std::string Pfadrd(int record, std::string_view pathFile = standardPathFile);

/// Loads the 14 short entries of the path file.
void Pfadkr(std::string_view pathFile = standardPathFile);

/// Short entry 1 to 14.
[[nodiscard]] std::string Pfadkz(int index);

/// `C:\TESSORA\W12\D1\` for drive C and project 12.
[[nodiscard]] std::string projectDataDirectory(char drive, int project);

/// Makes this data directory the current project: in the path file, in the table and in nampr.txt.
void recordProject(std::string_view dataDirectory, std::string_view pathFile = standardPathFile);

}

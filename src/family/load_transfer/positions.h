#pragma once

// How the load transfer finds and names positions, projects and programs. `directory` is a project's data directory.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace family {

inline constexpr std::string_view bindFileEnding = ".016";
inline constexpr std::string_view reactionFileEnding = ".017";

/// What the plan list says of a position.
struct PositionInfo {
    std::string name;
    std::string programCode;
    std::string stem; ///< The path of its files without their endings: C:\TESSORA\W1\D1\dat0003.
    bool lockedByOther = false;
    bool savedTemporarily = false;

    [[nodiscard]] std::string bindFile() const { return stem + std::string(bindFileEnding); }
    [[nodiscard]] std::string reactionFile() const { return stem + std::string(reactionFileEnding); }
};

/// The positions of a project in the order of their slots; none when the plan list cannot be read.
[[nodiscard]] std::vector<PositionInfo> positionsOf(std::string_view directory);

/// The position of this name.
[[nodiscard]] std::optional<PositionInfo> Get_Position_File(std::string_view directory, std::string_view name);

/// The position to which a file such as C:\TESSORA\W1\D1\dat0003.016 belongs.
[[nodiscard]] std::optional<PositionInfo> Get_Position_Name(std::string_view file);

/// The drive ("C:"), the project's folder ("W1") and the project's name for a path within its data directory.
[[nodiscard]] std::string Get_Volume_Name(std::string_view path);
[[nodiscard]] std::string Get_Gruppe_Name(std::string_view path);
[[nodiscard]] std::string Get_Project_Name(std::string_view path);

struct CalculationProgram {
    std::string_view code;
    std::string_view title;
    std::string_view fileName;
};

/// The program that calculates the positions of a program code.
[[nodiscard]] std::optional<CalculationProgram> Get_Program_Name(std::string_view programCode);

/// Whether this is the file name of one of those programs, in any case.
[[nodiscard]] bool isCalculationProgram(std::string_view fileName);

}

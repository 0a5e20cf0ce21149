#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// All paths here are real ones, in the system's own spelling.

namespace platform {

/// `$TESSORA_HOME`, by default `$XDG_DATA_HOME/tessora`: it holds the drives' folders, ini/ and pdf/.
[[nodiscard]] std::string installationFolder();

/// The folder of the running executable.
[[nodiscard]] std::string programFolder();

/// share/tessora beside the folder of the executables: the files of a new installation.
[[nodiscard]] std::string programDataFolder();

/// share/tessora-examples beside the folder of the executables: the data directory of the example project.
[[nodiscard]] std::string exampleFolder();

/// Copies the program's data into the installation. A file that is already there is replaced only when `renew`
/// says so for its relative path, such as "C/TESSORA/HORZ.MSK".
[[nodiscard]] std::error_code installProgramData(const std::function<bool(std::string_view)>& renew);

}

#pragma once

#include "platform/clock.h"
#include "platform/real_file.h"

#include <chrono>
#include <cstdint>
#include <vector>

// Files by the paths that the programs store and show: `C:\TESSORA\W1\D1\PLANN`, `\tessora\x9r\nampr.txt`, `arb1`,
// `..\drurz.msk`. They are code page 437, case does not matter, and trailing blanks are ignored. Drive X: is the
// folder X of the installation.

namespace platform {

/// What a path without a drive or a leading backslash is relative to.
inline constexpr std::string_view currentDirectory = "C:\\TESSORA\\X9R\\";

/// The real path, spelt like the folders and the file that exist already. None for a path that would leave its
/// drive, holds a character that no name may have, or passes a link below the drive's own folder; `error` then says
/// which.
[[nodiscard]] std::optional<std::string> realPath(std::string_view path, std::error_code* error = nullptr);

/// The letters of the drives that exist, in alphabetical order.
[[nodiscard]] std::string presentDrives();

[[nodiscard]] bool fileExists(std::string_view path);
[[nodiscard]] bool directoryExists(std::string_view path);
[[nodiscard]] std::optional<std::int64_t> fileSize(std::string_view path);
[[nodiscard]] std::optional<Timestamp> modificationTime(std::string_view path);
/// The time of the last change to the nanosecond since 1970, fine enough to order two files written in one second.
[[nodiscard]] std::optional<std::chrono::nanoseconds> changedAt(std::string_view path);

/// Why the file could not be created or replaced; no error when it could.
[[nodiscard]] std::error_code writeObstacle(std::string_view path);

/// None when the file cannot be read; `error` then says why.
[[nodiscard]] std::optional<std::string> readFile(std::string_view path, std::error_code* error = nullptr);

/// Replaces or creates the file whole, or leaves it as it was.
[[nodiscard]] std::error_code replaceFile(std::string_view path, std::string_view bytes,
                                          Durability durability = Durability::Flushed);

/// Opens the file with the flags and the mode of `open`, and never through a link. Negative when it cannot, with
/// `errno` set.
[[nodiscard]] int openFile(std::string_view path, int flags, unsigned mode = 0);

/// Creates the directory and those above it.
[[nodiscard]] std::error_code makeDirectory(std::string_view path);

/// The sorted names of the files that match. The path's last part may hold `*` and `?`.
[[nodiscard]] std::vector<std::string> findFiles(std::string_view pattern);

/// Deletes the files that match, and gives the first error. That none matches is no error.
std::error_code removeFiles(std::string_view pattern);

/// Deletes the file, or the folder with all that it holds, below the drive's own folder. Nothing below it is followed
/// through a link: a link is deleted itself.
std::error_code removeTree(std::string_view path);

/// The path up to and including its last backslash.
[[nodiscard]] std::string_view directoryOf(std::string_view path);

}

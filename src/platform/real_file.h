#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Whole files by their real paths. The programs' own paths go through drives.h.

namespace platform {

enum class Durability {
    Flushed, ///< on the disk when the call returns: positions, the plan list, settings
    Scratch, ///< lists and pictures
    /// The work directory's files, which only the chain that holds it reads and which a chain fetches afresh: the old
    /// file is swapped for the new one, so that the system need not write the new one back at once, as some file
    /// systems do when a file is renamed over another.
    Work,
};

/// None when the file cannot be read; `error` then says why.
[[nodiscard]] std::optional<std::string> readRealFile(const std::string& path, std::error_code* error = nullptr);

/// Why the file could not be created or replaced; no error when it could.
[[nodiscard]] std::error_code realWriteObstacle(const std::string& path);

/// Replaces or creates the file whole, or leaves it as it was.
[[nodiscard]] std::error_code replaceRealFile(const std::string& path, std::string_view bytes,
                                              Durability durability = Durability::Flushed);

/// Takes the bytes of a file piece by piece, in their order, and says why it could not.
using ByteSink = std::function<std::error_code(std::string_view)>;
/// Hands all the bytes of a file to the sink; gives the sink's first error, and then hands it nothing more.
using FileWriter = std::function<std::error_code(const ByteSink&)>;

/// The same for a file that `write` hands over piece by piece, so that a large one is never whole in memory.
[[nodiscard]] std::error_code replaceRealFile(const std::string& path, const FileWriter& write,
                                              Durability durability = Durability::Flushed);

// The same within a folder that is open already: `name` is one entry of it, and a link there is never followed. A
// folder that is renamed or replaced meanwhile cannot lead these elsewhere.

[[nodiscard]] std::optional<std::string> readFileIn(int folder, const std::string& name,
                                                    std::error_code* error = nullptr);
[[nodiscard]] std::error_code writeObstacleIn(int folder, const std::string& name);
/// Renames within the folder, so that a link of the name is replaced, never what it points to.
[[nodiscard]] std::error_code replaceFileIn(int folder, const std::string& name, std::string_view bytes,
                                            Durability durability = Durability::Flushed);

/// The names in the folder but "." and "..", in no order; none when it cannot be read.
[[nodiscard]] std::vector<std::string> entriesIn(int folder);

/// Creates the folder and those above it.
[[nodiscard]] std::error_code makeRealFolder(const std::string& path);

/// That there is no such file is no error.
[[nodiscard]] std::error_code removeRealFile(const std::string& path);

/// Removes the temporary files of replacements that this installation's processes left when they were killed, from
/// every folder below `folder`.
void removeAbandonedTemporaries(const std::string& folder);

/// While it lives, one system call of the file replacements fails as on a full disk. To fail each in turn:
///
///     for (int call = 1;; ++call) { WriteFault fault(call); save(); if (!fault.struck()) break; … }
class WriteFault {
public:
    /// `failingCall` counts from 1 over every create, write, flush, close and rename.
    explicit WriteFault(int failingCall);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

    [[nodiscard]] bool struck() const { return callsToGo_ <= 0; }

    /// Counts one call against the living fault, if there is one; true when that call is to fail.
    static bool strikes();

private:
    int callsToGo_;
};

}

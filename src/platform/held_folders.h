#pragma once

#include "platform/descriptor.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The folders below the installation that this process has walked to, held open by the path as the programs spelt
// it. A later path through one of them starts there instead of at the installation. A folder is taken again only
// while every name on its way below the drive is still that folder's entry and no link, and the drive still leads to
// the same folder: one that has been removed, moved away or swapped for a link since is walked to afresh.

namespace platform {

/// An open folder, shared by the walks that reach it.
using OpenFolder = std::shared_ptr<const Descriptor>;

struct HeldFolder {
    OpenFolder folder;
    std::filesystem::path path; ///< the real path, spelt as the folders existed
};

/// Where a held folder was reached: its entry in the folder held under `aboveKey`, or, for a drive's own folder,
/// its path.
struct FolderEntry {
    std::string aboveKey; ///< empty for a drive's own folder
    std::string name;     ///< the entry's name, spelt as it exists
};

/// Holds `folder` under `key`: the installation, the drive and the names down to it as the programs spelt them.
void holdFolder(std::string key, const FolderEntry& entry, const HeldFolder& folder);

/// The folder held under `key`, if the way to it still leads there.
[[nodiscard]] std::optional<HeldFolder> heldFolder(std::string_view key);

/// Lets go of every folder.
void releaseHeldFolders();

}

#include "platform/held_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_map>

namespace platform {

namespace {

/// Every installation that a process uses keeps its few folders; this bounds the descriptors of a process, such as a
/// test, that uses one installation after another.
constexpr std::size_t mostHeld = 64;

struct Identity {
    dev_t device;
    ino_t inode;

    bool operator==(const Identity&) const = default;
};

struct Held {
    HeldFolder folder;
    FolderEntry entry;
    Identity identity;
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

using HeldMap = std::unordered_map<std::string, Held, KeyHash, std::equal_to<>>;

HeldMap& held() {
    static HeldMap folders;
    return folders;
}

std::optional<Identity> identityOf(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? std::optional(Identity{status.st_dev, status.st_ino}) : std::nullopt;
}

/// A removed folder has no links left, though a new one may come to have its number.
std::optional<Identity> identityOf(const Descriptor& folder) {
    struct stat status {};
    if (::fstat(folder.number(), &status) != 0 || status.st_nlink == 0)
        return std::nullopt;
    return identityOf(status);
}

/// The folder that the entry names now: as the drive's own folder through its link, below it never through one.
std::optional<Identity> identityNow(const Held& folder) {
    struct stat status {};
    if (folder.entry.aboveKey.empty())
        return ::stat(folder.folder.path.c_str(), &status) == 0 ? identityOf(status) : std::nullopt;
    const auto above = held().find(folder.entry.aboveKey);
    if (above == held().end() ||
        ::fstatat(above->second.folder.folder->number(), folder.entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return identityOf(status);
}

/// Whether every folder from the drive down to this one is still where it was found.
bool isInPlace(const Held& folder) {
    for (const Held* step = &folder; step;) {
        if (identityNow(*step) != step->identity)
            return false;
        const auto above = held().find(step->entry.aboveKey);
        step = above == held().end() ? nullptr : &above->second;
    }
    return true;
}

}

void holdFolder(std::string key, const FolderEntry& entry, const HeldFolder& folder) {
    const std::optional<Identity> identity = identityOf(*folder.folder);
    if (!identity)
        return;
    if (held().size() >= mostHeld)
        held().clear();
    held().insert_or_assign(std::move(key), Held{folder, entry, *identity});
}

std::optional<HeldFolder> heldFolder(std::string_view key) {
    const auto found = held().find(key);
    if (found == held().end())
        return std::nullopt;
    if (identityOf(*found->second.folder.folder) != found->second.identity || !isInPlace(found->second)) {
        held().erase(found);
        return std::nullopt;
    }
    return found->second.folder;
}

void releaseHeldFolders() {
    held().clear();
}

}

/*
 * Derives the installation's folder from the environment and the program's folders from the
 * executable's own place, and copies the program's data into the installation. The copy stops at
 * the first error and leaves what it has already copied.
 */
#include "platform/installation.h"

#include "platform/process.h"
#include "platform/real_file.h"

#include <filesystem>

namespace platform {

namespace {

namespace fs = std::filesystem;

fs::path userDataFolder() {
    if (const auto folder = environmentValue("XDG_DATA_HOME"))
        return *folder;
    return fs::path(environmentValue("HOME").value_or(".")) / ".local/share";
}

std::error_code installFile(const fs::path& source, const fs::path& target) {
    std::error_code error;
    const std::optional<std::string> bytes = readRealFile(source, &error);
    if (bytes)
        fs::create_directories(target.parent_path(), error);
    // The program's data can be installed again.
    return error ? error : replaceRealFile(target, *bytes, Durability::Scratch);
}

}

std::string installationFolder() {
    return environmentValue("TESSORA_HOME").value_or(userDataFolder() / "tessora");
}

std::string programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// An executable in /opt/x/bin gives /opt/x/share/tessora.
std::string programDataFolder() {
    return fs::path(programFolder()).parent_path() / "share/tessora";
}

std::string exampleFolder() {
    return programDataFolder() + "-examples";
}

std::error_code installProgramData(const std::function<bool(std::string_view)>& renew) {
    const fs::path source = programDataFolder();
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
            const fs::path relative = entry.path().lexically_relative(source);
            const fs::path target = installationFolder() / relative;
            // Folders are not copied as such, since `installFile` creates the parents of each
            // file; an empty one is therefore left out. `renew` is asked only about files that
            // exist in the installation.
            if (entry.is_directory() || (fs::exists(target) && !renew(relative.native())))
                continue;
            if (const std::error_code error = installFile(entry.path(), target))
                return error;
        }
    } catch (const fs::filesystem_error& failure) {
        return failure.code();
    }
    return {};
}

}

/*
 * Gives each test an installation of its own in a fresh temporary folder and removes it
 * afterwards. The fixture adds a fixed user and clock, file access that reports failures, and
 * helpers that catch the exceptions by which a program or script ends.
 */
#include "support/installation.h"

#include "base/code_page.h"
#include "platform/drives.h"
#include "platform/installation.h"
#include "platform/process_record.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace support {

namespace {

namespace fs = std::filesystem;

/// Whether a folder in memory has room for the tests that run at once. A container often gives it 64 MB only.
bool hasRoomInMemory(const fs::path& folder) {
    constexpr std::uintmax_t enoughBytes = std::uintmax_t{1} << 30;
    // A folder that does not exist sets the error and so counts as having no room.
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return !error && space.available >= enoughBytes;
}

/// A folder in memory spares the tests the wait for the disk at every flush.
std::string temporaryFolder() {
    std::vector<fs::path> parents{fs::temp_directory_path()};
    // Memory goes first in the list, and the ordinary temporary folder remains as the fallback.
    if (const fs::path memory("/dev/shm"); hasRoomInMemory(memory))
        parents.insert(parents.begin(), memory);
    for (const fs::path& parent : parents) {
        std::string name = parent / "tessora-test-XXXXXX";
        // mkdtemp replaces the six X in the string itself, so the name is complete on return. On
        // failure the next parent is tried.
        if (::mkdtemp(name.data()))
            return name;
    }
    throw std::runtime_error("no temporary folder");
}

void check(std::error_code error) {
    if (error)
        throw std::system_error(error);
}

}

Installation::Installation() : folder_(temporaryFolder()) {
    platform::resetProcessRecords();
    ::setenv("TESSORA_HOME", folder_.c_str(), true);
    check(platform::installProgramData([](std::string_view) { return true; }));
    check(platform::makeDirectory(platform::currentDirectory));
}

Installation::~Installation() {
    platform::resetProcessRecords();
    // A test may have write-protected a directory.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_, ignored)) {
        // Setting permissions follows a symbolic link and could change a file outside the folder,
        // so links are passed over.
        if (!entry.is_symlink())
            fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder_, ignored);
}

InstallationTest::InstallationTest() {
    becomeUser("anna");
    host.beQuiet();
    host.setClock({2026, 12, 21, 14, 5, 9});
}

void InstallationTest::writeFile(std::string_view path, std::string_view bytes) {
    // The directory comes first, so a test can write to a path whose folder does not exist yet.
    check(platform::makeDirectory(platform::directoryOf(path)));
    check(platform::replaceFile(path, bytes));
}

std::string InstallationTest::readFile(std::string_view path) {
    const std::optional<std::string> bytes = platform::readFile(path);
    // This records a failure but lets the test go on, with an empty string as the content.
    EXPECT_TRUE(bytes) << "cannot read " << base::toUtf8(path);
    return bytes.value_or("");
}

void InstallationTest::becomeUser(const std::string& name) {
    ::setenv("LOGNAME", name.c_str(), true);
}

platform::ProgramEnd InstallationTest::endOf(const std::function<void()>& code) {
    // The end of the program arrives as an exception. If the code returns normally, the test fails
    // and gets a default value.
    try {
        code();
    } catch (const platform::ProgramEnd& end) {
        return end;
    }
    ADD_FAILURE() << "the program did not end";
    return {};
}

void InstallationTest::runUntilScriptEnds(const std::function<void()>& code) {
    EXPECT_THROW(code(), platform::ScriptEnded);
}

std::string InstallationTest::messageTexts() const {
    std::string texts;
    for (const platform::Message& message : host.messages())
        texts += base::toUtf8(message.text) + '\n';
    return texts;
}

}

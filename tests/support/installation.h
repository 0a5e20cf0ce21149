#pragma once

#include "platform/headless_host.h"
#include "platform/process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace support {

/// A new installation in a temporary folder, with the program's data in it, and all process-wide records afresh.
/// It is the process's installation while it lives, and that of the programs which the process starts.
class Installation {
public:
    Installation();
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    /// The real path.
    [[nodiscard]] const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

/// The fixture of every test that needs files or a screen. The user is "anna", the time 21.12.2026 14:05:09.
class InstallationTest : public testing::Test {
protected:
    InstallationTest();

    /// Writes a file, and the directories above it, by a path such as `C:\TESSORA\W1\D1\PLANN` or `bconf`.
    static void writeFile(std::string_view path, std::string_view bytes);
    /// Fails the test when the file cannot be read.
    static std::string readFile(std::string_view path);
    static void becomeUser(const std::string& name);

    /// Runs code that is to end the program, and tells how it did. Fails the test when it returns.
    static platform::ProgramEnd endOf(const std::function<void()>& code);
    /// Runs code until it waits for more input than the script holds. Fails the test when it returns.
    static void runUntilScriptEnds(const std::function<void()>& code);

    /// The texts of all message boxes so far, one per line, in UTF-8.
    [[nodiscard]] std::string messageTexts() const;

    Installation installation;
    platform::HeadlessHost host;

private:
    platform::HostScope hostScope_{host};
};

}

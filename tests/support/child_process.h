#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

struct ProcessResult {
    /// 128 + n after signal n.
    int status = 0;
    /// The standard output and the standard error, as they came.
    std::string output;
};

/// A real process, found through PATH. It is ended with the object if it still runs.
class ChildProcess {
public:
    /// To change its environment, start it through env: {"env", "DISPLAY=:5", "xdotool", …}.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t id() const { return id_; }
    /// None at the end of the output, or when the process stays silent for four minutes.
    std::optional<std::string> readLine();
    /// Waits for the end and gives the output that has not been read.
    ProcessResult finish();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// The real path of a program in the build folder's bin/.
[[nodiscard]] std::string programPath(const std::string& name);

/// A virtual X display with a German keyboard, 1280 x 900 pixels large.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The command, to be run on this display.
    [[nodiscard]] std::vector<std::string> on(std::vector<std::string> command) const;
    /// Runs xdotool and gives its output. Fails the test when xdotool fails.
    std::string xdotool(std::vector<std::string> arguments) const;
    /// Gives the keyboard to the visible window whose title holds `title`, waiting for it to come. A window of that
    /// title that closes between being found and being focused is passed over. Fails the test when none can be had.
    void focus(const std::string& title) const;

private:
    ChildProcess server_;
    std::string name_;
};

}

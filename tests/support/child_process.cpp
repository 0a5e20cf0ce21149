/*
 * Starts programs as child processes, gathers their output through a pipe and runs X programs on a
 * private display. The constructor forks, readLine() takes the output a line at a time, and
 * finish() drains the rest and collects the exit status. VirtualDisplay keeps its X server as such
 * a child, and on() prefixes a command so that it reaches that server.
 */
#include "support/child_process.h"

#include "platform/installation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace support {

namespace {

// Counted anew for each byte, and longer than the 90 seconds given to xdotool, so that timeout
// strikes first.
constexpr int patienceMilliseconds = 240'000;
constexpr int statusAfterSignal = 128;
constexpr int statusOfMissingProgram = 127;

}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // The copies that dup2() makes do not carry O_CLOEXEC, so the program keeps its output while
    // both original ends close at exec.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0 || (id_ = ::fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        // A test that crashes leaves no process behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::execvp(arguments.front(), arguments.data());
        ::_exit(statusOfMissingProgram);
    }
    ::close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    // After finish() the id is 0, and kill() with 0 would signal the test's own process group.
    if (id_ > 0) {
        ::kill(id_, SIGTERM);
        ::waitpid(id_, nullptr, 0);
    }
    ::close(output_);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (char character = 0; true; line += character) {
        pollfd waiting{output_, POLLIN};
        if (::poll(&waiting, 1, patienceMilliseconds) != 1) {
            ADD_FAILURE() << "the process does not answer";
            ::kill(id_, SIGTERM);
            return std::nullopt;
        }
        // A hang-up also wakes poll(), so the end shows here: a last line without a newline is
        // still given, the next call gives none.
        if (::read(output_, &character, 1) != 1)
            return line.empty() ? std::nullopt : std::optional(line);
        if (character == '\n')
            return line;
    }
}

ProcessResult ChildProcess::finish() {
    ProcessResult result;
    while (const std::optional<std::string> line = readLine())
        result.output += *line + '\n';
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    // SIGTERM, number 15, gives 143.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : statusAfterSignal + WTERMSIG(status);
    return result;
}

std::string programPath(const std::string& name) {
    return platform::programFolder() + "/../bin/" + name;
}

// exec puts Xvfb in the shell's place, so the destructor's signal reaches it. The number it prints
// shows that it accepts clients.
VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x900x24 -nolisten tcp -noreset 2>/dev/null"}) {
    const std::optional<std::string> number = server_.readLine();
    if (!number)
        throw std::runtime_error("Xvfb does not start");
    name_ = ':' + *number;
    // The server gives xdotool's keyboard a map of its own at the first key.
    xdotool({"key", "Shift_L"});
    EXPECT_EQ(ChildProcess(on({"setxkbmap", "de"})).finish().status, 0);
}

std::vector<std::string> VirtualDisplay::on(std::vector<std::string> command) const {
    command.insert(command.begin(),
                   {"env", "-u", "WAYLAND_DISPLAY", "-u", "TESSORA_HEADLESS", "-u", "QT_SCALE_FACTOR",
                    "DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8", "QT_LOGGING_RULES=*.warning=false",
                    // Qt and the libraries below it keep some memory until the process ends.
                    "ASAN_OPTIONS=detect_leaks=0"});
    return command;
}

namespace {

ProcessResult runXdotool(const VirtualDisplay& display, std::vector<std::string> arguments) {
    // It would wait for ever for a window that does not come.
    arguments.insert(arguments.begin(), {"timeout", "90", "xdotool"});
    return ChildProcess(display.on(arguments)).finish();
}

}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    const ProcessResult result = runXdotool(*this, std::move(arguments));
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}

void VirtualDisplay::focus(const std::string& title) const {
    constexpr int attempts = 10;
    ProcessResult result;
    // A failed search is tried again without failing the test, hence runXdotool() here. A window
    // that does not come costs 90 seconds an attempt, about 15 minutes in all.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        result = runXdotool(*this, {"search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
        if (result.status == 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ADD_FAILURE() << "no window " << title << " takes the keyboard: " << result.output;
}

}

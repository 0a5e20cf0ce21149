#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One of the programs that are installed beside the running one.
struct ProgramCall {
    /// In any case, with or without ".EXE".
    std::string name;
    /// In code page 437.
    std::vector<std::string> arguments;

    bool operator==(const ProgramCall&) const = default;
};

/// Thrown to unwind to `main`, so that locks and files are released by their owners. It is no `std::exception`:
/// nothing but `main` and a test should catch it.
struct ProgramEnd {
    int status = 0;
    /// The program that replaces this process.
    std::optional<ProgramCall> next;
};

inline constexpr int failureStatus = 1;

[[noreturn]] void endProgram(int status = 0);
[[noreturn]] void chainTo(ProgramCall next);

/// The real path of the program; none for a name that is not plain or not installed.
[[nodiscard]] std::optional<std::string> installedProgram(std::string_view name);

/// Tells the user that the program is missing or does not run.
[[nodiscard]] std::string cannotStart(const ProgramCall& call);

/// Replaces this process. Returns only when that is not possible.
void replaceProcess(const ProgramCall& call);

/// All that an installed program's `main` does for a call, done by another program's image: its exit status where it
/// does not replace the process.
using HostedProgram = std::function<int(const ProgramCall&)>;

/// Lets this image do the work of the installed program of that name itself, where it would start it. Only a process
/// that runs no threads, as one without a window, may.
void hostProgram(std::string_view name, HostedProgram work);

/// The work of the program that this image does itself; none where it starts the program's own image.
[[nodiscard]] const HostedProgram* hostedProgram(std::string_view name);

/// Starts a program and waits for the end of its chain. Gives the exit status (128 + n after signal n); none when
/// it cannot be started. `whileWaiting`, where given, is called about ten times a second until then. A hosted
/// program runs in a copy of this process, which is the chain's.
[[nodiscard]] std::optional<int> runAndWait(const ProgramCall& call, const std::function<void()>& whileWaiting = {});

/// Starts a program of the desktop, found through PATH, on its own. False when there is none of that name.
bool startDesktopProgram(std::string_view name);

/// The login name.
[[nodiscard]] std::string userName();

/// The variable's value; none when it is unset or empty.
[[nodiscard]] std::optional<std::string> environmentValue(const char* name);

}

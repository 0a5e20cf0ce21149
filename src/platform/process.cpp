/*
 * Starts other programs of the installation by replacing this process, by spawning a child or by
 * forking a copy that runs a registered function. Names are first brought to one spelling, so that
 * look-ups of installed and of hosted programs agree. A program that ends or hands over to the
 * next throws `ProgramEnd`, which carries the status or the call up to whoever catches it.
 * Buffered output is flushed before a fork, a replacement or a waited-for spawn.
 */
#include "platform/process.h"

#include "base/text.h"
#include "platform/installation.h"
#include "platform/locks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// Added to a signal's number, as shells do: a child ended by signal 9 gives 137.
constexpr int statusAfterSignal = 128;

/// The argument vector of `execv` and `posix_spawn`.
class ArgumentVector {
public:
    ArgumentVector(const std::string& program, const std::vector<std::string>& arguments) : texts_{program} {
        for (const std::string& argument : arguments)
            texts_.push_back(base::toUtf8(argument));
        // Pointers are taken only when `texts_` is complete, since a growing vector moves its
        // strings and would leave earlier pointers dangling.
        for (std::string& text : texts_)
            pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
    }
    // The pointers of a copy would still lead into the texts of the first object.
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    [[nodiscard]] char* const* data() const { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

// Without slashes and points, a name cannot lead out of the program folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char character) {
        return base::isDigit(character) || (character >= 'a' && character <= 'z') || character == '_';
    });
}

/// The name as installed: in small letters, without ".exe".
std::string installedName(std::string_view name) {
    constexpr std::string_view extension = ".exe";
    std::string plain = base::toLower(base::trim(name));
    if (plain.ends_with(extension))
        plain.resize(plain.size() - extension.size());
    return plain;
}

std::map<std::string, HostedProgram, std::less<>>& hostedPrograms() {
    static std::map<std::string, HostedProgram, std::less<>> programs;
    return programs;
}

/// The chain's own process, a copy of this one, which does the hosted program's work and ends with it.
std::optional<pid_t> startCopy(const HostedProgram& work, const ProgramCall& call) {
    // Text still buffered at the fork would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child > 0 ? std::optional(child) : std::nullopt;
    int status = failureStatus;
    try {
        status = work(call);
    } catch (...) {
        // Never back into the caller's code, which is this copy's no more: it ends as the program's own image would.
        std::terminate();
    }
    // `_exit` neither flushes streams nor runs exit handlers and static destructors, which belong
    // to the parent's state; the flush must therefore come first.
    std::fflush(nullptr);
    ::_exit(status);
}

}

void endProgram(int status) {
    throw ProgramEnd{.status = status};
}

void chainTo(ProgramCall next) {
    throw ProgramEnd{.next = std::move(next)};
}

std::optional<std::string> installedProgram(std::string_view name) {
    const std::string plain = installedName(name);
    const std::string path = programFolder() + '/' + plain;
    if (!isPlainName(plain) || ::access(path.c_str(), X_OK) != 0)
        return std::nullopt;
    return path;
}

std::string cannotStart(const ProgramCall& call) {
    return base::concat("Das Programm ", call.name, " kann nicht gestartet werden.");
}

// Returns only if the program is not installed or `execv` fails; the caller must then deal with
// the failure.
void replaceProcess(const ProgramCall& call) {
    if (const std::optional<std::string> program = installedProgram(call.name)) {
        std::fflush(nullptr);
        ::execv(program->c_str(), ArgumentVector(*program, call.arguments).data());
    }
}

void hostProgram(std::string_view name, HostedProgram work) {
    // Registering a name again replaces its function, and the key is spelt as `hostedProgram`
    // looks it up.
    hostedPrograms().insert_or_assign(installedName(name), std::move(work));
}

const HostedProgram* hostedProgram(std::string_view name) {
    const auto found = hostedPrograms().find(installedName(name));
    return found == hostedPrograms().end() ? nullptr : &found->second;
}

// The exit status of the child, or none when it could not be started or waited for. A hosted
// program must be installed as an executable too, since that is checked first.
std::optional<int> runAndWait(const ProgramCall& call, const std::function<void()>& whileWaiting) {
    const std::optional<std::string> program = installedProgram(call.name);
    if (!program)
        return std::nullopt;
    pid_t child = 0;
    // The copy would share the locks of this process, which the program's own image would wait for.
    if (const HostedProgram* work = hostedProgram(call.name); work && !holdsFileLocks()) {
        const std::optional<pid_t> copy = startCopy(*work, call);
        if (!copy)
            return std::nullopt;
        child = *copy;
    } else {
        std::fflush(nullptr);
        const ArgumentVector arguments(*program, call.arguments);
        if (::posix_spawn(&child, program->c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
            return std::nullopt;
    }
    constexpr useconds_t pollMicroseconds = 100000;
    int status = 0;
    for (pid_t ended = 0; ended != child;) {
        // With a callback the wait only polls: 0 means that the child still runs, so the callback
        // is called and the loop sleeps 100 ms. Without one it blocks until the child ends. A wait
        // interrupted by a signal gives -1 with EINTR and is simply repeated.
        ended = ::waitpid(child, &status, whileWaiting ? WNOHANG : 0);
        if (ended < 0 && errno != EINTR)
            return std::nullopt;
        if (ended == 0) {
            whileWaiting();
            ::usleep(pollMicroseconds);
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : statusAfterSignal + WTERMSIG(status);
}

bool startDesktopProgram(std::string_view name) {
    // It may outlive the chain, so it must not keep the chain's lock open.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Unlike the installation's own programs, this one is looked up along PATH. True says only
    // that it was started, as nothing here waits for its end.
    const std::string program(name);
    pid_t child = 0;
    const int error =
        ::posix_spawnp(&child, program.c_str(), &actions, nullptr, ArgumentVector(program, {}).data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

std::string userName() {
    for (const char* variable : {"LOGNAME", "USER"}) {
        if (const auto name = environmentValue(variable))
            return base::fromUtf8(*name);
    }
    // Reached only when both variables are unset or empty; a user without an account entry is
    // named by number.
    const passwd* account = ::getpwuid(::getuid());
    return account ? base::fromUtf8(account->pw_name) : "Benutzer " + std::to_string(::getuid());
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so that the callers' defaults apply to it as well.
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

}

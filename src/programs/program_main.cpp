#include "programs/program_main.h"

#include "base/text.h"
#include "family/services/messages.h"
#include "platform/headless_host.h"
#include "platform/large_pages.h"
#include "platform/locks.h"
#include "platform/module.h"
#include "platform/process.h"
#include "platform/process_record.h"
#include "platform/real_file.h"
#include "project/session/session.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace programs {

namespace {

using platform::cannotStart;
using platform::ChainLock;
using platform::environmentValue;
using platform::ProgramEnd;

constexpr const char* headlessVariable = "TESSORA_HEADLESS";
constexpr const char* scriptVariable = "TESSORA_SCRIPT";
/// Set by the program that has taken the script's first part, for the programs after it.
constexpr const char* scriptBegunVariable = "TESSORA_SCRIPT_BEGUN";

[[noreturn]] void refuse(std::string_view reason) {
    throw std::runtime_error(std::string(reason));
}

bool wantsWindow() {
    return environmentValue(headlessVariable) != "1" && !environmentValue(scriptVariable);
}

bool opensWindow() {
    return wantsWindow() && (environmentValue("DISPLAY") || environmentValue("WAYLAND_DISPLAY"));
}

std::string ownScript(const std::string& path, std::string_view program) {
    const std::optional<std::string> file = platform::readRealFile(path);
    if (!file)
        refuse(base::concat("Das Skript ", base::fromUtf8(path), " kann nicht gelesen werden."));
    const bool first = !environmentValue(scriptBegunVariable);
    ::setenv(scriptBegunVariable, "1", true);
    return (first ? platform::scriptPart(*file, "") : "") + platform::scriptPart(*file, program);
}

void prepareHeadless(platform::HeadlessHost& host, std::string_view program, Attendance attendance) {
    if (const std::optional<std::string> script = environmentValue(scriptVariable))
        host.play(ownScript(*script, program));
    else if (attendance == Attendance::Required)
        refuse(base::concat(program, " braucht einen Bildschirm, aber es steht keiner zur Verfügung."_cp));
    else {
        host.affirmQuestions();
        host.leaveUnwatched();
    }
}

/// The host with the real window from the desktop module, which brings Qt with it and is loaded only here. Null
/// when no display is named, or the one named does not answer; `loadError` says why a named one cannot be used.
std::unique_ptr<platform::Host> desktopHost(std::optional<std::string>& loadError) {
    if (!opensWindow())
        return nullptr;
    const std::variant<void*, std::string> entry = platform::moduleFunction("desktop.so", "tessoraDesktopHost");
    if (const std::string* error = std::get_if<std::string>(&entry)) {
        loadError = base::concat("Der Fensterteil der Programme kann nicht geladen werden: ", base::fromUtf8(*error));
        return nullptr;
    }
    const auto makeHost = reinterpret_cast<platform::Host* (*)()>(std::get<void*>(entry));
    return std::unique_ptr<platform::Host>(makeHost());
}

ProgramEnd endOf(const std::function<int()>& code) {
    try {
        return {.status = code()};
    } catch (const ProgramEnd& end) {
        return end;
    }
}

/// One run of a program, from the choice of its host to its end.
class Run {
public:
    Run(std::string_view name, ProgramTraits traits)
        : name_(name), traits_(traits), desktop_(desktopHost(loadError_)) {}

    ProgramEnd complete(const Body& body, const Arguments& arguments, std::optional<ChainLock>& lock) {
        try {
            if (loadError_)
                refuse(*loadError_);
            if (!desktop_)
                prepareHeadless(headless_, name_, traits_.attendance);
            if (traits_.usesWorkDirectory && lock.emplace().state() != ChainLock::State::Held)
                refuse(platform::whyNotHeld(lock->state()));
            return checked(endOf([&] { return body(session_, arguments); }));
        } catch (const std::exception& error) {
            family::Error_Message(error.what());
        } catch (...) {
            family::Error_Message("Das Programm endet nach einem unbekannten Fehler.");
        }
        return {.status = platform::failureStatus};
    }

private:
    [[nodiscard]] ProgramEnd checked(ProgramEnd end) const {
        if (session_.writeFailed)
            return {.status = platform::failureStatus};
        if (end.status == 0 && headless_.stepsLeft() > 0)
            refuse(base::concat("Skript: ", name_, " endet, bevor alle Schritte ausgeführt sind."_cp));
        if (end.next && !platform::installedProgram(end.next->name))
            refuse(cannotStart(*end.next));
        return end;
    }

    std::string name_;
    ProgramTraits traits_;
    std::optional<std::string> loadError_;
    std::unique_ptr<platform::Host> desktop_;
    platform::HeadlessHost headless_;
    platform::HostScope hostScope_{desktop_ ? *desktop_ : headless_};
    // Ends first, and with it what the program has left on the screen.
    project::Session session_;
};

/// A program without attendance has no window, nor have the programs that it starts.
void takeAttendance(ProgramTraits traits) {
    if (traits.attendance == Attendance::None)
        ::setenv(headlessVariable, "1", true);
}

/// All that `main` does for a program of this name, once its arguments are read.
int runNamed(std::string_view name, ProgramTraits traits, const Body& body, const Arguments& arguments) {
    takeAttendance(traits);

    // The lock outlives the run, since it passes to the next program.
    std::optional<ChainLock> lock;
    const ProgramEnd end = Run(name, traits).complete(body, arguments, lock);
    if (!end.next)
        return end.status;
    // Nothing of this program is left but its lock, which passes on as it would to the program's own image.
    if (const platform::HostedProgram* next = platform::hostedProgram(end.next->name))
        return (*next)(*end.next);
    platform::replaceProcess(*end.next);
    family::Error_Message(cannotStart(*end.next));
    return platform::failureStatus;
}

/// A window's threads would not pass into a copy of the process, and a window is opened once in a process.
void host(std::span<const Program> programs) {
    if (opensWindow())
        return;
    for (const Program& program : programs) {
        platform::hostProgram(program.name, [&program](const platform::ProgramCall& call) {
            // A copy of a process starts with the screen of the one that it copies.
            platform::resetProcessRecords();
            return runNamed(program.name, program.traits, program.body, call.arguments);
        });
    }
}

}

int runProgram(int argc, char** argv, ProgramTraits traits, const Body& body, std::span<const Program> hosted) {
    const std::string_view path = argc > 0 ? argv[0] : "";
    Arguments arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(base::fromUtf8(argv[index]));
    takeAttendance(traits);
    // A window's program keeps the heap that it starts with; the others write megabytes of results and lists.
    if (!opensWindow())
        platform::growHeapInLargePages();
    host(hosted);
    return runNamed(path.substr(path.rfind('/') + 1), traits, body, arguments);
}

int runProgram(int argc, char** argv, const Program& program, std::span<const Program> hosted) {
    return runProgram(argc, argv, program.traits, program.body, hosted);
}

}

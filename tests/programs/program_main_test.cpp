// How a real process of the family begins, ends and chains.

#include "platform/drives.h"
#include "platform/installation.h"
#include "platform/locks.h"
#include "platform/process.h"
#include "support/child_process.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using support::ChildProcess;
using support::ProcessResult;
using testing::HasSubstr;

// Each test starts the probe as a child process and judges it by its output and exit status. The
// probe is taken from the folder of the installed programs.
class ProgramMain : public support::InstallationTest {
protected:
    /// Runs the probe without a display, and outside any chain of this process.
    static ProcessResult probe(std::vector<std::string> arguments, std::vector<std::string> command = {}) {
        // The line reads: env, the variables to remove, the extra words, the probe, its arguments.
        // Since the extra words come after the removals, they may set a variable anew, such as
        // "DISPLAY=:4711", or name a command that runs the probe, such as sh.
        command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "TESSORA_CHAIN_LOCK"});
        command.push_back(platform::programFolder() + "/probe");
        command.insert(command.end(), arguments.begin(), arguments.end());
        return ChildProcess(command).finish();
    }

    static ProcessResult scripted(std::string_view script, std::vector<std::string> arguments) {
        writeFile("script", script);
        // The child is given the real path, as the script was written under a name that the
        // platform layer maps to a place in the file system.
        return probe(arguments, {"TESSORA_SCRIPT=" + platform::realPath("script").value()});
    }

    // The message is looked for anywhere in the output, so other lines may stand around it.
    static void expectFailure(const ProcessResult& result, const std::string& message) {
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, HasSubstr(message));
    }
};

TEST_F(ProgramMain, AChainIsOneProcessAndItsArgumentsMeetNoShell) {
    const ProcessResult result = probe({"chain", "Probe.EXE", "echo", "Stütze 1", "; rm $HOME"});
    // The first line, "process N", including its line end. The probe prints it once before and
    // once after chaining, and the same N twice shows that the process stayed the same. Without a
    // line end find() gives npos, npos + 1 is 0, and the line is empty.
    const std::string process = result.output.substr(0, result.output.find('\n') + 1);
    EXPECT_EQ(result.output, process + process + "<echo>\n<Stütze 1>\n<; rm $HOME>\n");
    EXPECT_EQ(result.status, 0);
}

/// The output with every process number replaced by its order of appearance.
std::string withProcessesNumbered(std::string output) {
    std::vector<std::string> processes;
    for (std::size_t at = 0; (at = output.find("process ", at)) != std::string::npos;) {
        at += std::string_view("process ").size();
        const std::size_t end = output.find('\n', at);
        const std::string number = output.substr(at, end - at);
        auto known = std::ranges::find(processes, number);
        // insert() returns the place of the new entry, so known stays valid even if the vector has
        // moved. The numbers count from 0: processes 711, 712, 711 become #0, #1, #0.
        if (known == processes.end())
            known = processes.insert(processes.end(), number);
        output.replace(at, end - at, "#" + std::to_string(known - processes.begin()));
    }
    return output;
}

/// A program whose work the image before it does itself begins and ends as its own image would: in the process that
/// it replaces or in one of its own, with its arguments and without the records of the one before, and with the
/// same messages, status and lock.
TEST_F(ProgramMain, AHostedProgramRunsAsItsOwnImageWould) {
    // The calls cover both ways of passing on, alone and nested in each other, with a failing
    // program and with arguments that a shell or a wrong code page would change.
    const std::vector<std::vector<std::string>> calls{
        {"chain", "Probe.EXE", "echo", "Stütze 1", "; rm $HOME"},
        {"chain", "probe", "throw"},
        {"chain", "probe", "chain", "probe", "start", "probe", "echo", "ä"},
        {"start", "probe", "echo", "B 1"},
        {"start", "probe", "throw"},
        {"start", "probe", "chain", "probe", "start", "probe", "echo"},
        {"start", "probe", "write", "arb1", "10"},
    };
    for (const std::vector<std::string>& call : calls) {
        SCOPED_TRACE(call.front() + ' ' + call.back());
        const ProcessResult own = probe(call);
        const ProcessResult hosted = probe(call, {"PROBE_HOSTS=1"});
        // Process numbers differ from run to run, so the outputs are compared by which lines share
        // a process and not by the numbers themselves.
        EXPECT_EQ(withProcessesNumbered(hosted.output), withProcessesNumbered(own.output));
        EXPECT_EQ(hosted.status, own.status);
    }
    EXPECT_EQ(readFile("arb1"), "xxxxxxxxxx");
}

TEST_F(ProgramMain, OnlyProgramsInstalledBesideItAreStarted) {
    // "sh" would be found along PATH and "/bin/sh" exists, but neither a search nor a name with a
    // folder in it may lead to a start.
    for (const char* name : {"missing", "sh", "/bin/sh", "../tests/probe"})
        expectFailure(probe({"chain", name, "echo"}), "kann nicht gestartet werden");
}

TEST_F(ProgramMain, ASecondChainIsRefusedButAStartedProgramSharesTheLock) {
    // The inner probe chains on while the outer one waits for it and holds the lock; status 0
    // shows that it was not refused as a second chain.
    EXPECT_EQ(probe({"start", "probe", "chain", "probe", "echo"}).status, 0);
    {
        const platform::ChainLock lock;
        ASSERT_EQ(lock.state(), platform::ChainLock::State::Held);
        // probe() removes TESSORA_CHAIN_LOCK, so the child does not count as part of the chain
        // that this process holds, and is turned away.
        expectFailure(probe({"echo"}), "läuft bereits");
    }
    EXPECT_EQ(probe({"echo"}).status, 0);
}

TEST_F(ProgramMain, AWaitingCallerIsCalledBackWhileTheProgramRunsAndGetsItsStatus) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // These programs inherit the environment of the test itself, not the one that probe()
    // arranges, which is why the display variables are removed above. A thrown error has to arrive
    // as status 1.
    for (const auto& [command, status] : {std::pair("echo", 0), std::pair("throw", 1)})
        EXPECT_EQ(platform::runAndWait({"probe", {command}}, [] {}), status) << command;
    // A program that ends before the first look is never waited for, so this one outlasts a few looks.
    int calls = 0;
    EXPECT_EQ(platform::runAndWait({"probe", {"sleep", "350"}}, [&calls] { ++calls; }), 0);
    EXPECT_GE(calls, 2);
}

TEST_F(ProgramMain, WhatKeepsAProgramFromWorkingIsSaidAndFailsIt) {
    expectFailure(probe({"throw"}), "Fehler: Stütze knickt");
    expectFailure(probe({"events"}), "braucht einen Bildschirm");
    // A display that is named but cannot be reached gives the same message as none at all.
    expectFailure(probe({"events"}, {"DISPLAY=:4711"}), "braucht einen Bildschirm");
    expectFailure(probe({"echo"}, {"TESSORA_HOME=" + installation.folder() + "/none"}), "nicht eingerichtet");
}

TEST_F(ProgramMain, OnlyAProgramThatWantsAWindowLoadsQt) {
    // The dynamic loader names every library that it maps.
    const auto loadsQt = [](const ProcessResult& result) {
        return result.output.find("libQt6Widgets") != std::string::npos;
    };
    // "echo" needs no user, yet a named display is enough to have Qt loaded, as the last case
    // shows. Without a display, or with TESSORA_HEADLESS, it stays out.
    EXPECT_FALSE(loadsQt(probe({"echo"}, {"LD_DEBUG=libs"})));
    EXPECT_FALSE(loadsQt(probe({"echo"}, {"LD_DEBUG=libs", "DISPLAY=:4711", "TESSORA_HEADLESS=1"})));
    EXPECT_TRUE(loadsQt(probe({"echo"}, {"LD_DEBUG=libs", "DISPLAY=:4711"})));
}

TEST_F(ProgramMain, AMissingDesktopModuleIsSaidWhenAWindowIsWanted) {
    // The probe is copied alone into a new bin folder, so the module that it would load from its
    // own surroundings is not there. probe() would run the installed one, hence the commands
    // written out below.
    const std::string copy = installation.folder() + "/bin/probe";
    fs::create_directories(installation.folder() + "/bin");
    fs::copy_file(platform::programFolder() + "/probe", copy);
    const ProcessResult result =
        ChildProcess({"env", "-u", "TESSORA_CHAIN_LOCK", "DISPLAY=:4711", copy, "echo"}).finish();
    expectFailure(result, "Der Fensterteil der Programme kann nicht geladen werden");
    // Without a display the window module is not asked for, and the same copy works.
    EXPECT_EQ(ChildProcess({"env", "-u", "DISPLAY", "-u", "TESSORA_CHAIN_LOCK", copy, "echo"}).finish().status, 0);
}

TEST_F(ProgramMain, AFullDiskLeavesTheOldFileWhole) {
    writeFile("arb1", "old");
    // ulimit caps the file size at a few kilobytes, far below the 100000 bytes to be written.
    // Going over it would kill the process by SIGXFSZ; the empty trap makes the signal ignored,
    // also after exec, so the write fails with an error instead. The last "sh" fills $0, and "$@"
    // then holds the probe and its arguments.
    expectFailure(probe({"write", "arb1", "100000"}, {"sh", "-c", "trap '' XFSZ; ulimit -f 8; exec \"$@\"", "sh"}),
                  "kein Platz");
    EXPECT_EQ(readFile("arb1"), "old");
}

TEST_F(ProgramMain, AScriptPlaysTheUser) {
    // The remark, the indentation and the section [other] yield no input, and Expect merely looks
    // at the screen. What remains is ä, code 132, the hotkey E, a blank, code 32, and "#", which
    // ends the program without a line of its own.
    const ProcessResult result = scripted("# A remark\n{Expect Stütze}ä\n  {Alt+E}{Space}#\n[other]\nxyz", {"events"});
    EXPECT_EQ(result.output, "character 132\nhotkey E\ncharacter 32\n");
    EXPECT_EQ(result.status, 0);

    // Three ways for script and program to disagree: the expected text is not on the screen, the
    // script runs out while the program still waits for input, and the program ends with "b"
    // unplayed.
    expectFailure(scripted("{Expect Balken}", {"events"}), "nicht zu sehen");
    expectFailure(scripted("a", {"events"}), "Skript ist zu Ende");
    expectFailure(scripted("a#b", {"events"}), "bevor alle Schritte");
}

}

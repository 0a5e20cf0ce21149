#pragma once

// A main program in outline:
//
//     const auto running = Inialr(session, inputProgram(columnPair, {.Ippa = …, .Ldatena = …, .Sdatena = …}),
//     argument); FieldExit exit = FieldExit::Enter; for (;;) {
//         const MenuState state = argument ? Modifi(session, *argument, exit) : Mask(session, exit);
//         exit = … the input run …;
//         if (exit != FieldExit::Escape && exit != FieldExit::PageUp && Pabspr()) …
//     }

#include "project/startup/program_state.h"

#include <optional>
#include <string_view>

namespace project {

class Session;

/// However the program ends, the position that it has locked is released with this.
class [[nodiscard]] RunningProgram {
public:
    explicit RunningProgram(Session& session) : session_(session) {}
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    Session& session_;
};

/// Starts a program: finds the project, reads the hand-over files, opens the window and draws an empty mask.
/// `namedPosition` is the position on the command line. A missing file or project is shown and ends the program.
RunningProgram Inialr(Session& session, ProgramIdentity identity,
                      std::optional<std::string_view> namedPosition = std::nullopt);

/// Loads the path table, and so takes up the project that the path file names. No position is open afterwards.
void Plrelo(Session& session);

}

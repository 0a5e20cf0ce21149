#pragma once

// Who the running program is, and where it stands.

#include "project/chain/chain_state.h"
#include "project/installation/program_pairs.h"
#include "project/plan/plan_entry.h"

#include <array>
#include <string>
#include <vector>

namespace project {

class Session;

/// What the library asks of a member program, which overrides what it does itself. Each returns false when it has
/// failed, after telling the user. The library's own are beside the save and the work files.
class ProgramHooks {
public:
    virtual ~ProgramHooks() = default;

    /// The save inside a field. The library's own saves the work files as they are, with `Pabspr(Save::Temporary)`;
    /// a program first writes its model to ARB1 without checking it, within `trySaving`.
    virtual bool Ippa(Session& session);
    /// Copy the data file to ARB1 and back. A program's own may change the flags of the session's position.
    virtual bool Ldatena(Session& session);
    virtual bool Sdatena(Session& session);
};

/// Which hand-over files start-up reads.
enum class HandOver {
    All = 0,
    None = 1,
    ChainOnly = 2 ///< the version register and STAPCOM, but not the project's steuern and LPOSN
};

struct ProgramIdentity {
    ProgramCode code;
    /// The program's own executable, then the calculation program for each allowed code.
    std::vector<std::string> programs;
    std::string title;
    /// Blank in a calculation program, which takes it from the version register and thereby continues a chain.
    VersionText version;
    base::FixedText<10> date;
    /// The codes of the positions that the program may open.
    std::vector<ProgramCode> allowedCodes;
    /// The kinds of files that are copied with a position, besides its data and description (`comzus`).
    std::vector<int> fileKinds;
    /// The program loads and saves its data file by itself, so the library leaves it alone.
    bool keepsOwnDataFile = false;
    HandOver handOver = HandOver::All;
    bool titleFromRegister = true;
    std::string pathFile = "RECHNEN";
    /// The program's own hooks, which outlive its run; none for a program that leaves them to the library.
    ProgramHooks* hooks = nullptr;

    /// The program's hooks, or the library's own.
    ProgramHooks& hooksOrLibrarys() const;
};

ProgramIdentity inputProgram(const ProgramPair& pair, ProgramHooks* hooks = nullptr);
ProgramIdentity calculationProgram(const ProgramPair& pair, ProgramHooks* hooks = nullptr);

/// The columns in which a footer line is centred.
inline constexpr int footerWidth = 76;

struct ProgramState : ProgramIdentity {
    MenuState menuState = MenuState::Modify;
    /// The state that STAPCOM held at start-up: what the manager wants done with a position that it names.
    MenuState request = MenuState::Modify;
    std::array<int, 2> chainIntegers{};
    /// The input chapter that is running, which the program's dispatcher sets. It is 0 while nothing is unsaved.
    int chapter = 0;
    /// The last attempt to save has failed, which the exit status is to tell.
    bool saveFailed = false;
    bool continuesChain = false;
    /// The position was named on the command line.
    bool openedDirectly = false;
    /// The open position is new or a copy, and not in the plan list yet.
    bool positionIsUnlisted = false;
    /// The project dialog has changed the project, and the main menu has not taken it up yet.
    bool projectChanged = false;
    /// The footer lines of the main menu and the lists (`comnam`).
    std::array<base::FixedText<80>, 3> footers;

    /// The series programs call a position a plan.
    bool planMode() const { return isSeriesCode(code); }
};

}

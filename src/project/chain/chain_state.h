#pragma once

// STAPCOM: what a program leaves for the next one. Nothing here needs a screen.

#include "base/array.h"
#include "files/list_control.h"
#include "project/plan/plan_entry.h"

#include <array>
#include <string>
#include <string_view>

namespace project {

inline constexpr std::string_view chainStateName = "STAPCOM";

/// What the user has chosen in the main menu. A choice c from 5 on is the state c + 4.
enum class MenuState {
    NewInput = 1,
    Continue = 2, ///< go on with the model in memory; the menu itself never answers this
    Modify = 3,
    Calculate = 4,
    PrintInput = 5,
    Output = 7,
};

/// The print control that a chain carries to the list output.
struct PrintValues {
    static constexpr int carriedControls = 20;
    static constexpr int outputModeControl = 3;
    /// These are 1 when a list is wanted.
    static constexpr int firstPartControl = 16;
    static constexpr int lastPartControl = 19;

    int chainInteger = 0;
    /// Until a chain says otherwise, a list goes to the screen and not to the printer.
    base::Array1<int, 40> controls{{0, 0, static_cast<int>(files::OutputMode::Screen)}};
    std::array<int, 3> switches{1, 0, 1};
    std::array<float, 3> reals{};
    /// The single values 3 to 8, of which 5 to 8 are carried.
    base::Array1<int, 8> singles{{0, 0, 1, 1}};

    files::OutputMode outputMode() const { return static_cast<files::OutputMode>(controls[outputModeControl]); }
    /// Sets the output mode and the switches that go with it.
    void chooseOutput(files::OutputMode mode);

    bool operator==(const PrintValues&) const = default;
};

struct ChainState {
    PrintValues print;
    /// For an input program that is started with a position's name: `NewInput`, `Modify` or `PrintInput`.
    MenuState menuState = MenuState::Modify;
    std::array<int, 2> chainIntegers{};
    int positionNumber = 0;
    bool listSwitch = true;
    PositionName positionName;
    base::FixedText<12> program;
    base::FixedText<50> text1;
    base::FixedText<50> text2;

    bool operator==(const ChainState&) const = default;
};

std::string encode(const ChainState& state);

/// From the first line that is missing or unreadable on, the values keep their defaults.
ChainState decodeChainState(std::string_view bytes);

/// Reads STAPCOM, or within `UnlistedChains` the state that it keeps. A missing file is shown and ends the program.
ChainState Lstapcom();

/// Writes STAPCOM, or within `UnlistedChains` the state that it keeps. A failure is shown and ends the program.
void Sstapcom(const ChainState& state);

/// While it lives, the chains that this process starts keep their chain state in their environment, which passes
/// from each program to the next, and begin it with STAPCOM's but with no output: they write their lists but show
/// and print none, and whoever holds this makes the PDFs. STAPCOM itself stays the user's, whatever becomes of the
/// chains.
class UnlistedChains {
public:
    UnlistedChains();
    ~UnlistedChains();
    UnlistedChains(const UnlistedChains&) = delete;
    UnlistedChains& operator=(const UnlistedChains&) = delete;
};

}

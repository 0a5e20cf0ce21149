#pragma once

#include "project/chain/chain_state.h"

#include <string_view>

namespace project {

class Session;

// The chain words. Any other word is the name of a program.
inline constexpr std::string_view toManager = "ENDE ";
inline constexpr std::string_view toListOutput = "AUSG";
inline constexpr std::string_view toBatchProgram = "REVADE";

/// Ends the session's program and starts the next. It releases the position and closes the window (`Endmsk`) first.
[[noreturn]] void Chai30(Session& session, std::string_view word);

/// Ends the session's program without a successor, likewise.
[[noreturn]] void stopProgram(Session& session, int status = 0);

/// Writes STAPCOM and LPOSN for the session's position. False when LPOSN is write-protected.
[[nodiscard]] bool writeChainFiles(const Session& session, std::string_view program, std::string_view secondText);

}

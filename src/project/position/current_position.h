#pragma once

// The position that the program works on, and the file `arbi`, which carries it to the next program of a chain.

#include "project/plan/plan_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace project {

class Session;
struct HeldPosition;

inline constexpr std::string_view arbiName = "arbi";

struct CurrentPosition : PlanEntry {
    int number = 0;    ///< the plan slot; 0 while no position is open
    int codeIndex = 1; ///< which of the program's allowed codes the position carries
    base::FixedText<50> programTitle;
    std::string directory;   ///< the project's data directory
    std::string programName; ///< of the program that has handed the position on, or empty

    /// The name of the position's file of one kind: `fileName(kind::list)` is "dat0012.003".
    std::string fileName(int kind) const;
    /// The directory followed by that name.
    std::string filePath(int kind) const;
    /// What the names of all its files begin with: "dat0012.".
    std::string fileStem() const;
};

/// A position of the current project, as a program of that title hands it on.
CurrentPosition positionOf(const ListedPosition& listed, std::string_view programTitle);

/// Reads `arbi` into the session's position; a damaged file is shown and ends the program.
///
/// In a program that continues a chain, the position's project becomes the current one and the position is locked.
/// When another user holds it, the user is told and the program hands over to the batch program.
CurrentPosition& Pllir(Session& session);

/// Writes the session's position to `arbi`. A program that continues a chain then releases the position that it has
/// locked.
void Plsir(Session& session, std::string_view programName = {});

/// Writes the session's position to the plan list, after a calculation has set its flags. Owner, creator and dates
/// stay as they are stored. A failure is shown and ends the program.
void Plwr(Session& session);

/// Makes the session's position view-only for its program if the entry says so.
void applyViewOnly(Session& session);

/// Releases the position that this process has locked, if there is one. The user is told of a failure.
void releasePosition(HeldPosition& held);

/// Whether this process has locked the current position.
bool holdsCurrentPosition(const Session& session);

/// Locks a position for this process, in place of any other. False, after a message, when another user holds it or
/// the plan list cannot be written.
[[nodiscard]] bool holdPosition(Session& session, int number, std::string_view directory);

// The file alone, without locks and without a screen. It holds no authorship.

std::string encodeArbi(const CurrentPosition& position);
std::optional<CurrentPosition> decodeArbi(std::string_view bytes);

/// None when the file is missing or damaged.
std::optional<CurrentPosition> readArbi();

/// A failure is shown and ends the program.
void writeArbi(const CurrentPosition& position);

/// For a save, which goes on after a failure: false, after the message, when the old file stays.
[[nodiscard]] bool storeArbi(const CurrentPosition& position);

}

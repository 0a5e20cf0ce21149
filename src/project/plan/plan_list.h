#pragma once

// The plan list PLANN of a project: one slot for each position, whose number is the slot's.
//
// Several users share the file, so nobody keeps it: a reader takes a copy for one question, and a writer reads,
// changes and replaces it under a short lock. A `directory` is a project's data directory, `C:\TESSORA\W1\D1\`.

#include "project/plan/plan_entry.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace project {

inline constexpr std::string_view planListName = "PLANN";
inline constexpr int slotsPerPage = 20;
inline constexpr int standardPageCount = 10;

struct ListedPosition {
    int number = 0;
    PlanEntry entry;
};

/// Which positions a search accepts.
enum class Wanted {
    Any,     ///< for modification and the input listing
    Finished ///< for calculation and output: not saved temporarily
};

/// A copy of the plan list as it was at one moment.
class PlanList {
public:
    /// The searches see only the whole records of the first `pageCount` pages.
    PlanList(std::string directory, std::string bytes, int pageCount = standardPageCount);

    int slotCount() const { return slotCount_; }

    /// An entry as it is stored; a slot that the file lacks is free.
    PlanEntry stored(int number) const;

    /// Whether the slot's record is blank or missing, and so free without reading it. Most slots of a project are.
    bool isBlank(int number) const;

    /// Reads an entry. One whose dates are damaged gets those of its data file, and no owner.
    PlanEntry Plrr(int number) const;

    /// Writes an entry into this copy. Throws std::out_of_range for a slot that the file lacks.
    void Plwr(int number, const PlanEntry& entry);

    /// The positions of one page, counted from 1.
    std::vector<ListedPosition> Porr(int page) const;

    /// All positions, in the order of their slots.
    std::vector<ListedPosition> positions() const;

    /// Finds the first position of that name and one of the program codes.
    std::optional<ListedPosition> Possr(std::string_view name, std::span<const ProgramCode> codes, Wanted wanted) const;

    /// Finds the first position of that name, whatever its program.
    std::optional<ListedPosition> find(std::string_view name) const;

    /// The first free slot; none when the list is full or already holds the name.
    std::optional<int> slotForNew(std::string_view name) const;

    const std::string& bytes() const { return bytes_; }

private:
    /// The first position, in the order of the slots, whose entry as stored `matches`.
    std::optional<ListedPosition> first(const std::function<bool(const PlanEntry&)>& matches) const;

    std::string directory_;
    std::string bytes_;
    int slotCount_;
};

/// Loads a project's plan list, with as many pages as its control file says. None when it cannot be read.
std::optional<PlanList> plannl(std::string_view directory, std::error_code* error = nullptr);

/// Loads the current project's plan list. A failure is shown and ends the program.
PlanList plannh();

/// Lets `change` work on the list as it is now, and writes it back if anything has changed. Other users wait
/// meanwhile, so `change` must not ask the user anything.
[[nodiscard]] std::error_code plannw(std::string_view directory, const std::function<void(PlanList&)>& change);

/// `plannw` for the current project. False after a message.
[[nodiscard]] bool changePlanList(const std::function<void(PlanList&)>& change);

/// Loads the path table anew, so that the plan list is from now on that of the project which the path file names.
void plannr(std::string_view pathFile);

/// The current project's data directory.
std::string projectDirectory();

/// Writes POSITN, the list of names that the take-over commands read, anew from the plan list. For the manager.
[[nodiscard]] std::error_code renewNameIndex(std::string_view directory);

/// Brings what the manager keeps of the current project's plan list, POSITN, up to date, as a program may have been
/// started without it. The user is told of a failure.
void Aktualisieren_TessoraRZManager();

/// The occupied slots of POSITN, with their names only. None when it cannot be read.
std::optional<std::vector<ListedPosition>> readNameIndex(std::string_view directory);

}

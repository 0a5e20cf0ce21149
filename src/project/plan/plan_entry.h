#pragma once

// What the plan list says about one position.

#include "base/array.h"
#include "base/fixed_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace project {

using PositionName = base::FixedText<16>;
/// Such as "K.517". An input program and its calculation program share one.
using ProgramCode = base::FixedText<5>;
using VersionText = base::FixedText<5>;

/// How page lists and batch lists spell the name of a free slot.
inline constexpr std::string_view freeSlotName = "xxxxxxxxxxxxxxxx";

/// The kinds of a position's files, datNNNN.KKK.
namespace kind {
inline constexpr int description = 0;
inline constexpr int data = 1;
inline constexpr int companion = 2; ///< a column's polygons
inline constexpr int list = 3;
inline constexpr int reactionText = 7;
inline constexpr int bindings = 16;
inline constexpr int reactions = 17;
inline constexpr int lastFlagged = 20; ///< the plan entry has a flag for each kind from 1 to this
inline constexpr int askingArbi = 30;  ///< 30 and 31 lead a recalculation chain back to the position that asked
inline constexpr int askingProgram = 31;
}

/// The control integers that have a meaning. The others belong to the programs.
enum class Control {
    PictureCount = 1,
    ViewOnly = 2, ///< 1: the position may not be saved again
    Unproved = 3, ///< 1: its list holds results that are no proof, such as a load case that has not converged
    Format = 13,
    Chapter = 14,     ///< the input chapter at a temporary save
    Interrupted = 15, ///< 1 after a temporary save
};

/// What `Control::Format` reads as where a version stands in its place.
inline constexpr int versionedFormat = 4;

struct Authorship {
    base::FixedText<50> owner; ///< the user who holds the position; blank when nobody does
    base::FixedText<50> creator;
    base::FixedText<25> created;
    base::FixedText<25> modified;

    bool operator==(const Authorship&) const = default;
};

struct PlanEntry {
    static constexpr int recordLength = 400;

    /// Character k is '1' while the position has a file of kind k, and '0' while it has none.
    base::FixedText<kind::lastFlagged> flags = std::string(kind::lastFlagged, '0');
    base::Array1<std::int16_t, 15> controls;
    /// Of the program that wrote the entry. It is stored in the place of `Control::Format`.
    VersionText version;
    Authorship authorship;
    base::FixedText<50> text1;
    base::FixedText<50> text2;
    PositionName name;
    ProgramCode code;
    /// The first four bytes say, bit by bit, which results the take-over commands can fetch.
    base::FixedText<34> text3;

    bool hasFile(int kind) const { return flags[kind] == '1'; }
    void setFile(int kind, bool present) { flags[kind] = present ? '1' : '0'; }

    std::int16_t& control(Control which) { return controls[static_cast<int>(which)]; }
    std::int16_t control(Control which) const { return controls[static_cast<int>(which)]; }

    bool isFree() const { return (name.isBlank() && code.isBlank()) || name == freeSlotName; }
    bool isCalculated() const { return hasFile(kind::list); }
    /// Calculated, but the list says that not all of its results are proved.
    bool isUnproved() const { return isCalculated() && control(Control::Unproved) != 0; }
    /// Saved in the middle of an input, and so not to be calculated or printed.
    bool isInterrupted() const { return control(Control::Interrupted) != 0; }

    bool operator==(const PlanEntry&) const = default;
};

/// The entry's record in the plan list.
std::string encode(const PlanEntry& entry);

/// A control integer that is no number reads as 0, except that an entry of unknown state counts as interrupted.
/// Name and program code may be filled with NULs.
PlanEntry decodePlanEntry(std::string_view record);

}

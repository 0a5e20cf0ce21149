#pragma once

// The support reactions that a position exports for others to take as loads (its file of kind 17).

#include "family/load_transfer/status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace family {

enum class ReactionKind : std::int32_t {
    Unknown = 0,
    AxialForce = 1,
    ShearY = 2,
    ShearZ = 3,
    MomentY = 9,
    MomentZ = 10,
    AddedMomentY = 12, ///< What the second order adds to the first-order moment.
    AddedMomentZ = 13,
    SecondOrderMomentY = 15,
    SecondOrderMomentZ = 16,
};

constexpr bool isMoment(ReactionKind kind) {
    return kind >= ReactionKind::MomentY;
}

struct Reaction {
    std::string name;
    ReactionKind kind = ReactionKind::Unknown;
    std::optional<double> value; ///< kN or kNm. None before the calculation, or when it failed for this load case.

    bool operator==(const Reaction&) const = default;
};

struct LoadReactions {
    std::string name;
    std::vector<Reaction> reactions;

    bool operator==(const LoadReactions&) const = default;
};

struct SupportReactions {
    std::string name;
    std::vector<LoadReactions> loads;

    bool operator==(const SupportReactions&) const = default;
};

struct ReactionData {
    bool calculated = false; ///< False for the names that the input exports, and for a position without data.
    std::vector<SupportReactions> supports;

    bool operator==(const ReactionData&) const = default;
};

/// Names one reaction of a position. The ids count from 0.
struct ReactionId {
    int support = 0;
    int load = 0;
    int reaction = 0;
    /// The reactions are numbered without gaps, so a change of the source's supports renumbers them.
    /// Where the kind is known it therefore holds over the reaction id.
    ReactionKind kind = ReactionKind::Unknown;

    bool operator==(const ReactionId&) const = default;
};

/// Reads a reaction file. A missing or empty file is a position without data; a damaged one is OldVersion.
Loaded<ReactionData> LoadSerializeData(std::string_view file);

/// Replaces a reaction file whole.
TransferStatus LoadSerializeData(std::string_view file, const ReactionData& data);

/// The value of a reaction; none when it has not been calculated. IndexOutOfRange when there is no such reaction.
Loaded<std::optional<double>> LoadGetReactionValue(const ReactionData& data, const ReactionId& id);

/// The names along the way to a reaction; empty for what the data does not hold.
std::string LoadGetSupportName(const ReactionData& data, const ReactionId& id);
std::string LoadGetLoadName(const ReactionData& data, const ReactionId& id);
std::string LoadGetReactionName(const ReactionData& data, const ReactionId& id);

}

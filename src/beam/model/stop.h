#pragma once

// Why a beam is not calculated.

namespace beam {

/// The messages that stop a calculation, by their numbers in the text table.
enum class Message {
    MomentJump = 667,
    ShearJump = 668,
    LoadWithoutCase = 697,
    LoadWithoutKind = 698,
    LineLoadReversed = 699,
    SupportWithoutCase = 701,
    ColumnValuesMissing = 702,
    SupportWithoutType = 704,
    ProfilesNotAscending = 713,
    ProfilesIncomplete = 714,
    NoSoilLayers = 716,
    OutsideBeam = 733,
    TooManyNodes = 734,
    HaunchWithoutLength = 735,
    HaunchMissing = 737,
    NoCombinations = 747,
    PartWithoutLength = 770,
    NoParts = 771,
    UnknownMainSteel = 772,
    UnknownStirrupSteel = 773,
    ConcreteGradeMissing = 776,
    UnknownConcrete = 777,
    OutsideSoilProfiles = 780,
    Singular = 783,
    DamagedData = 801,
    SettlementDiverges = 802,
    SupportsShareNode = 821,
    MomentOnHinge = 825,
};

/// Inside the calculation a `Stop` is thrown; `Mivork` hands it to its caller as a value.
struct Stop {
    Message message;
    int entry = 0;      ///< the number of the load, support or column that the text names at its first "$"; else 0
    int otherEntry = 0; ///< the number at its second "$", where it names two entries

    int firstText() const { return static_cast<int>(message); }
    int lastText() const {
        switch (message) {
        case Message::ProfilesIncomplete: return firstText() + 1;
        case Message::MomentOnHinge: return firstText() + 2;
        case Message::SupportsShareNode: return firstText() + 3;
        default: return firstText();
        }
    }

    bool operator==(const Stop&) const = default;
};

}

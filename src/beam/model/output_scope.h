#pragma once

// The switches that choose what the lists contain.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace beam {

/// A yes/no box of a mask.
enum class Switch : std::int32_t { Unset, Yes, No };

constexpr Switch switchOf(bool on) {
    return on ? Switch::Yes : Switch::No;
}

/// The switches of the whole position, by their places in the file. The places between them are unused.
enum class Output {
    // The input listing: tables and sketches.
    GeneralData = 1,
    Parts = 3,
    Soil = 4,
    Loads = 5,
    Supports = 6,
    Combinations = 7,
    ResultPoints = 8,
    SectionSketches = 12, ///< has a box in the mask, but governs no picture
    PartsSketch = 13,
    SoilSketch = 14,
    LoadsSketch = 15,
    SupportsSketch = 16,
    ResultPointsSketch = 18,
    SystemSketch = 19,

    // The results.
    SectionValues = 22, ///< the columns' springs and the parts' E and I
    Envelope = 28,
    EachCombination = 29,
    BendingDesign = 30,
    ShearDesign = 31,
    EnvelopePressureDiagram = 38,
    EnvelopeMomentDiagram = 39,
    EnvelopeShearDiagram = 40,

    // Boxes of the mask that only set other boxes.
    ShortInputPreset = 10,
    FullInputPreset = 20,
    ShortResultPreset = 11,
    FullResultPreset = 21,
    NoInputTables = 34,
    NoInputSketches = 35,
    NoResultTables = 36,
    NoResultDiagrams = 37,
};

/// The switches of one combination. They count only while `Output::EachCombination` is on.
enum class CombinationOutput {
    Table = 1,
    PressureDiagram,
    MomentDiagram,
    ShearDiagram,
    Extremes,
    Reactions,
    BendingDesign,
    ShearDesign,
};

/// `Count` switches, addressed by the enum `Name`, which counts from 1.
template <typename Name, int Count>
struct Switches {
    std::array<Switch, Count> values{};

    constexpr Switch& operator[](Name name) { return values[static_cast<int>(name) - 1]; }
    constexpr Switch operator[](Name name) const { return values[static_cast<int>(name) - 1]; }
    constexpr bool isOn(Name name) const { return (*this)[name] == Switch::Yes; }

    constexpr void set(std::initializer_list<Name> names, Switch value) {
        for (const Name name : names)
            (*this)[name] = value;
    }

    bool operator==(const Switches&) const = default;
};

using OutputScope = Switches<Output, 40>;
using CombinationOutputScope = Switches<CombinationOutput, 8>;

/// The scope of a new position: the input tables with the system sketch, and the envelope with its design.
constexpr OutputScope defaultOutputScope() {
    using enum Output;
    OutputScope scope;
    scope.set({GeneralData, Parts, Soil, Loads, Supports, Combinations, ResultPoints, SystemSketch}, Switch::Yes);
    scope.set({SectionValues, Envelope, BendingDesign, ShearDesign}, Switch::Yes);
    scope.set({EnvelopePressureDiagram, EnvelopeMomentDiagram, EnvelopeShearDiagram}, Switch::Yes);
    scope.set({SectionSketches, PartsSketch, SoilSketch, LoadsSketch, SupportsSketch, ResultPointsSketch}, Switch::No);
    scope.set({ShortInputPreset, FullInputPreset, ShortResultPreset, FullResultPreset}, Switch::No);
    scope.set({NoInputTables, NoInputSketches, NoResultTables, NoResultDiagrams, EachCombination}, Switch::No);
    return scope;
}

}

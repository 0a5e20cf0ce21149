#pragma once

#include <cstdint>

namespace column {

/// The bits of `ColumnModel::outputFlags` that select what is listed and drawn.
/// Bits 1 to 8 only remember which preset the input offered them under.
enum class OutputFlag : std::uint32_t {
    GeneralData = 1u << 9,
    Segments = 1u << 10,
    Sections = 1u << 11,
    Supports = 1u << 12,
    Loads = 1u << 13,
    FirstOrderForces = 1u << 14,
    FirstOrderDeformations = 1u << 15,
    SecondOrderForces = 1u << 16,
    SecondOrderDeformations = 1u << 17,
    Design = 1u << 18,
    SectionPicture = 1u << 19,
    SystemPicture = 1u << 20,
    LoadPictures = 1u << 21,
    ResultDiagrams = 1u << 22,
    DesignOfFailedCases = 1u << 23,
};

constexpr bool isSet(std::uint32_t outputFlags, OutputFlag flag) {
    return (outputFlags & static_cast<std::uint32_t>(flag)) != 0;
}

}

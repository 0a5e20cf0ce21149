#pragma once

#include <array>
#include <cstdint>

namespace beam {

/// Every load and support belongs to one of five load cases, shown as "S", "V", "1", "2" and "3".
enum class LoadCase : std::int32_t { Unset, Permanent, Live, Extra1, Extra2, Extra3 };

inline constexpr std::array allLoadCases{LoadCase::Permanent, LoadCase::Live, LoadCase::Extra1, LoadCase::Extra2,
                                         LoadCase::Extra3};

/// A set of load cases. Its code is the sum of their bit values 1, 2, 4, 8 and 16.
struct LoadCaseSet {
    static constexpr std::int32_t greatestCode = 31;

    std::int32_t code = 0;

    static constexpr std::int32_t bitOf(LoadCase loadCase) {
        return loadCase == LoadCase::Unset ? 0 : 1 << (static_cast<int>(loadCase) - 1);
    }

    constexpr bool contains(LoadCase loadCase) const { return (code & bitOf(loadCase)) != 0; }
    constexpr void insert(LoadCase loadCase) { code |= bitOf(loadCase); }

    bool operator==(const LoadCaseSet&) const = default;
};

/// Spells a set out as one flag per load case, in the order of `allLoadCases`.
constexpr std::array<bool, allLoadCases.size()> Relfcd(LoadCaseSet cases) {
    std::array<bool, allLoadCases.size()> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = cases.contains(allLoadCases[i]);
    return flags;
}

}

#pragma once

// The programs that an installation registers.

#include "base/code_page.h"
#include "project/plan/plan_entry.h"

#include <array>
#include <span>
#include <string_view>

namespace project {

/// An input program and its calculation program.
struct ProgramPair {
    std::string_view code;
    std::string_view member; ///< what its positions are, in one word
    std::string_view title;
    std::string_view input;
    std::string_view calculation;
    std::string_view version;
    std::string_view date;
    /// The files that go with a position besides its data and description.
    std::span<const int> fileKinds;
};

inline constexpr std::array columnFileKinds{kind::bindings, kind::reactions};
inline constexpr ProgramPair columnPair{.code = "K.517",
                                        .member = "Stütze"_cp,
                                        .title = "STÜTZE TH. II. O."_cp,
                                        .input = "RALK1.EXE",
                                        .calculation = "RALK2.EXE",
                                        .version = "4.50a",
                                        .date = "31.12.1997",
                                        .fileKinds = columnFileKinds};

inline constexpr std::array beamFileKinds{kind::bindings};
inline constexpr ProgramPair beamPair{.code = "K.603",
                                      .member = "Fundamentbalken",
                                      .title = "FUNDAMENTBALKEN WINKLER/KANY",
                                      .input = "mivo1.EXE",
                                      .calculation = "mivo2.EXE",
                                      .version = "6.22a",
                                      .date = " xx.xx.93 ",
                                      .fileKinds = beamFileKinds};

inline constexpr std::array programPairs{columnPair, beamPair};

/// Null for the code of a program that is not installed.
inline const ProgramPair* findProgramPair(const ProgramCode& code) {
    for (const ProgramPair& pair : programPairs) {
        if (code == pair.code)
            return &pair;
    }
    return nullptr;
}

// Two further programs of the family, whose positions are plans without a description.
inline constexpr std::string_view sectionSeriesCode = "K.341";
inline constexpr std::string_view meshSeriesCode = "K.342";

inline bool isSeriesCode(const ProgramCode& code) {
    return code == sectionSeriesCode || code == meshSeriesCode;
}

}

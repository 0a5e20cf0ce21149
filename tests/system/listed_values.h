#pragma once

// Reads the values of a printed list back and compares them with what was entered, for the seeded checks of the
// input's edges.

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/drives.h"
#include "support/child_process.h"
#include "support/column_project.h"
#include "support/printed_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace listed {

using support::PrintedChapter;
using support::words;

/// From TESSORA_RANDOM_SEED on, as many as TESSORA_ENTERED_VALUES asks for.
inline std::pair<unsigned, unsigned> seeds() {
    const char* from = std::getenv("TESSORA_RANDOM_SEED");
    const char* count = std::getenv("TESSORA_ENTERED_VALUES");
    const unsigned first = from ? static_cast<unsigned>(std::atoi(from)) : 1;
    return {first, first + (count ? static_cast<unsigned>(std::atoi(count)) : 12)};
}

/// What a run has checked and found, for its summary.
struct Tally {
    int positions = 0, values = 0, faults = 0, unlisted = 0;
};

/// The list's value of one field, against what was entered there: it must be a number that shows every place that
/// the field has, so that it differs from the entry by less than a tenth of the field's last place.
class Reader {
public:
    Reader(Tally& tally, unsigned seed) : tally_(tally), seed_(seed) {}

    void expect(std::optional<double> printed, double entered, int decimals, std::string_view what) {
        ++tally_.values;
        const double tolerance = 0.1 * std::pow(10.0, -decimals) + 1e-6 * std::abs(entered);
        if (printed && std::abs(*printed - entered) <= tolerance)
            return;
        ++tally_.faults;
        ADD_FAILURE() << "seed " << seed_ << ", " << what << ": entered "
                      << base::trim(base::formatFixed(entered, 24, decimals + 4)) << ", listed "
                      << (printed ? std::to_string(*printed) : "no number");
    }

    void expectText(std::string_view printed, std::string_view entered, std::string_view what) {
        ++tally_.values;
        if (printed == entered)
            return;
        ++tally_.faults;
        ADD_FAILURE() << "seed " << seed_ << ", " << what << ": entered \"" << entered << "\", listed \"" << printed
                      << "\"";
    }

private:
    Tally& tally_;
    unsigned seed_;
};

inline std::optional<double> number(std::string_view text) {
    return base::parseReal(base::trim(text));
}

/// The first word after the last '=' of a line.
inline std::optional<double> afterEquals(std::string_view line) {
    const std::size_t equals = line.rfind('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string> after = words(line.substr(equals + 1));
    return after.empty() ? std::nullopt : number(after.front());
}

inline std::string lineOf(const PrintedChapter& chapter, std::string_view utf8) {
    const std::string wanted = base::fromUtf8(utf8);
    for (const std::string& line : chapter.lines) {
        if (line.find(wanted) != std::string::npos)
            return line;
    }
    return {};
}

/// A fresh project for each batch of positions, calculated and listed by the installed manager.
class EnteredPositionsTest : public support::ColumnProjectTest {
protected:
    static support::ProcessResult rzman(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), support::programPath("rzman"));
        return support::ChildProcess(arguments).finish();
    }

    void begin() {
        std::filesystem::remove_all(installation.folder() + "/C");
        EXPECT_EQ(rzman({"--init"}).status, 0);
        startNewProcess();
    }

    /// Whether the position has a list. The calculation may give up on one that it cannot solve, and must say why;
    /// the reason goes to the run's summary.
    static bool isListed(int number, std::string_view batchOutput, std::string_view name, Tally& tally) {
        if (platform::fileExists(positionFile(number, project::kind::list)))
            return true;
        ++tally.unlisted;
        const std::string refusal = base::concat("Die Position ", name, " wird nicht berechnet.\n");
        const std::size_t told = batchOutput.find(refusal);
        EXPECT_NE(told, std::string::npos) << name << " has no list: " << batchOutput;
        if (told != std::string::npos)
            std::printf("%s: %s\n", std::string(name).c_str(),
                        std::string(base::splitLines(batchOutput.substr(told + refusal.size())).at(0)).c_str());
        return false;
    }
};

}

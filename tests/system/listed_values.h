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

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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

/// Each listed row beside the entry that it shows: first that there are as many rows as entries (`count` names them),
/// then `check(row, entry, what)` for each pair, `what` naming the entry and its number ("support 3").
template <class Entries, class Check>
void eachRow(Reader& reader, const std::vector<std::string>& rows, const Entries& entries, std::string_view count,
             std::string_view entry, Check&& check) {
    reader.expect(static_cast<double>(rows.size()), static_cast<double>(std::size(entries)), 0, count);
    for (std::size_t k = 0; k < std::min(rows.size(), std::size(entries)); ++k)
        check(rows[k], entries[k], base::concat(entry, " ", std::to_string(k + 1)));
}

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

    /// The positions of all seeds, in projects of 20: `enter(seed, name)` adds the seed's position and gives its number
    /// with what was entered, or nothing where the seed draws none; the manager calculates each project's positions
    /// in one batch, and `check(seed, number, entered, reader)` reads each listed one back.
    template <class Entered, class Enter, class Check>
    void calculateInBatches(std::string_view prefix, Tally& tally, Enter&& enter, Check&& check) {
        constexpr unsigned perProject = 20;
        const auto [first, end] = seeds();
        for (unsigned from = first; from < end; from += perProject) {
            begin();
            std::vector<std::string> command{"--calculate"};
            std::vector<std::tuple<unsigned, int, Entered>> entered;
            for (unsigned seed = from; seed < std::min(end, from + perProject); ++seed) {
                std::string name = base::concat(prefix, std::to_string(seed));
                std::optional<std::pair<int, Entered>> added = enter(seed, name);
                if (!added)
                    continue;
                entered.emplace_back(seed, added->first, std::move(added->second));
                command.push_back(std::move(name));
            }
            const support::ProcessResult batch = rzman(command);
            for (const auto& [seed, number, values] : entered) {
                ++tally.positions;
                Reader reader(tally, seed);
                if (!isListed(number, batch.output, base::concat(prefix, std::to_string(seed)), tally))
                    continue;
                try {
                    check(seed, number, values, reader);
                } catch (const std::exception& missing) {
                    ADD_FAILURE() << "seed " << seed << ": " << missing.what();
                }
            }
        }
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

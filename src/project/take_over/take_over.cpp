#include "project/take_over/take_over.h"

#include "base/format.h"
#include "base/numbers.h"
#include "files/position_names.h"
#include "platform/drives.h"
#include "project/chain/project_files.h"
#include "project/installation/projects.h"
#include "project/plan/plan_list.h"

#include <algorithm>

namespace project {
namespace {

using mask::ListEntry;
using mask::TakeOverAnswer;
using mask::TakeOverState;
using Stage = TakeOverState::Stage;

constexpr int visibleEntries = 10;
constexpr int positionWidth = 18;
constexpr int valueWidth = 28;

// The columns of a line of a position's reaction text, after its name.
constexpr int kindColumn = 16;
constexpr mask::Emphasis valueColumns{20, 8};

std::string currentProjectDirectory() {
    const std::string text = platform::readFile(currentProjectFile).value_or("");
    const std::vector<std::string_view> lines = base::splitLines(text);
    return std::string(lines.empty() ? "" : platform::directoryOf(lines.front()));
}

bool offersWantedResults(const PlanEntry& entry, const TakeOverState& state) {
    for (int column = 1; const std::uint8_t wanted : state.programMasks) {
        if (static_cast<std::uint8_t>(entry.text3[column++]) & wanted)
            return true;
    }
    return false;
}

std::vector<ListEntry> positionEntries(const TakeOverState& state) {
    const std::string directory = currentProjectDirectory();
    const std::optional<PlanList> plan = plannl(directory);
    const auto names = readNameIndex(directory);
    if (!plan || !names || !platform::fileExists(base::concat(directory, projectControlName)))
        return {};
    std::vector<ListEntry> entries;
    for (const ListedPosition& named : *names) {
        const PlanEntry entry = plan->stored(named.number);
        if (named.number <= plan->slotCount() && entry.hasFile(kind::reactionText) && offersWantedResults(entry, state))
            entries.push_back(
                {.display = base::concat(' ', named.entry.name), .value = static_cast<float>(named.number)});
    }
    return entries;
}

/// Moments and horizontal forces have a direction after their letter, which the filter leaves open.
bool passesFilter(std::string_view line, std::string_view filter) {
    filter = base::trimRight(filter);
    const int compared = filter == "M" || filter == "H" ? 1 : 3;
    return filter.empty() || base::equalPadded(base::columns(line, kindColumn, kindColumn + compared - 1), filter);
}

std::vector<ListEntry> valueEntries(const TakeOverState& state) {
    const std::string path = currentProjectDirectory() + files::Posnsr(state.chosenPosition, kind::reactionText);
    const std::string text = platform::readFile(path).value_or("");
    std::vector<ListEntry> entries;
    for (const std::string_view line : base::splitLines(text)) {
        const std::string digits =
            base::columns(line, valueColumns.start, valueColumns.start + valueColumns.length - 1);
        float value = 0;
        if (passesFilter(line, state.lineFilter) && !base::isBlank(digits) && base::scan("(F8.3)", digits, value)) {
            const std::string display = " " + base::columns(line, 1, kindColumn - 1) + " = " + digits;
            entries.push_back({.display = display, .value = value, .emphasis = valueColumns});
        }
    }
    return entries;
}

/// Below the field where there is room, else to its right, else to its left.
mask::Cell placeList(const mask::TakeOverRequest& field, int rows, int width) {
    mask::Cell cell = field.cell.below(2);
    if (cell.row + rows > mask::screenRows)
        cell = {mask::screenRows - rows - 1, field.cell.column + base::length(field.text) + 1};
    if (cell.column + width > mask::screenColumns)
        cell.column = field.cell.column - width - 1;
    return cell;
}

TakeOverAnswer offer(const mask::TakeOverRequest& field, std::vector<ListEntry> entries, int width) {
    constexpr int scrollBarWidth = 3;
    if (entries.empty())
        return {TakeOverAnswer::Result::Failed};
    const int rows = std::min(visibleEntries, static_cast<int>(entries.size()));
    const mask::Cell cell = placeList(field, rows, width + (std::ssize(entries) > rows ? scrollBarWidth : 0));
    return {TakeOverAnswer::Result::Listed,
            {.cell = cell, .width = width, .entries = std::move(entries), .visibleRows = rows}};
}

/// After a failure the list of positions stays open.
TakeOverAnswer listValues(const mask::TakeOverRequest& field, TakeOverState& state) {
    if (!field.cursorValue)
        return {TakeOverAnswer::Result::Failed};
    if (state.stage == Stage::Positions)
        state.chosenPosition = base::nint(*field.cursorValue);
    TakeOverAnswer answer = offer(field, valueEntries(state), valueWidth);
    if (answer.result == TakeOverAnswer::Result::Listed)
        state.stage = Stage::Values;
    return answer;
}

}

TakeOverAnswer Lmlast(const mask::TakeOverRequest& request, TakeOverState& state) {
    if (state.stage != Stage::None)
        return listValues(request, state);
    if (!base::equalIgnoringCase(base::trim(request.text), "L"))
        return {TakeOverAnswer::Result::NoCommand};
    TakeOverAnswer answer = offer(request, positionEntries(state), positionWidth);
    if (answer.result == TakeOverAnswer::Result::Listed)
        state.stage = Stage::Positions;
    return answer;
}

}

#include "project/menu/pick_list.h"

#include "mask/fields/next_field.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/drawing.h"
#include "mask/screen/mask_system.h"
#include "project/menu/field_loop.h"
#include "project/menu/masks.h"
#include "project/plan/names.h"
#include "project/startup/program_state.h"

namespace project {
namespace {

constexpr mask::CellArea listArea{.row = 6, .column = 57, .rows = 19, .columns = 22};
constexpr int visibleNames = 15;

mask::SelectionList selectionListOf(const std::vector<PositionName>& names) {
    const bool scrolls = std::ssize(names) > visibleNames;
    mask::SelectionList list{.cell = {8, scrolls ? 58 : 59},
                             .width = 18,
                             .kind = mask::ListKind::OneKey,
                             .permanent = true,
                             .visibleRows = scrolls ? visibleNames : 0};
    for (const PositionName& name : names)
        list.entries.push_back({.display = base::concat(' ', name), .value = list.entries.size() + 1.0f});
    return list;
}

/// The number of the chosen entry; none when the dialogue is left.
std::optional<int> choose(const mask::SelectionList& list) {
    for (int choice = 1;;) {
        mask::nextField().list = list;
        const mask::FieldExit exit =
            mask::Numein({.cell = list.cell, .format = mask::NumberFormat::I(4)}, mask::FieldMode::Edit, choice);
        if (exit == mask::FieldExit::Escape || exit == mask::FieldExit::PageUp)
            return std::nullopt;
        if (exit == mask::FieldExit::Back)
            continue;
        Move move = exit == mask::FieldExit::Forward || mask::focusMoving() ? Move::Again : Move::Accept;
        while (move == Move::Again)
            move = askEndOfMask();
        if (move == Move::Leave)
            return std::nullopt;
        if (move == Move::Accept)
            return choice;
    }
}

}

std::vector<PositionName> Posss(const PlanList& list, std::string_view pattern, Wanted wanted) {
    std::vector<PositionName> names;
    for (const auto& [number, entry] : list.positions()) {
        const bool usable = wanted == Wanted::Any ? entry.hasFile(kind::data) || commal().keepsOwnDataFile
                                                  : entry.hasFile(kind::data) && !entry.isInterrupted();
        if (usable && entry.code == commal().code.view() && wildcard(entry.name, pattern))
            names.push_back(entry.name);
    }
    return names;
}

std::optional<PositionName> Possdl(const std::vector<PositionName>& names) {
    showMask(MenuMask::PickList);
    const std::optional<int> choice = choose(selectionListOf(names));
    mask::Lmfill(listArea);
    if (!choice)
        return std::nullopt;
    return *choice >= 1 && *choice <= std::ssize(names) ? names[*choice - 1] : PositionName{};
}

std::optional<PositionName> Posspk(std::string_view pattern, Wanted wanted) {
    const std::vector<PositionName> names = Posss(plannh(), pattern, wanted);
    return names.empty() ? PositionName(pattern) : Possdl(names);
}

}

/*
 * Prints the loads of one load case. `Stausl` writes the heading, the case's name and, for the
 * first case, the notes on signs; `LoadTable` then lists the forces and, under a subheading, the
 * loads that `isDeformation` picks out. A load gets one row for each of its two values that is to
 * be shown, and `layoutOf` says which lines of the text block name them. Case number, load number
 * and value slot together lead to a value's binding, which can replace the typed number.
 */
#include "base/format.h"
#include "column/listing/chapters.h"
#include "column/listing/layout.h"
#include "column/position/load_fields.h"
#include "project/bindings/bindings.h"

#include <algorithm>

namespace column {
namespace {

// Decides about a value of zero: `UnlessZero` leaves its row out if it has no binding mark,
// `Always` prints it.
enum class Shown { UnlessZero, Always };

/// One of the two values of a load type.
struct ValueLine {
    int offset; ///< of its name and caption, from the block's first line
    Shown shown = Shown::UnlessZero;
};

struct RowLayout {
    ValueLine first;
    ValueLine second;
    // Makes the row name the first and the last segment even if they are the same.
    bool overRange = false;
};

// The offsets count within the block that `printLoad` is given, so one offset can mean different
// names: `ImposedY` and the default both start at 0, for example. A change in the order of a
// block's lines has to be followed here.
RowLayout layoutOf(LoadType type) {
    switch (type) {
    case LoadType::Horizontal: return {{2}, {3}};
    case LoadType::Moment: return {{4}, {5}};
    case LoadType::LineYX: return {{6, Shown::Always}, {7, Shown::Always}, true};
    case LoadType::LineZX: return {{8, Shown::Always}, {9, Shown::Always}, true};
    case LoadType::LineAxial: return {{10, Shown::Always}, {11, Shown::Always}, true};
    case LoadType::Temperature: return {{12}, {13}, true};
    case LoadType::ImposedY: return {{0}, {7}};
    case LoadType::ImposedZ: return {{1}, {2}};
    case LoadType::Inclination: return {{3}, {4, Shown::Always}, true};
    case LoadType::Bow: return {{5}, {6, Shown::Always}, true};
    default: return {{0}, {1}};
    }
}

bool isDeformation(const Load& load) {
    return load.actsAtNode() || load.isPreDeformation();
}

class LoadTable {
public:
    LoadTable(ListingTexts& texts, const ColumnModel& model, const project::BindingTable& bindings, int loadCaseNo)
        : texts_(texts), model_(model), bindings_(bindings), loadCaseNo_(loadCaseNo),
          head_(texts.Ardtxt(Block::LoadHead)) {}

    void print() {
        head_.printTableHead();
        const std::vector<Load>& loads = model_.loadCases.at(loadCaseNo_ - 1).loads;
        const TextBlock forces = texts_.Ardtxt(Block::Loads);
        for (int loadNo = 1; const Load& load : loads) {
            if (!isDeformation(load) && load.type != LoadType::None)
                printLoad(forces, load, loadNo);
            // Skipped loads are counted too, because the number is part of the key to the
            // bindings. With a force, an empty entry and a moment, the moment is load 3 in both
            // passes.
            ++loadNo;
        }
        if (std::ranges::any_of(loads, isDeformation))
            printDeformations(loads);
    }

private:
    void printDeformations(const std::vector<Load>& loads) {
        constexpr int subheadingWidth = 20;
        const TextBlock deformations = texts_.Ardtxt(Block::ImposedDeformations);
        emptyLines();
        // Holds the subheading and the first row below it on one page, so it has to come before
        // both.
        keepTogether(2);
        head_.printRow(base::padded(deformations.line(1), subheadingWidth));
        for (int loadNo = 1; const Load& load : loads) {
            if (isDeformation(load))
                printLoad(deformations, load, loadNo);
            ++loadNo;
        }
    }

    /// Where the load acts and its factors, for the first line of its row.
    std::string placeAndFactors(const Load& load, bool overRange) const {
        constexpr int factorColumn = 54;
        std::string row = overRange ? base::format("(16X,I2,' bis ',I2)", load.firstSegment, load.lastSegment)
                                    : base::format("(16X,I2)", load.firstSegment);
        // The factor fills columns 54 to 57. The permanent factor is appended rather than placed,
        // and lands in columns 61 to 65 only because the row ends exactly here.
        base::putAt(row, factorColumn, base::format("(F4.2)", load.loadFactor));
        // The permanent factor matters only with creep, so its column stays empty without it.
        if (model_.creepCoefficient != 0)
            row += base::format("(3X,F5.2)", load.permanentFactor);
        return row;
    }

    std::optional<std::string> bindingMark(const Load& load, int loadNo, int valueNo) const {
        constexpr int markWidth = 6;
        const std::optional<int> slot = bindingSlot(load.type, valueNo);
        // A value of a type that has no slot cannot be bound and never has a mark.
        return slot ? project::lw_marke(bindings_, {loadCaseNo_, loadNo, *slot}, markWidth) : std::nullopt;
    }

    /// A bound value is listed as the calculation takes it, not as it was typed. Where the source has no result
    /// yet, the value stays blank, and the list of bindings below the loads says so.
    std::string listedValue(const Load& load, int loadNo, int valueNo, float typed) const {
        constexpr int width = 8;
        const int decimals = isDeformation(load) ? 4 : 2;
        const std::optional<int> slot = bindingSlot(load.type, valueNo);
        // Number 0 means that nothing is bound to the slot, so the typed value is listed.
        if (!slot || project::lw_nummer(bindings_, {loadCaseNo_, loadNo, *slot}) == 0)
            return fittedNumber(typed, width, decimals);
        const std::optional<float> bound = project::lw_wert(bindings_, typed, {loadCaseNo_, loadNo, *slot});
        return bound ? fittedNumber(*bound, width, decimals) : std::string(width, ' ');
    }

    void printLoad(const TextBlock& block, const Load& load, int loadNo) const {
        const RowLayout layout = layoutOf(load.type);
        // Depends on the order of `LoadType`: everything up to `Vertical` counts here. A non-zero
        // first value then shows the range of segments, even for a single one.
        const bool isWeight = load.type <= LoadType::Vertical && load.value1 != 0;
        std::string row = placeAndFactors(load, layout.overRange || isWeight || load.lastSegment > load.firstSegment);
        for (const int valueNo : {1, 2}) {
            const ValueLine line = valueNo == 1 ? layout.first : layout.second;
            const float value = valueNo == 1 ? load.value1 : load.value2;
            const std::optional<std::string> mark = bindingMark(load, loadNo, valueNo);
            // A bound value gets its row even if 0 was typed, since the number to list comes from
            // the binding.
            if (value == 0 && line.shown == Shown::UnlessZero && !mark)
                continue;
            putValue(row, block, line, listedValue(load, loadNo, valueNo, value), mark);
            head_.printRow(row);
            // Place and factors appear once per load, with the first value that is printed. If the
            // first value is skipped, the row is not cleared and they go out with the second. If
            // both are skipped, the load has no row at all.
            row.clear();
        }
    }

    /// A line of the block is a name and a caption. The block's last two values say where the caption begins in
    /// that line and in the row.
    static void putValue(std::string& row, TextBlock block, ValueLine line, std::string_view value,
                         const std::optional<std::string>& mark) {
        constexpr int nameWidth = 15;
        constexpr int captionWidth = 22;
        constexpr int lastMarkColumn = 52;
        const auto [firstLine, lineCount, captionStart, captionColumn] = block.values;
        // The value has to be in the line before the caption is cut out of it.
        block.fill(firstLine + line.offset, value);
        const std::string text = block.line(firstLine + line.offset);
        base::putAt(row, 1, base::padded(text, nameWidth));
        base::putAt(row, captionColumn, base::columns(text, captionStart, captionStart + captionWidth - 1));
        if (mark)
            base::putAt(row, lastMarkColumn + 1 - base::length(*mark), *mark);
    }

    // These are references, so the table must not outlive the constructor's arguments. `Stausl`
    // uses it as a temporary.
    ListingTexts& texts_;
    const ColumnModel& model_;
    const project::BindingTable& bindings_;
    int loadCaseNo_;
    TextBlock head_;
};

}

void Stausl(ListingTexts& texts, const ColumnModel& model, const project::BindingTable& bindings, int loadCaseNo) {
    beginUnit();
    keepTogether(loadCaseNo == 1 ? 10 : 7);
    emptyLines(2);
    Kapueb(CaseChapter::Loads, model, loadCaseNo);
    emptyLines();
    writeCaseName(texts, model.loadCases.at(loadCaseNo - 1));
    // The signs are explained once, above the first case's table.
    if (loadCaseNo == 1) {
        constexpr int gapHeadAndFirstRow = 4;
        const TextBlock signs = texts.Ardtxt(Block::LoadSigns);
        // Covers the signs and the lines down to the first row, so that the notes do not part from
        // the table they explain.
        keepTogether(signs.count() + gapHeadAndFirstRow);
        signs.printBody();
        emptyLines();
    }
    LoadTable(texts, model, bindings, loadCaseNo).print();
    project::lw_ausg(bindings, loadCaseNo);
    endTable();
    endUnit();
}

}

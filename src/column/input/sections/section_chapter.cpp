/*
 * Runs the input page for cross-sections on top of the general table chapter. The table is built
 * from the draft's sections, edited cell by cell and written back by store, while check judges it
 * against the polygons entered. Two columns get their own editors: the minimum reinforcement, and
 * the polygon number of a polygon row. A small state carried from rowAdded through typeFieldLeft
 * to editField lets a newly added polygon row propose a new polygon.
 */
#include "column/input/chapters.h"

#include "column/input/polygon/polygon_field.h"
#include "column/input/sections/section_table.h"
#include "column/input/table/table_chapter.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/status_line.h"
#include "mask/screen/waiting.h"

#include <algorithm>
#include <array>
#include <utility>

namespace column::input {
namespace {

/// By the code of the minimum reinforcement.
constexpr std::array<float, 3> minimumSteelPercent{0, 0.5f, 0.8f};

mask::SelectionList minimumSteelList(Cell field) {
    // The row is limited so that the list never begins lower than three rows above the status
    // line, however far down the field is.
    return {.cell = {std::min(field.row, mask::statusRow - 3), field.column - 9},
            .width = 7,
            .entries = {{.display = " KEINE ", .value = minimumSteelPercent[0]},
                        {.display = " 0.5 % ", .value = minimumSteelPercent[1]},
                        {.display = " 0.8 % ", .value = minimumSteelPercent[2]}}};
}

/// The calculation takes every code but 0 and 1 for the last rule.
float percentOf(float code) {
    // The code is rounded first: 1 gives 0.5, while 2, 7 and -1 all give 0.8.
    const int rule = base::nint(code);
    return rule == 0 || rule == 1 ? minimumSteelPercent.at(rule) : minimumSteelPercent.back();
}

/// The minimum reinforcement: shown in percent, stored as a code.
FieldExit Getdt1(const TableField& field) {
    for (;;) {
        // Worked out anew from the stored code in each round, so a refused percentage is
        // forgotten.
        float percent = percentOf(field.value());
        const mask::FixedPointField percentField{
            .cell = field.cell,
            .format = mask::NumberFormat::F(field.width, field.decimals),
            .takeOver = percentOf(field.takeOver),
            .setup = {.list = minimumSteelList(field.cell), .helpNumber = helpNumber(field.help)}};
        const FieldExit exit = mask::Fne(percentField, field.mode, percent);
        // Any way out but Enter leaves the stored code as it was.
        if (exit != FieldExit::Enter)
            return exit;
        // The position in the array is the code, so 0.8 is stored as 2. A row that held code 5
        // also shows 0.8, and confirming it with Enter turns the 5 into 2.
        if (const auto rule = std::ranges::find(minimumSteelPercent, percent); rule != minimumSteelPercent.end()) {
            field.value() = cellOf(rule - minimumSteelPercent.begin());
            return exit;
        }
        mask::Belmsk();
    }
}

class SectionChapter final : public TableChapter {
public:
    explicit SectionChapter(Draft& draft)
        : TableChapter(Kvtld2(draft.model.sections), Inims2(), Help::Sections, Sketch::None), draft_(draft) {}

private:
    /// A row that has just been added, and then confirmed as a polygon, proposes to add a polygon.
    enum class NewSection { None, Added, Polygon };

    /// The polygon window reaches beyond the mask.
    void drawMask() override {
        mask::Eas();
        TableChapter::drawMask();
    }

    FieldResult editField(const TableField& field) override {
        if (field.place.column == SectionColumn::MinimumSteel)
            return Getdt1(field);
        const bool isPolygonNo =
            sectionRowOf(field.row).type == SectionType::Polygon && field.place.column == SectionColumn::PolygonNo;
        // Display has to return before the exchange below, or merely drawing the row would use up
        // the proposal.
        if (!isPolygonNo || field.mode == FieldMode::Display)
            return Getdt0(field);
        // The proposal is made once: the exchange resets the state whatever the polygon field then
        // returns.
        return Getdt5(field, draft_.polygons, std::exchange(newSection_, NewSection::None) == NewSection::Polygon);
    }

    void rowAdded() override { newSection_ = NewSection::Added; }

    void typeFieldLeft(FieldExit exit, int type) override {
        // Only Enter on the type field of a row just added counts. Leaving it in another way, or
        // with another type, drops the proposal, and so does passing the type field of an older
        // row.
        const bool confirmed = newSection_ == NewSection::Added && exit == FieldExit::Enter;
        newSection_ = confirmed && SectionType{type} == SectionType::Polygon ? NewSection::Polygon : NewSection::None;
    }

    void store() override { Zapis(table(), draft_.model.sections); }

    Verdict check() override {
        const Verdict verdict = Kvtpk2(table(), draft_.polygons);
        // Warnings do not prevent this; only a table without a fault has its corner offsets
        // renewed.
        if (!verdict.fault)
            renewCornerOffsets(table());
        return verdict;
    }

    // Refers to the caller's draft, which must outlive the chapter; store writes straight into its
    // model.
    Draft& draft_;
    NewSection newSection_ = NewSection::None;
};

}

FieldExit editSections(Draft& draft) {
    return SectionChapter(draft).run();
}

}

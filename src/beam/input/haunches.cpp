/*
 * Edits the sections at both ends of all haunches in one table with two rows per haunch. On
 * construction it notes which rows are empty and fills in the first proposals; after that each
 * entered row passes its section on to the next one if that is still untouched. SectionFields
 * supplies the input fields of a row and calls back for the proposal and for the slope check.
 */
#include "beam/input/haunches.h"

#include "beam/input/section_fields.h"
#include "beam/sketch/sketches.h"

namespace beam {
namespace {

/// DIN 1045 counts no haunch that is steeper than 1 : 3.
bool isTooSteep(const Haunch& haunch, float length) {
    // The direction of the slope does not matter. A height difference of 0.30 m gives 0.90, which
    // is too steep for a length of 0.80 m but not for 1.00 m.
    return 3 * metres(std::abs(haunch.start.height - haunch.end.height)) > length;
}

/// Two rows for each haunch: its start, then its end.
class HaunchTable {
public:
    // Emptiness is recorded for all rows before any proposal is written, since a proposed row
    // would no longer look empty. If rows 1 and 2 are filled and 3 and 4 empty, row 3 is proposed
    // from row 2, while row 4 waits until row 3 has been entered.
    explicit HaunchTable(Model& model) : model_(model), sections_(model, help::haunchSection) {
        for (int row = 1; row <= rowCount(); ++row)
            wasEmpty_.push_back(sectionOf(row) == Section{});
        untouched_ = wasEmpty_;
        for (int row = 1; row <= rowCount(); ++row) {
            if (row == 1 || !wasEmpty_[row - 2])
                propose(row);
        }
    }

    Outcome run() {
        const auto drawShapes = [](forms::Graphics& graphics, int /*row*/) { Pschni(graphics); };
        return QLMSK2(forms::Table{.layout = {.title = {{8, 10}, text::haunchesTitle},
                                              .headings = {{{14, 9}, text::haunchesHeadGroups},
                                                           {{15, 4}, text::haunchesHeadNames},
                                                           {{16, 8}, text::haunchesHeadUnits},
                                                           {{17, 4}, text::headRule}},
                                              .sketch = {{partsSketchPlace, drawShapes}},
                                              .help = help::haunchesTable},
                                   .rowCount = rowCount(),
                                   .fields = [this](Row row) { return fields(row); }});
    }

private:
    int rowCount() const { return 2 * static_cast<int>(model_.haunches.size()); }
    static bool isStart(int row) { return row % 2 == 1; }
    // Rows count from one, haunches from zero: rows 3 and 4 both lead to index 1.
    Haunch& haunchOf(int row) { return model_.haunches[(row - 1) / 2]; }
    Section& sectionOf(int row) { return isStart(row) ? haunchOf(row).start : haunchOf(row).end; }
    const Part& partOf(int row) { return model_.part(haunchOf(row).partNumber); }

    Fields fields(Row row) {
        const int number = row.number;
        const Part& part = partOf(number);
        const bool atStart = isStart(number);
        Fields fields{
            Field::shown(inColumn(4), "I2", haunchOf(number).partNumber).onlyIf(atStart),
            Field::shown(inColumn(7), "F6.3", part.length).onlyIf(atStart),
            labelField(inColumn(14), text::haunchEnds.entry(atStart ? 1 : 2)),
            labelField(inColumn(21), text::sectionShapes.entry(static_cast<int>(part.shape))).onlyIf(atStart),
        };
        sections_.appendTo(fields, {.section = sectionOf(number),
                                    .shape = part.shape,
                                    .row = number,
                                    .isNew = wasEmpty_[number - 1] && row.isFresh,
                                    .onEnter = [this, number] { carryOn(number); },
                                    .heightCheck = [this, number] { return checkSlope(number); }});
        return fields;
    }

    // The slope needs both heights, so it is checked at the end row, and only for DIN 1045. The
    // complaint is a warning.
    std::optional<Complaint> checkSlope(int row) {
        if (isStart(row) || model_.designCode != DesignCode::Din1045 || !isTooSteep(haunchOf(row), partOf(row).length))
            return std::nullopt;
        return Complaint{text::haunchTooSteep, Complaint::Weight::Warning};
    }

    // The row has to be marked first, or a later proposal from above would overwrite what was
    // entered. The last row has no successor.
    void carryOn(int row) {
        untouched_[row - 1] = false;
        if (row < rowCount())
            propose(row + 1);
    }

    /// An empty row follows the one above it until something is entered into it.
    void propose(int row) {
        if (!untouched_[row - 1])
            return;
        sectionOf(row) = row == 1 ? firstSection(model_) : sectionOf(row - 1);
        // The row above may belong to a part of another shape, so a strip does not keep the copied
        // width.
        if (partOf(row).shape == SectionShape::Strip)
            sectionOf(row).width = stripWidth;
    }

    Model& model_;
    SectionFields sections_;
    // Stays as it was at the start, while untouched_ loses a row with each entry.
    std::vector<bool> wasEmpty_;
    std::vector<bool> untouched_;
};

}

Outcome editHaunches(Model& model) {
    // An empty table would have no rows to stop at, so the chapter goes on and the visit is not
    // recorded through afterVisit.
    if (model.haunches.empty())
        return Outcome::Accepted;
    return afterVisit(model, InputMask::Haunches, HaunchTable(model).run());
}

}

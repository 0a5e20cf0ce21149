/*
 * Runs the chapter in which the column's segments are entered as a table and stores them back in
 * the model. SegmentChapter hands the filled table and its layout to its base and picks the editor
 * of a field by its column. It keeps a copy of the segments as found, because storing replaces the
 * model's list but still needs the old count and the old foot's supports. Once the chapter has
 * ended, editSegments looks at the model for a bow that meets a column of one element.
 */
#include "column/input/chapters.h"

#include "column/input/segments/segment_table.h"
#include "column/input/table/table_chapter.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace column::input {
namespace {

/// `name` is the column's heading, which the message for a count below 1 does not give.
FieldExit editCount(const TableField& field, int most, Message tooLarge, std::string_view name) {
    const float before = field.value();
    for (;;) {
        const FieldExit exit = Getdt0(field);
        // Only Enter is checked; every other exit leaves at once. The upper bound itself is
        // allowed.
        if (exit != FieldExit::Enter || (field.value() > 0 && field.value() <= cellOf(most)))
            return exit;
        // The exchange restores the old value and yields the refused one, which picks the message:
        // with a most of 5, a 7 is too large, while 0 or -1 is not positive.
        if (std::exchange(field.value(), before) > 0)
            show(tooLarge);
        else
            show(Message::NotPositive, name);
    }
}

/// The number of elements.
FieldExit Getdt6(const TableField& field) {
    return editCount(field, maxSegmentElements, Message::TooManyElements, "Teilung");
}

/// The number of a section.
FieldExit Getdt8(const TableField& field, int sectionCount) {
    return editCount(field, sectionCount, Message::NoSuchSection, "Querschnitt Nr.");
}

/// Yes or no.
FieldExit Getdt3(const TableField& field) {
    return askYesNo({field.cell, field.takeOver, field.help}, field.mode, field.value());
}

/// Whether the yes/no field that refers to the segment above exists in a row.
bool Getdt7(int row) {
    return row > 1;
}

class SegmentChapter final : public TableChapter {
public:
    explicit SegmentChapter(ColumnModel& model)
        : TableChapter(Kvtld3(model.segments), Inims3(), Help::Segments, Sketch::Segments), model_(model),
          entered_(model.segments) {}

private:
    FieldResult editField(const TableField& field) override {
        switch (field.place.column) {
        case SegmentColumn::SectionNo: return Getdt8(field, model_.sectionCount());
        case SegmentColumn::Elements: return Getdt6(field);
        case SegmentColumn::Stepped:
        case SegmentColumn::Continued: return Getdt3(field);
        default: return Getdt0(field);
        }
    }

    bool appliesTo(Place place) const override { return place.column != SegmentColumn::Continued || Getdt7(place.row); }
    void store() override { model_.segments = Zapis(table(), entered_); }
    Verdict check() override { return Kvtpk3(table(), model_.sectionCount()); }

    ColumnModel& model_;
    std::vector<Segment> entered_; ///< as the chapter has found them
};

bool hasBow(const LoadCase& loadCase) {
    return std::ranges::any_of(loadCase.loads, [](const Load& load) { return load.type == LoadType::Bow; });
}

}

FieldExit editSegments(Draft& draft) {
    ColumnModel& model = draft.model;
    const FieldExit exit = SegmentChapter(model).run();
    // The count comes first, so that segment 1 is looked at only when it is the sole one. The
    // message does not alter the exit.
    if (model.segmentCount() == 1 && model.segment(1).elements == 1 && std::ranges::any_of(model.loadCases, hasBow))
        show(Message::BowOnSingleElement);
    return exit;
}

}

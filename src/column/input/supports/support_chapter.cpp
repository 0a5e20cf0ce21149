/*
 * Runs the chapter for the supports on a table with a fixed number of rows, sending displacements
 * and rotations to different field editors.
 */
#include "column/input/chapters.h"

#include "column/input/supports/support_field.h"
#include "column/input/supports/support_table.h"
#include "column/input/table/table_chapter.h"

namespace column::input {
namespace {

class SupportChapter final : public TableChapter {
public:
    explicit SupportChapter(ColumnModel& model)
        : TableChapter(Kvtld4(model), Inims4(model), Help::Supports, Sketch::Supports, Rows::Fixed), model_(model) {}

private:
    FieldResult editField(const TableField& field) override {
        if (field.place.column < SupportColumn::RotationY)
            return Getdt2(field, table().rowCount());
        // The model's footing is passed by reference, so the foot's window changes it at once and
        // not only when the table is stored.
        return Getdt4(field, table().rowCount(), model_.footSpring);
    }

    void store() override { Zapis(table(), model_); }
    Verdict check() override { return Kvtpk4(table(), model_.planeCode); }

    ColumnModel& model_;
};

}

FieldExit editSupports(Draft& draft) {
    // Set before the run, so it holds however the chapter is left.
    draft.dependsOnDirection = true;
    return SupportChapter(draft.model).run();
}

}

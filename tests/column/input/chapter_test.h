#pragma once

#include "base/text.h"
#include "column/input/chapters.h"
#include "column/position/load_fields.h"
#include "column/position/work_files.h"
#include "mask/screen/mask_system.h"
#include "mask/window/window.h"
#include "project/bindings/bindings.h"
#include "project/bindings/table.h"
#include "support/column_models.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace column::input {

/// A window in which single chapters edit a draft.
class ChapterTest : public support::ProjectTest {
protected:
    ChapterTest() {
        mask::iniqwwin({.title = "Test", .programCode = "K.517"});
        mask::Inimsk();
        mask::helpName() = helpFileName;
        project::installBindings(*session);
        project::lw_init(session->bindings, project::BindFile::work(), lastLoadField);
    }

    void load(const support::columns::ColumnPosition& position) {
        writeWorkPolygons(position.polygons);
        draft = {position.model, storedPolygons(position.polygons), true};
    }

    /// The chapter must end with the script's last step.
    FieldExit run(const std::function<FieldExit(Draft&)>& chapter, std::string_view script) {
        host.play(script);
        const FieldExit exit = chapter(draft);
        EXPECT_EQ(host.stepsLeft(), 0u);
        return exit;
    }

    /// A chapter that is handed the session as well.
    FieldExit run(FieldExit (*chapter)(project::Session&, Draft&), std::string_view script) {
        return run([&](Draft& edited) { return chapter(*session, edited); }, script);
    }

    /// A chapter that takes the bindings of the loads along: those of the test's session.
    FieldExit run(FieldExit (*chapter)(Draft&, project::BindingTable&), std::string_view script) {
        return run([&](Draft& edited) { return chapter(edited, session->bindings); }, script);
    }

    /// A step of the script: the field that waits must begin on this cell.
    void expectCursorAt(Cell cell) {
        host.then([cell] {
            EXPECT_EQ(mask::Lmgpma().targetCell.row, cell.row);
            EXPECT_EQ(mask::Lmgpma().targetCell.column, cell.column);
        });
    }

    /// Binds a field to a fixed value, by which the binding can be recognised wherever it goes.
    static void bind(project::FieldIndex field, int value) {
        const auto kind = field.slot > 3 ? project::FieldKind::Moment : project::FieldKind::Force;
        project::BindingTable& table = session->bindings;
        table.set(field, {.number = project::Numfrei(table, -1), .fieldKind = kind, .value = 1.0 * value});
    }

    /// Load case, row, slot and value of every binding.
    using Bindings = std::vector<std::array<int, 4>>;
    static Bindings bindings() {
        Bindings all;
        for (const auto& [field, binding] : session->bindings.bindings)
            all.push_back({field.group, field.row, field.slot, static_cast<int>(binding.value)});
        return all;
    }

    Draft draft;
    ColumnModel& model = draft.model;
};

inline FieldExit editDeformationsOnwards(project::Session& session, Draft& draft) {
    return editDeformations(session, draft, FieldExit::Enter);
}

}

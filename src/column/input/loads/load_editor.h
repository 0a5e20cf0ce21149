#pragma once

#include "column/input/loads/load_case_bar.h"
#include "column/input/screen/sketch_button.h"

namespace project {
class Session;
}

namespace column::input {

/// One load table of one load case, with the load-case bar above it.
class LoadEditor final : public TableEditor {
public:
    /// A force is bound in the session's binding table.
    LoadEditor(project::Session& session, ColumnModel& model, int loadCaseNo, LoadGroup group, Sketch& sketch);

    /// Edits until the table passes its check, or the user turns back or has the table deleted or replaced.
    FieldExit run();

    /// What the bar was left with; `Kind::None` when the table was left instead.
    [[nodiscard]] CaseRequest request() const { return bar_.request(); }

    /// Lets `run` begin with the name of the load case.
    void askForName() { asksForName_ = true; }

    /// Checks the table without a word. After a fault `run` begins on it, with its message.
    [[nodiscard]] bool hasFault();

private:
    FieldResult editField(const TableField& field) override;
    ButtonAnswer offerButtons(FieldMode mode) override;
    void pageShown() override;
    void store() override;
    void rowDeleted(int row) override;
    void typeChanged(int row) override;

    [[nodiscard]] Verdict check();
    [[nodiscard]] LoadCase& loadCase() { return model_.loadCases.at(loadCaseNo_ - 1); }

    project::Session& session_;
    ColumnModel& model_;
    int loadCaseNo_;
    LoadGroup group_;
    Sketch& sketch_;
    LoadCaseBar bar_;
    bool asksForName_ = false;
    std::optional<Message> openingMessage_;
};

}

#pragma once

#include "column/input/loads/load_table.h"
#include "column/input/table/table_editor.h"

namespace column::input {

/// What the user wants done with the load cases. The bar only reports it.
struct CaseRequest {
    enum class Kind { None, Switch, Create, Delete, CopyFrom };

    Kind kind = Kind::None;
    int loadCase = 0; ///< to switch to, or to copy from
};

/// The buttons above a load table. With the first table they also name, flag, create and delete load cases.
class LoadCaseBar {
public:
    LoadCaseBar(std::vector<LoadCase>& cases, int current, LoadGroup group)
        : cases_(cases), current_(current), managesCases_(group == LoadGroup::Forces) {}

    /// The bar's turn at the page end.
    ButtonAnswer Ausga2(FieldMode mode);

    void editName();

    /// What the last turn has asked for.
    [[nodiscard]] CaseRequest request() const { return request_; }

private:
    [[nodiscard]] int count() const { return static_cast<int>(cases_.size()); }
    [[nodiscard]] LoadCase& currentCase() { return cases_.at(current_ - 1); }

    void draw();
    [[nodiscard]] std::string_view captionOf(int number) const;
    [[nodiscard]] int buttonCount() const { return managesCases_ ? maxLoadCases : count(); }
    ButtonAnswer chooseCase(int number);
    ButtonAnswer rename();
    ButtonAnswer leaveWith(CaseRequest request);

    std::vector<LoadCase>& cases_;
    int current_;
    bool managesCases_;
    CaseRequest request_;
};

}

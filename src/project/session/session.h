#pragma once

// What a program works on, from its start to its end. `programs::runProgram` makes one for each run and hands it to
// the program; the mask library reaches it through the services that it provides.

#include "files/session_files.h"
#include "mask/services.h"
#include "project/bindings/table.h"
#include "project/chain/print_control.h"
#include "project/position/current_position.h"
#include "project/session/field_bindings.h"
#include "project/startup/program_state.h"

#include <optional>
#include <string>

namespace project {

/// The position that this process has locked. It need not be the current one: a recalculation chain makes the next
/// position current while the asking one is still held.
struct HeldPosition {
    int number = 0;
    std::string directory;

    bool operator==(const HeldPosition&) const = default;
};

/// The binding of the field that is being edited: what the mask library, the menu and the dialogs work on.
struct EditedField {
    LoadBinding binding;
    bool copyRequested = false;
};

/// How far a batch has come, as the batch list said when the progress window was first drawn.
struct BatchProgress {
    int positions = 0;
    int percentDone = 0;
};

class Session : public files::SessionFiles, public mask::ProgramServices, public FieldBindings {
public:
    Session() = default;
    /// The screen is the program's, and ends with it.
    ~Session() override;

    CurrentPosition position;
    HeldPosition held;
    ProgramState program;
    BindingTable bindings;
    EditedField editedField;
    PrintSettings printSettings;
    std::optional<BatchProgress> batch;
    /// The pictures of an input listing are not the position's, and are counted apart.
    int printRequestPictures = 0;
    /// Start-up is complete: from then on the save, the project dialog and the take-over commands are served. The
    /// bindings are served once they are installed.
    bool startedUp = false;

    // What the mask library asks of the program: the save inside a field and the menu's project dialog
    // (start_up.cpp), and the bindings of the field being edited (field_menu.cpp).
    void save() override;
    bool changeProject() override;
    bool offersTakeOver() const override { return startedUp; }
    mask::TakeOverAnswer takeOverCommand(const mask::TakeOverRequest& request, mask::TakeOverState& state) override;
    int chooseBinding() override;
    void requestBindingCopy() override;
    int bindingNumber() override;
    void setBindingNumber(int number) override;
    std::string bindingMarker() override;
    bool editsBindings() const override { return true; }
    int editBinding() override;
    mask::FreeBindingNumbers freeBindingNumbers() override;

    // What the masks built in code ask of the bindings (session.cpp).
    int bindingOf(family::FieldIndex field) override;
    std::optional<float> valueOf(float typed, family::FieldIndex field) override;
    std::string sourceOf(family::FieldIndex field) override;
    void copyBinding(family::FieldIndex from, family::FieldIndex to) override;
    void removeBinding(family::FieldIndex field) override;
    bool withLoadMenu(family::FieldKind kind, family::FieldIndex field, std::optional<family::FieldIndex> copySource,
                      const std::function<void()>& edit) override;
};

}

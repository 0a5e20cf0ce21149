#pragma once

// The fields in which the user names a position.

#include "mask/screen/cell.h"
#include "project/menu/field_loop.h"
#include "project/menu/masks.h"
#include "project/plan/plan_list.h"

#include <functional>
#include <optional>
#include <span>

namespace project {

class Session;
struct ProgramState;

/// The name of a position that does not exist yet.
class NewNameField {
public:
    NewNameField(const ProgramState& program, mask::Cell cell, MessageMask refusal, PositionName name = {})
        : program_(program), cell_(cell), refusal_(refusal), name_(name) {}

    Move operator()(mask::FieldMode mode);

    /// The slot that is free for the name at this moment. None for a name that cannot be had; the user is told why.
    std::optional<int> freeSlot() const;

    const PositionName& name() const { return name_; }
    void propose(const PositionName& name) { name_ = name; }

private:
    const ProgramState& program_;
    mask::Cell cell_;
    MessageMask refusal_;
    PositionName name_;
};

/// The name of a stored position, with the button for the pick list beside it.
/// It starts on the session's position, the one worked on last, if that is a possible choice.
class StoredNameField {
public:
    struct Setup {
        mask::Cell cell;
        int buttonColumn = 0;
        Wanted wanted = Wanted::Any;
        std::span<const ProgramCode> codes;
        /// Without one, the plan's message tells it.
        std::function<void()> tellNotFound;
        /// May refuse a position that has been found, after telling the user why.
        std::function<bool(const PlanEntry&)> accepts = [](const PlanEntry&) { return true; };
    };

    StoredNameField(const Session& session, Setup setup);

    Move operator()(mask::FieldMode mode);

    /// Runs a dialogue whose first field this is, until it is accepted with a name that the plan list holds.
    /// False when the user leaves it.
    [[nodiscard]] bool runUntilFound(const FieldLoop& loop, int firstField = 0);

    /// Whether the field was last left with Enter or a pick, and not just passed.
    bool wasEntered() const { return entered_; }

    /// The position that was found last.
    const ListedPosition& position() const { return found_; }
    const PositionName& name() const { return name_; }

private:
    /// Looks the name up, through the pick list if it has a wildcard. `Next` when it is found, else `Again` or `Leave`.
    Move resolve();
    bool listButtonChosen(mask::FieldMode mode) const;

    const ProgramState& program_;
    Setup setup_;
    PositionName name_;
    ListedPosition found_;
    bool entered_ = false;
};

}

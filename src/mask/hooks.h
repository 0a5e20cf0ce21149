#pragma once

#include "mask/fields/take_over.h"

#include <functional>
#include <string>

namespace mask {

/// The smallest binding numbers not in use, both as magnitudes.
struct FreeBindingNumbers {
    int fixed = 1;
    int bound = 1;
};

/// What the mask library asks of the project services. They fill it at start-up; an empty hook is not called.
struct Hooks {
    /// The save command inside a field: the program's `Ippa`, then the position's binding table.
    std::function<void()> save;

    /// The menu's project dialog. True when another project has become the current one.
    std::function<bool()> changeProject;

    /// The menu's load-transfer dialog for the field being edited. Returns the binding number that the field has
    /// got (above 0 a reaction, below 0 a fixed value), or 0 when the dialog was cancelled.
    std::function<int()> chooseBinding;

    /// The menu asks for the binding of the row above. The field then ends as with Enter.
    std::function<void()> requestBindingCopy;

    /// The binding number of the numeric field being shown or edited; 0 when it is unbound.
    std::function<int()> bindingNumber;
    std::function<void(int)> setBindingNumber;

    /// The text that stands in a bound field in place of its value (`Nummark`).
    std::function<std::string()> bindingMarker;

    /// The dialog behind a bound field's marker (`binddlg`). Returns the binding number; 0 when it was removed.
    std::function<int()> editBinding;

    /// `Numfrei`.
    std::function<FreeBindingNumbers()> freeBindingNumbers;

    /// Carries out a take-over command typed into a field (`Lmlast`).
    std::function<TakeOverAnswer(const TakeOverRequest&, TakeOverState&)> takeOverCommand;
};

Hooks& hooks();

}

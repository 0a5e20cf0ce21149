#pragma once

#include "mask/fields/take_over.h"

#include <string>

namespace mask {

/// The smallest binding numbers not in use, both as magnitudes.
struct FreeBindingNumbers {
    int fixed = 1;
    int bound = 1;
};

/// What the mask library asks of the program that runs it. The program's session provides it at start-up; until
/// then, and for a program without these services, each does nothing.
class ProgramServices {
public:
    virtual ~ProgramServices() = default;

    /// The save command inside a field: the program's `Ippa`, then the position's binding table.
    virtual void save() {}

    /// The menu's project dialog. True when another project has become the current one.
    virtual bool changeProject() { return false; }

    /// Whether `takeOverCommand` is offered; without it, Enter ends the field.
    virtual bool offersTakeOver() const { return false; }
    /// Carries out a take-over command typed into a field (`Lmlast`).
    virtual TakeOverAnswer takeOverCommand(const TakeOverRequest& /*request*/, TakeOverState& /*state*/) { return {}; }

    /// The menu's load-transfer dialog for the field being edited. Returns the binding number that the field has
    /// got (above 0 a reaction, below 0 a fixed value), or 0 when the dialog was cancelled.
    virtual int chooseBinding() { return 0; }

    /// The menu asks for the binding of the row above. The field then ends as with Enter.
    virtual void requestBindingCopy() {}

    /// The binding number of the numeric field being shown or edited; 0 when it is unbound.
    virtual int bindingNumber() { return 0; }
    virtual void setBindingNumber(int /*number*/) {}

    /// The text that stands in a bound field in place of its value (`Nummark`).
    virtual std::string bindingMarker() { return {}; }

    /// Whether `editBinding` is offered; without it, a click on a bound field's marker passes over it.
    virtual bool editsBindings() const { return false; }
    /// The dialog behind a bound field's marker (`binddlg`). Returns the binding number; 0 when it was removed.
    virtual int editBinding() { return 0; }

    /// `Numfrei`.
    virtual FreeBindingNumbers freeBindingNumbers() { return {}; }
};

/// The services that the program has handed over, or those that do nothing.
ProgramServices& services();

/// Hands the mask library the program's services, for as long as the screen lasts. For start-up.
void useServices(ProgramServices& services);

}

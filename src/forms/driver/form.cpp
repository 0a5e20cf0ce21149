#include "forms/driver/form.h"

#include "forms/driver/open_mask.h"
#include "forms/driver/unbound_fields.h"
#include "mask/fields/choices.h"
#include "mask/screen/mask_system.h"

namespace forms {
namespace {

using mask::FieldExit;

class OpenForm final : public OpenMask {
public:
    OpenForm(const Form& form, project::FieldBindings& bindings) : OpenMask(form.layout, bindings), form_(form) {}

    Outcome run() {
        Qelm01();
        Qelm04(form_.layout.headings);
        refresh();
        mask::FieldMode mode = mask::FieldMode::Display;
        mask::Endc(mode);

        FieldExit exit = walk({});
        while (true) {
            if (exit == FieldExit::Back)
                exit = walk({});
            else if (exit == FieldExit::Escape)
                return Outcome::Escaped;
            else if (exit == FieldExit::PageUp)
                return Outcome::PageUp;
            else if (const std::optional<FieldExit> resumed = stopAtEnd(mode))
                exit = *resumed;
            else
                return Outcome::Accepted;
        }
    }

private:
    Fields fieldsInHand() override { return form_.fields(); }
    std::vector<Look> wantedLooks() override { return editor().looks(form_.fields(), {}); }

    /// The exit of the walk that the user starts from the end-of-mask stop; nothing when the mask is accepted.
    std::optional<FieldExit> stopAtEnd(mask::FieldMode& mode) {
        switch (mask::Endc(mode, form_.layout.help)) {
        case FieldExit::Escape: return FieldExit::Escape;
        case FieldExit::Back:
        case FieldExit::Up: return walkBackward({});
        case FieldExit::PageUp: return startAgain();
        default: return std::nullopt;
        }
    }

    /// A click or a hotkey has to pass every field.
    FieldExit startAgain() {
        if (mask::focusMoving())
            return walk({});
        if (!takeCursor(form_.fields()))
            return FieldExit::PageUp;
        return walk({}, form_.resumeAt ? form_.resumeAt() - 1 : 0);
    }

    const Form& form_;
};

}

Outcome QLMSK2(const Form& form) {
    UnboundFields unbound;
    return OpenForm(form, unbound).run();
}

}

#include "column/input/screen/messages.h"

#include "base/text.h"
#include "mask/help/help.h"

namespace column::input {

// A negative number shows the text in its own window.

void show(Message message) {
    mask::Lmhelp(mask::HelpKind::Message, {.text = -static_cast<int>(message)});
}

void show(Message message, std::string_view field) {
    if (field.empty())
        return show(message);
    mask::Lmhelp(mask::HelpKind::Message,
                 {.text = -static_cast<int>(message), .addition = base::concat("Feld: ", field)});
}

}

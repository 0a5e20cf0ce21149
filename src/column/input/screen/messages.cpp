#include "column/input/screen/messages.h"

#include "mask/fields/next_field.h"
#include "mask/help/help.h"

namespace column::input {

// A negative number shows the text in its own window.

void show(Message message) {
    mask::Lmhelp(mask::HelpKind::Message, {.text = -static_cast<int>(message)});
}

void offer(Help help) {
    mask::nextField().helpNumber = -static_cast<int>(help);
}

}

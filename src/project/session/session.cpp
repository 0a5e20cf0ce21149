#include "project/session/session.h"

#include "platform/process_record.h"
#include "project/bindings/bindings.h"

namespace project {

Session::~Session() {
    platform::resetProcessRecords();
}

int Session::bindingOf(family::FieldIndex field) {
    return lw_nummer(bindings, field);
}

std::optional<float> Session::valueOf(float typed, family::FieldIndex field) {
    return lw_wert(bindings, typed, field);
}

std::string Session::sourceOf(family::FieldIndex field) {
    return bindingSource(bindings, field);
}

void Session::copyBinding(family::FieldIndex from, family::FieldIndex to) {
    lw_kopie(bindings, from, to);
}

void Session::removeBinding(family::FieldIndex field) {
    lw_loesch(bindings, field);
}

bool Session::withLoadMenu(family::FieldKind kind, family::FieldIndex field,
                           std::optional<family::FieldIndex> copySource, const std::function<void()>& edit) {
    Loadmenu menu(*this, kind, field);
    edit();
    return copySource && menu.leave(*copySource);
}

}

#include "files/list_control.h"

#include "base/format.h"
#include "base/text.h"
#include "files/session_files.h"

#include <stdexcept>

namespace files {

namespace {

constexpr int firstWrittenListSubCode = 2;
constexpr int lastWrittenListSubCode = 6;

/// The list that the running program writes.
PrintControl& control() {
    return runningSession().printControl;
}

}

PrintControl::~PrintControl() {
    if (list)
        list->discard();
}

void beginList(File file) {
    endList();
    // Nothing of an earlier list may remain, even if this one stays empty.
    file.edit().clear();
    file.treatAsScratch();
    PrintControl& print = control();
    print.list.emplace(std::move(file));
    print.listSwitch = false;
    print.listBegun = true;
}

TextFile& printList() {
    if (!control().list)
        throw std::logic_error("Es ist keine Druckliste begonnen.");
    return *control().list;
}

void endList() {
    if (control().list)
        control().list->close();
    control().list.reset();
}

void Zeilzn(ListCode code, int subCode, std::string_view text) {
    Zeilzn(printList(), code, subCode, text);
}

void Zeilzn(TextFile& list, ListCode code, int subCode, std::string_view text) {
    if (code == ListCode::List && (subCode < firstWrittenListSubCode || subCode > lastWrittenListSubCode))
        return;
    list.writeLine(base::format("('\\',I4,I4,I4,A)", code, subCode, base::length(text), text));
}

}

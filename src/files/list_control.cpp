/*
 * Holds the session's one print list and writes the control lines that steer its output. A list
 * has to be begun before lines go to it, and ending it is what brings it to disk.
 */
#include "files/list_control.h"

#include "base/format.h"
#include "base/text.h"
#include "files/session_files.h"

#include <stdexcept>

namespace files {

namespace {

constexpr int firstWrittenListSubCode = 2;
constexpr int lastWrittenListSubCode = 6;

}

PrintControl::~PrintControl() {
    // Without this the file's own destructor would store the unfinished list.
    if (list)
        list->discard();
}

PrintControl& comdru() {
    return runningSession().printControl;
}

void beginList(File file) {
    endList();
    // Nothing of an earlier list may remain, even if this one stays empty.
    file.edit().clear();
    file.treatAsScratch();
    PrintControl& control = comdru();
    control.list.emplace(std::move(file));
    control.listSwitch = false;
    control.listBegun = true;
}

TextFile& printList() {
    if (!comdru().list)
        throw std::logic_error("Es ist keine Druckliste begonnen.");
    return *comdru().list;
}

void endList() {
    // The explicit close ends the program on a failure; reset alone would only show it.
    if (comdru().list)
        comdru().list->close();
    comdru().list.reset();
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

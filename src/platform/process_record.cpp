/*
 * Keeps a stack of functions that each destroy one record, and runs them from the top.
 */
#include "platform/process_record.h"

#include <vector>

namespace platform {

namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> functions;
    return functions;
}

}

void detail::addRecordReset(void (*reset)()) {
    resets().push_back(reset);
}

void resetProcessRecords() {
    while (!resets().empty()) {
        const auto reset = resets().back();
        // Taken off first, so a record made during the reset is reset too.
        resets().pop_back();
        reset();
    }
}

}

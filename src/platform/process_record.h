#pragma once

#include <memory>

namespace platform {

namespace detail {
void addRecordReset(void (*reset)());
}

/// The process's one `Record`, made on first use. Only the screen is kept so, behind one accessor:
/// `ScreenRecord& screenRecord() { return platform::processRecord<ScreenRecord>(); }`. What a program works on is its
/// session's (project/session).
template <typename Record>
Record& processRecord() {
    static std::unique_ptr<Record> record;
    if (!record) {
        record = std::make_unique<Record>();
        detail::addRecordReset([] { record.reset(); });
    }
    return *record;
}

/// Destroys all records, the youngest first, so that the next use of each finds it as a new process would.
void resetProcessRecords();

}

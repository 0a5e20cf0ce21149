#include "project/session/session.h"

#include "platform/process_record.h"

#include <stdexcept>

namespace project {

Session::~Session() {
    platform::resetProcessRecords();
}

Session& session() {
    auto* running = dynamic_cast<Session*>(&files::runningSession());
    if (!running)
        throw std::logic_error("Kein laufendes Programm hat eine Position.");
    return *running;
}

}

#include "files/session_files.h"

#include <stdexcept>

namespace files {

namespace {

/// The window's callbacks and the destructors of open files reach the session only through this.
SessionFiles* running = nullptr;

}

SessionFiles::SessionFiles() : previous_(running) {
    running = this;
}

SessionFiles::~SessionFiles() {
    running = previous_;
}

SessionFiles& runningSession() {
    if (!running)
        throw std::logic_error("Kein laufendes Programm hat Dateien.");
    return *running;
}

void noteFailure() {
    if (running)
        running->writeFailed = true;
}

}

#pragma once

#include "files/list_control.h"
#include "files/path_table.h"

namespace files {

/// The file layer's part of what a program works on: the path table, the print control, and whether a file could
/// not be written after its owner had let go of it. The program's session is one; a test of this room makes one.
///
/// Made, it is the running one until it ends, when the one that ran before it runs again.
class SessionFiles {
public:
    SessionFiles();
    virtual ~SessionFiles();
    SessionFiles(const SessionFiles&) = delete;
    SessionFiles& operator=(const SessionFiles&) = delete;

    PathTable paths;
    PrintControl printControl;
    /// A write failed where nobody could be told but the user: the program must end with a failure.
    bool writeFailed = false;

private:
    SessionFiles* previous_;
};

/// The running one. Throws `std::logic_error` when there is none.
SessionFiles& runningSession();

/// For a failure that cannot unwind, as in a destructor: the program will end with a failure and not chain. Nothing
/// outside a program's run.
void noteFailure();

}

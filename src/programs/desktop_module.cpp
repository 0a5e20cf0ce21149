// The desktop part as a module: a program loads it, and with it Qt, only when it opens a window.

#include "desktop/desktop_host.h"

/// See `desktop::makeDesktopHost`; the caller owns the host.
extern "C" __attribute__((visibility("default"))) platform::Host* tessoraDesktopHost() {
    return desktop::makeDesktopHost().release();
}

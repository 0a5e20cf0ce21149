#pragma once

#include "mask/screen/mask_system.h"
#include "mask/window/window.h"
#include "support/installation.h"

namespace mask {

inline void startMasks() {
    iniqwwin({.title = "Bench", .programCode = "K.517"});
    Inimsk();
}

/// An installation with an empty mask on the headless host.
struct OpenWindow {
    OpenWindow() { startMasks(); }

    support::Installation installation;
    platform::HeadlessHost host;
    platform::HostScope scope{host};
};

}

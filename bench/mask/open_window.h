#pragma once

#include "mask/screen/mask_system.h"
#include "mask/window/window.h"
#include "support/installation.h"

namespace mask {

/// An installation with an empty mask on the headless host.
struct OpenWindow {
    OpenWindow() {
        iniqwwin({.title = "Bench", .programCode = "K.517"});
        Inimsk();
    }

    support::Installation installation;
    platform::HeadlessHost host;
    platform::HostScope scope{host};
};

}

#include "platform/host.h"

#include "platform/headless_host.h"

#include <utility>

namespace platform {

namespace {
Host* currentHost = nullptr;
}

Host& host() {
    if (currentHost)
        return *currentHost;
    static HeadlessHost unattended;
    return unattended;
}

HostScope::HostScope(Host& host) : previous_(std::exchange(currentHost, &host)) {}

HostScope::~HostScope() {
    currentHost = previous_;
}

}

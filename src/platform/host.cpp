/*
 * Keeps one process-wide pointer to the current host, which scopes set and put back; without one,
 * a headless host built at first use serves instead.
 */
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

bool ProgressPacing::isDue() {
    constexpr std::chrono::milliseconds unwatchedInterval{50};
    if (host().isWatched())
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextPaint_)
        return false;
    nextPaint_ = now + unwatchedInterval;
    return true;
}

// Scopes nest by remembering the host they displace, so they must end in reverse order.
HostScope::HostScope(Host& host) : previous_(std::exchange(currentHost, &host)) {}

HostScope::~HostScope() {
    currentHost = previous_;
}

}

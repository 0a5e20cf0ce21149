#pragma once

#include "platform/locks.h"
#include "platform/process.h"

#include <functional>
#include <optional>

namespace family::manager {

/// Keeps the work directory for the chains that the manager starts, one after the other.
class ChainRunner {
public:
    /// Takes up the current project.
    ChainRunner();

    /// False, after a message, while another chain uses the work directory. Nothing may be written there then.
    [[nodiscard]] bool isReady() const { return lock_.state() == platform::ChainLock::State::Held; }

    /// Starts a program, waits for the end of its chain and clears up after it. False when the chain has failed; the
    /// user has been told.
    bool run(const platform::ProgramCall& call) const;

    /// Called about ten times a second while a chain runs, to show its progress.
    void whileWaiting(std::function<void()> show) { whileWaiting_ = std::move(show); }

private:
    platform::ChainLock lock_;
    std::function<void()> whileWaiting_;
};

/// Whether this process belongs to a chain for which a manager is waiting.
[[nodiscard]] bool managerIsWaiting();

}

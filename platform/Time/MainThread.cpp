/*
 * Queues actions from any thread under a mutex, for RunPosted to run in the order they were
 * posted.
 */
#include "platform/Time/MainThread.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Diagnostics/Guard.h"

namespace Platform::MainThread {

namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

/// Never freed: a worker may still post while the process exits.
Mailbox& GetMailbox() {
    static Mailbox* const mailbox = std::make_unique<Mailbox>().release();
    return *mailbox;
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(GetMailbox().mutex);
    // Taken out in one swap, so that the actions run without the lock and may post again; those
    // wait for the next round.
    return std::exchange(GetMailbox().actions, {});
}

} // namespace

void Post(std::function<void()> action) {
    const std::lock_guard lock(GetMailbox().mutex);
    GetMailbox().actions.push_back(std::move(action));
}

void RunPosted() {
    for (const auto& action : TakePosted()) Guarded(action);
}

void DropPosted() {
    TakePosted();
}

} // namespace Platform::MainThread

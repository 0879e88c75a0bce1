/*
 * Suspends a coroutine by noting in its promise what it waits for; Poll checks these notes and
 * resumes it once they are met.
 */
#include "platform/Time/Routine.h"

#include "platform/Time/Scheduler.h"
#include "platform/Time/Time.h"

namespace Platform {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    dueTime = Time::Now() + wait.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    dueRealTime = Time::RealNow() + wait.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) {
    condition = wait.condition;
    return {};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine&& routine) {
    return {std::move(routine)};
}

void Routine::Poll() {
    if (IsDone()) return;
    promise_type& promise = _handle.promise();

    if (promise.inner) {
        promise.inner->Poll();
        // When the inner routine ends, the outer one can go on within the same poll.
        if (!promise.inner->IsDone()) return;
    }
    if (!Scheduler::IsDue(promise.dueTime, Time::Now())) return;
    if (!Scheduler::IsDue(promise.dueRealTime, Time::RealNow())) return;
    if (promise.condition && !promise.condition()) return;

    // Cleared before resuming, because the routine may store its next wait while it runs.
    promise.inner = nullptr;
    promise.condition = nullptr;
    _handle.resume();
    // The coroutine is done by now, so a later Poll returns at once and does not throw this again.
    if (promise.failure) std::rethrow_exception(promise.failure);
}

} // namespace Platform

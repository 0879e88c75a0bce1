/*
 * Passes a component's switch, routines and delayed calls on to `Lifecycle` and `Scheduler`.
 */
#include "platform/Scene/Component.h"

#include "platform/Scene/Lifecycle.h"
#include "platform/Time/Scheduler.h"

namespace Platform {

void Component::SetEnabled(bool isEnabled) {
    if (_isSwitchedOn == isEnabled) return;
    _isSwitchedOn = isEnabled;
    // `Refresh` reads the switch, so it is set first. Without an object there is nothing to bring
    // in line yet.
    if (_object) Lifecycle::Refresh(*this);
}

Job Component::StartRoutine(Routine routine) {
    if (_isDying || !Object().IsActiveInHierarchy()) return {};
    _hasRoutines = true;
    return Scheduler::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Clearing the flag first spares components without routines the scheduler's search when their
    // object falls asleep.
    if (std::exchange(_hasRoutines, false)) Scheduler::StopRoutines(*this);
}

Job Component::CallAfter(float delay, std::function<void()> action) {
    return Scheduler::StartCall(*this, delay, std::nullopt, std::move(action));
}

Job Component::CallRepeating(float delay, float interval, std::function<void()> action) {
    return Scheduler::StartCall(*this, delay, interval, std::move(action));
}

void Component::CancelCalls() {
    Scheduler::StopCalls(*this);
}

} // namespace Platform

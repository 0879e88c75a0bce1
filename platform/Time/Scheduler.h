#pragma once

#include <functional>
#include <optional>

#include "platform/Core/Ref.h"
#include "platform/Time/Job.h"
#include "platform/Time/Routine.h"

/// Runs routines and delayed calls in the order they were started. The game reaches it through `Component`.
namespace Platform::Scheduler {

/// Forgives the rounding of frame times, so that half a second is 30 frames of 1/60 and not 31.
inline bool IsDue(double dueTime, double now) {
    return !(now + 1e-6 < dueTime);
}

Job StartRoutine(const Referable& owner, Routine routine);
Job StartCall(const Referable& owner, float delay, std::optional<float> interval,
              std::function<void()> action);
void StopRoutines(const Referable& owner);
void StopCalls(const Referable& owner);

void Run();
/// Frees what has ended. No job may be on the stack.
void Sweep();

} // namespace Platform::Scheduler

#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Core/Callback.h"

namespace Platform {

enum class TaskStatus { Running, RanToCompletion, Faulted };

std::string_view NameOf(TaskStatus status);

/// Work on a worker thread, and what follows it. Copies share one task, and any thread may use them.
/// Work must leave scene objects alone. Whatever has not begun when the engine stops never runs.
class Task {
public:
    /// An exception faults the task and is reported on the main thread.
    static Task Run(std::function<void()> work);

    TaskStatus Status() const;
    /// Also true of a faulted task.
    bool IsCompleted() const { return Status() != TaskStatus::Running; }

    /// Runs `step` on a worker once this task has ended, however it ended.
    Task ContinueWith(std::function<void(const Task&)> step) const;
    /// Runs `step` at the start of the first frame after this task has ended.
    void ContinueOnMainThread(Callback<const Task&> step) const;

private:
    struct State;

    Task();

    void Execute(const std::function<void()>& work) const;
    void WhenEnded(std::function<void(const Task&)> follower) const;

    std::shared_ptr<State> _state;
};

} // namespace Platform

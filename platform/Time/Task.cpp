/*
 * Runs work on the worker pool and passes each ended task on to whatever was chained to it. Copies
 * of a task, including those captured by queued jobs, share one locked state, which therefore
 * lives as long as any of them. A task counts as running from its creation, even while its job is
 * still queued.
 */
#include "platform/Time/Task.h"

#include <exception>
#include <mutex>
#include <vector>

#include "platform/Time/MainThread.h"
#include "platform/Time/Workers.h"

namespace Platform {

struct Task::State {
    std::mutex mutex;
    TaskStatus status = TaskStatus::Running;
    std::vector<std::function<void(const Task&)>> followers;
};

std::string_view NameOf(TaskStatus status) {
    switch (status) {
        case TaskStatus::RanToCompletion: return "RanToCompletion";
        case TaskStatus::Faulted: return "Faulted";
        default: return "Running";
    }
}

Task::Task() : _state(std::make_shared<State>()) {}

Task Task::Run(std::function<void()> work) {
    Task task;
    Workers::Queue([task, work = std::move(work)] { task.Execute(work); });
    return task;
}

TaskStatus Task::Status() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->status;
}

Task Task::ContinueWith(std::function<void(const Task&)> step) const {
    Task next;
    WhenEnded([next, step = std::move(step)](const Task& ended) {
        Workers::Queue([next, step, ended] { next.Execute([&] { step(ended); }); });
    });
    return next;
}

void Task::ContinueOnMainThread(Callback<const Task&> step) const {
    WhenEnded(
        [step = std::move(step)](const Task& ended) { MainThread::Post([step, ended] { step(ended); }); });
}

void Task::Execute(const std::function<void()>& work) const {
    TaskStatus outcome = TaskStatus::RanToCompletion;
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        outcome = TaskStatus::Faulted;
        failure = std::current_exception();
    }
    // Posted before the status changes, so the report is queued ahead of the main-thread steps
    // that this task's end sets off.
    if (failure) MainThread::Post([failure = std::move(failure)] { std::rethrow_exception(failure); });

    std::unique_lock lock(_state->mutex);
    _state->status = outcome;
    // Followers are taken under the lock but called after it is released, because a follower may
    // ask this same task for its status or chain more to it, and the mutex is not recursive.
    const auto followers = std::exchange(_state->followers, {});
    lock.unlock();
    for (const auto& follower : followers) follower(*this);
}

void Task::WhenEnded(std::function<void(const Task&)> follower) const {
    std::unique_lock lock(_state->mutex);
    // Checked and stored under the one lock that `Execute` ends the task with, so a follower is
    // either in the list it takes or called right here, on the caller's thread.
    if (_state->status == TaskStatus::Running) {
        _state->followers.push_back(std::move(follower));
        return;
    }
    lock.unlock();
    follower(*this);
}

} // namespace Platform

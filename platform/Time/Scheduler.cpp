/*
 * Keeps routines and delayed calls in one list ordered by id and steps through it on each `Run`. A
 * `Job` finds its entry by id whenever it is asked something, so it may outlive that entry.
 * Stopping a job sets a flag and nothing more, which leaves the list intact while `Run` walks it.
 * `Sweep` later frees the flagged entries and those whose owner has died.
 */
#include "platform/Time/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Diagnostics/Guard.h"
#include "platform/Time/Time.h"

namespace Platform {

namespace {

/// A routine, or with an `action` a delayed call.
struct Entry {
    std::uint64_t id = 0;
    Lifeline owner;
    std::int64_t startFrame = 0;
    bool isStopped = false;

    Routine routine;

    std::function<void()> action;
    double dueTime = 0.0;
    std::optional<float> interval;

    bool IsRunning() const { return !isStopped && owner.IsAlive(); }
};

/// In order of id.
std::vector<std::unique_ptr<Entry>> entries;
// Incremented before use, so ids start at 1 and an id of 0 matches no entry.
std::uint64_t lastId = 0;

Entry& AddEntry(const Referable& owner) {
    // Each entry has its own allocation, so this reference stays valid when a routine starts
    // further jobs and the list grows.
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>());
    entry.id = ++lastId;
    entry.owner = owner.GetLifeline();
    entry.startFrame = Time::FrameCount();
    return entry;
}

Entry* FindEntry(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, [](const auto& entry) { return entry->id; });
    return found != entries.end() && (*found)->id == id ? found->get() : nullptr;
}

void PollRoutine(Entry& entry) {
    if (!Guarded([&] { entry.routine.Poll(); }) || entry.routine.IsDone()) entry.isStopped = true;
}

void PollCall(Entry& entry) {
    if (!Scheduler::IsDue(entry.dueTime, Time::Now())) return;
    if (entry.interval) {
        // A late call does not make up for missed turns: due at 1.0 with an interval of 0.5 but
        // polled at 1.75, it is next due at 1.75 and not at 1.5.
        entry.dueTime = std::max(entry.dueTime + *entry.interval, Time::Now());
    } else {
        entry.isStopped = true;
    }
    // Runs last, so that a single call already counts as ended inside its own action, and an
    // action that stops its repeating job has the final word.
    Guarded(entry.action);
}

void StopAll(const Referable& owner, bool calls) {
    for (const auto& entry : entries) {
        if (entry->owner == owner.GetLifeline() && static_cast<bool>(entry->action) == calls)
            entry->isStopped = true;
    }
}

} // namespace

bool Job::IsRunning() const {
    const Entry* entry = FindEntry(_id);
    return entry && entry->IsRunning();
}

void Job::Stop() const {
    if (Entry* entry = FindEntry(_id)) entry->isStopped = true;
}

Job Scheduler::StartRoutine(const Referable& owner, Routine routine) {
    Entry& entry = AddEntry(owner);
    entry.routine = std::move(routine);
    // The first step runs inside this call, so the routine may already have ended when the caller
    // gets its job.
    PollRoutine(entry);
    return Job(entry.id);
}

Job Scheduler::StartCall(const Referable& owner, float delay, std::optional<float> interval,
                         std::function<void()> action) {
    Entry& entry = AddEntry(owner);
    entry.action = std::move(action);
    entry.dueTime = Time::Now() + delay;
    entry.interval = interval;
    return Job(entry.id);
}

void Scheduler::StopRoutines(const Referable& owner) {
    StopAll(owner, false);
}

void Scheduler::StopCalls(const Referable& owner) {
    StopAll(owner, true);
}

void Scheduler::Run() {
    // The count is fixed up front, so entries added during the pass wait. The frame check below
    // also holds back those started earlier in this frame, which would otherwise give a routine
    // two steps in it.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        if (!entry.IsRunning() || entry.startFrame == Time::FrameCount()) continue;
        if (entry.action) {
            PollCall(entry);
        } else {
            PollRoutine(entry);
        }
    }
}

void Scheduler::Sweep() {
    // Freed only once the list is whole again, since a routine's locals may use it as they go.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries) {
        if (!entry->IsRunning()) ended.push_back(std::move(entry));
    }
    // Moving entries out left nulls behind. Erasing them keeps the rest in order of id, which the
    // binary search in `FindEntry` relies on.
    std::erase(entries, nullptr);
}

} // namespace Platform

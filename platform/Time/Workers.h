#pragma once

#include <functional>

/// The few threads that tasks run on. They start on demand.
namespace Platform::Workers {

/// Any thread may queue a job. It must not throw.
void Queue(std::function<void()> job);

/// Waits until no job is queued or running, so that a driver which steps faster than real time sees each
/// result in the same frame every time. A `NetworkWait` is waited for during its first second only.
void Settle();

/// Whether a long job should give up now.
bool IsStopping();
/// For the engine: drops the queued jobs and waits for the running ones.
void Stop();

/// Marks its job, while it lives, as waiting for another machine that may never answer.
class NetworkWait {
public:
    NetworkWait();
    ~NetworkWait();
    NetworkWait(const NetworkWait&) = delete;
    NetworkWait& operator=(const NetworkWait&) = delete;
};

} // namespace Platform::Workers

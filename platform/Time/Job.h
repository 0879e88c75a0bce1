#pragma once

#include <cstdint>

namespace Platform {

/// A handle to a running routine, delayed call or repeating call. An empty or finished one is harmless.
class Job {
public:
    Job() = default;
    explicit Job(std::uint64_t id) : _id(id) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::uint64_t _id = 0;
};

} // namespace Platform

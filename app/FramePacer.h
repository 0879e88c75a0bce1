#pragma once

#include <chrono>

namespace App {

/// Holds the loop to a frame rate by sleeping away what is left of each frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _began = Clock::now();
    Clock::time_point _due = _began;
};

} // namespace App

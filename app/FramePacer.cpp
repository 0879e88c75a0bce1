#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace App {

float FramePacer::AwaitFrame(int framesPerSecond) {
    // Counting from when the last frame was due cancels oversleeping; time lost to a slow frame stays lost.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_began, now)).count();
}

} // namespace App

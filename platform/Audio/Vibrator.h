#pragma once

#include <vector>

namespace Platform {

/// A stretch of even vibration. Amplitude and frequency are in 0..1; amplitude 0 is a pause.
struct Pulse {
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float seconds = 0.0f;

    bool operator==(const Pulse&) const = default;
};

/// Something that vibrates. While one lives, `Haptics` plays through it. A process has one at a time.
class Vibrator {
public:
    Vibrator();
    virtual ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    virtual bool HasConstantVibration() = 0;
    /// Plays the pulses one after another, in place of whatever is playing.
    virtual void Play(std::vector<Pulse> pattern) = 0;
};

} // namespace Platform

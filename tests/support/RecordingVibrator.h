#pragma once

#include "platform/Audio/Vibrator.h"

namespace Testing {

/// Keeps what the player would have felt while it lives.
class RecordingVibrator final : public Platform::Vibrator {
public:
    bool HasConstantVibration() override { return hasConstantVibration; }
    void Play(std::vector<Platform::Pulse> pattern) override { patterns.push_back(std::move(pattern)); }

    bool hasConstantVibration = true;
    std::vector<std::vector<Platform::Pulse>> patterns;
};

} // namespace Testing

#pragma once

#include <memory>

#include "platform/Audio/Vibrator.h"

namespace Platform {

/// The motors of a game controller, or else the device's own motor. Without either, nothing is felt.
class DeviceVibrator final : public Vibrator {
public:
    DeviceVibrator();
    ~DeviceVibrator() override;

    bool HasConstantVibration() override;
    void Play(std::vector<Pulse> pattern) override;
    /// Once a frame: starts the next pulse when it is due.
    void Update();

private:
    struct Motors;

    std::unique_ptr<Motors> _motors;
    std::vector<Pulse> _pending;
    double _busyUntil = 0.0;
};

} // namespace Platform

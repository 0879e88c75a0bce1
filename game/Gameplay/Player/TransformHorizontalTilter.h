#pragma once

#include <limits>

#include "game/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Turns its object toward the way it is moving, and back to straight ahead a moment later.
class TransformHorizontalTilter final : public Component {
public:
    /// Degrees. A smaller turn counts as moving straight.
    float minTilt = 0.0f;
    float maxTilt = 30.0f;
    float angularLerpSpeed = 4.0f;
    float minTiltDuration = 0.5f;

private:
    void OnCreated() override;
    void OnFrame() override;

    Vector3 _pos{0.0f};
    float _angle = 0.0f;
    bool _tilted = false;
    double _lastTiltedTime = std::numeric_limits<float>::lowest();
};

} // namespace Korvale::Game

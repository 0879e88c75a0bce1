#pragma once

#include "game/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Layer.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

enum class ObstacleMovement { Static, MoveOnXLoop, MoveBackward, MoveForward };
enum class ObstacleBehaviour { Always, OnHit, OnClose };

/// Sets an obstacle moving, once: from the start, when it is hit, or when something comes close.
class ObstacleMovementBehaviour final : public Component {
public:
    ObstacleMovement movement = ObstacleMovement::Static;
    ObstacleBehaviour behaviour = ObstacleBehaviour::Always;
    float moveOnXDuration = 2.0f;
    /// The first and the last x of a sideways loop.
    Vector2 moveBetweenX{-3.5f, 3.5f};
    float moveForwardDuration = 15.0f;
    float moveForwardDistance = 50.0f;
    float moveBackwardDuration = 10.0f;
    float moveBackwardDistance = 50.0f;
    float triggerRange = 10.0f;
    LayerMask collideLayer = LayerMask::Of({6});

    void OnHit();
    /// Stops where it is.
    void Kill();

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void StartMovement();

    bool _isCalledOnce = false;
    Tween _currentTween;
};

} // namespace Korvale::Game

#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Input/DragMover.h"
#include "platform/Navigation/NavigationAgent.h"

namespace Korvale::Game {

/// Lets a pet wander about the pet room while it is free, and holds its pose on the summon spot.
class NavmeshController final : public Component {
public:
    static constexpr int IsMoving = Animator::Hash("isMoving");
    static constexpr int Happy = Animator::Hash("Happy");

    /// Half the size of the box around the pet in which its next destination is drawn.
    float wanderAreaX = 2.0f;
    float wanderAreaZ = 20.0f;
    /// The least and the most seconds from one destination to the next.
    Vector2 waitTimeBetween{1.0f, 5.0f};
    /// Standing, it faces at most this many degrees to either side of `baseRotation`.
    float randomRotationRange = 30.0f;
    Quaternion baseRotation;
    Quaternion targetRotation;

    void SetFree();
    void SetLocked();
    /// Keeps the agent off until the pet is set free.
    void SetChosen() { _isChosen = true; }
    void RefreshAgent();
    void GetNewRandomDestination();
    /// A walkable point in the box around `origin`, or `origin` when none is near.
    static Vector3 RandomNavSphere(Vector3 origin, float xDist, float zDist);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { CancelCalls(); }

    void DrawWaitTime();

    Ref<Animator> _animator;
    Ref<NavigationAgent> _agent;
    Ref<DragMover> _dragMover;
    float _timer = 0.0f;
    float _initialSpeed = 3.5f;
    bool _isFree = true;
    bool _isChosen = false;
};

} // namespace Korvale::Game

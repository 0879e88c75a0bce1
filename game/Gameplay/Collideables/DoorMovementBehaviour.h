#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

enum class DoorType { Basic, Chain, Mirror, Brick, Planks, Wines, Branches };

/// One cover that a gate can wear.
struct DoorBase {
    DoorType doorType = DoorType::Basic;
    Ref<SceneObject> doorObstacleObj;
    int health = 0;
};

/// How a gate moves, and the cover that has to be shot off it first.
class DoorMovementBehaviour final : public Component {
public:
    enum class Movement { Static, HiddenMoveUp, Rotate360, MoveForward, MoveBackward, MoveOnXLoop };
    enum class Behaviour { OnHit, OnAlways, OnPlayerGetClose };

    /// Carries the cover's `Obstacle`; a gate that is never covered needs none.
    Ref<SceneObject> obstacleObj;
    Movement movement = Movement::Static;
    Behaviour behaviour = Behaviour::OnAlways;
    DoorType doorType = DoorType::Basic;
    float playerTriggerRange = 20.0f;
    float moveUpDuration = 0.5f;
    float moveUpDestinationY = 2.827f;
    float fullRotationDuration = 1.5f;
    float moveForwardDuration = 15.0f;
    float moveForwardDistance = 50.0f;
    float moveBackwardDuration = 10.0f;
    float moveBackwardDistance = 50.0f;
    float moveOnXDuration = 0.0f;
    std::vector<DoorBase> doors;

    void OnHit();

private:
    void OnEdited() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    bool IsPlayerClose() const;
    void StartMovement();

    Ref<SceneObject> _currentDoorTypeObject;
    Ref<SceneObject> _player;
    bool isCalledOnce = false;
};

} // namespace Korvale::Game

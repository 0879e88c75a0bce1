#pragma once

#include "framework/Basic/Input/ISinglePointerRunnerInputListener.h"
#include "framework/Basic/Input/SinglePointerRunnerInputHandler.h"
#include "game/Gameplay/Managers/CustomHapticController.h"
#include "game/Portal/ITeleportable.h"
#include "game/Prelude.h"
#include "platform/Core/Callback.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Runs the character forward while enabled, and eases it sideways toward where the finger steers.
class PlayerRunController final : public Component,
                                  public ISinglePointerRunnerInputListener,
                                  public ITeleportable {
public:
    /// Treadmills set it while the character stands on them.
    float moveForwardSpeedMultiplier = 1.0f;
    float moveForwardSpeed = 5.0f;
    Ref<CustomHapticController> pushBackHaptic;
    Ref<SceneObject> wandsParent;
    /// World units for each inch of drag.
    float inputSensitivity = 5.5f;
    Ref<SinglePointerRunnerInputHandler> singlePointerRunnerInputHandler;
    float lerpSpeed = 12.0f;
    /// The lowest and highest x to steer to. Corridor splitters and portals change it.
    Vector2 platformLimits{-4.5f, 4.5f};
    Vector2 basePlatformLimits{0.0f};
    /// For the bump's sound and shake.
    Event<> onPushBack;

    float MoveForwardSpeed() const { return moveForwardSpeed; }
    void MultiplyForwardSpeed(float multipler) { moveForwardSpeed *= multipler; }
    void ReturnToBaseSpeed() { moveForwardSpeed = _initialSpeedForward; }

    /// The x that the character is heading for.
    float TargetPosX() const { return _targetPosX; }

    void OnInputStart() override;
    void OnDrag(Vector2 cumulativeDrag) override;
    void OnInputEnd() override {}
    void UpdatePivots(float posX, float dragX);

    /// Stops the run, bounces back, and then resumes at the base speed and calls `onTweenComplete`.
    void PushBack(Callback<> onTweenComplete, bool isEnd);
    void OnTeleport(Vector3 position, Vector2 targetLimits) override;

private:
    void OnCreated() override;
    void OnFrame() override;

    void SteerWithin(float dragX, Vector2 limits);
    Routine IgnoreInputBriefly();

    float _pivotPosX = 0.0f;
    float _pivotDragX = 0.0f;
    float _targetPosX = 0.0f;
    float _initialSpeedForward = 0.0f;
};

} // namespace Korvale::Game

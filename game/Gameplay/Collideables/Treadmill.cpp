/*
 * Sets the runner's speed multiplier while a tagged collider is on the belt and resets it on
 * leaving.
 */
#include "game/Gameplay/Collideables/Treadmill.h"

#include "game/Core/Tags.h"
#include "game/Gameplay/Player/FindOnPlayer.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void Treadmill::OnEdited() {
    // A multiplier of 1.5 is reported as 0.5, and 0.75 as -0.25.
    OnChangeValues(speedMultiplier - 1.0f);
}

void Treadmill::OnCreated() {
    _runnerController = FindOnPlayer<PlayerRunController>();
}

void Treadmill::OnTriggerStay(Collider& other) {
    // Repeated during contact, so the speed returns after another belt's exit resets it.
    SetSpeedFor(other, speedMultiplier);
}

void Treadmill::OnTriggerExit(Collider& other) {
    SetSpeedFor(other, 1.0f);
}

void Treadmill::SetSpeedFor(const Collider& other, float multiplier) {
    if (other.Object().HasTag(Tags::kTreadmillCollider))
        _runnerController->moveForwardSpeedMultiplier = multiplier;
}

} // namespace Korvale::Game

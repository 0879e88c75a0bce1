/*
 * Looks for the character in a box around the waiting pet on every physics step. Contact starts a
 * short punch of the scale, and its end announces PetPassedEvent and removes the pet.
 */
#include "game/Gameplay/Pets/RunnerPetCollect.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kHalfWidth = 20.0f;
constexpr float kHalfHeight = 5.0f;
constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.22f;

} // namespace

void RunnerPetCollect::OnPhysicsStep() {
    // The sizes are half extents: a radius of 10 reaches 10 units both ahead of the pet and behind
    // it.
    for (const auto& collider : Physics::OverlapBox(Object().Position(), {kHalfWidth, kHalfHeight, radius})) {
        if (!collider->Object().Has<Player>()) continue;
        Tweens::PunchScale(Object(), Vector3(kPunch), kPunchDuration, 1)
            .OnComplete(*this, &RunnerPetCollect::Leave);
    }
}

void RunnerPetCollect::Leave() {
    EventBus<PetPassedEvent>::Emit(this, {});
    Destroy(Object());
}

} // namespace Korvale::Game

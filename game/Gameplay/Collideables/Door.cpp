/*
 * Moves a gate's value with each hit and, when the player enters, hands the value over, plays a
 * punch and destroys the gate. Listeners get the scaled and rounded value, the giver the raw one.
 */
#include "game/Gameplay/Collideables/Door.h"

#include "game/Core/OwnSound.h"
#include "game/Gameplay/Collideables/DoorGroup.h"
#include "game/Gameplay/Collideables/IBuffGiver.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kPunch = 0.2f;
constexpr int kPunchVibrato = 7;
constexpr float kPunchElasticity = 0.4f;
constexpr float kHitPunchDuration = 0.1f;
constexpr float kPassPunchDuration = 0.15f;

} // namespace

void Door::OnHit(int) {
    if (!_isHitEver) PlayOwnSound(*this);
    Punch(kHitPunchDuration);
    // The damage of the hit plays no part. A step of 0.5 at a rate of 2 adds 1, and a negative
    // rate lowers the value.
    initialValue += gateData->additionToGates * increaseRateOnHit;
    OnDamage(ShownValue());
    _isHitEver = true;
}

// A value of 0.25 with a multiplier of 100 shows 25.
float Door::ShownValue() const {
    return static_cast<float>(RoundToInt(initialValue * gateData->multiplier));
}

void Door::OnTriggerEnter(Collider& other) {
    auto* player = other.Object().Find<Player>();
    if (!player) return;

    OnCollideWithPlayer(*player);
    auto* giver = Object().Find<IBuffGiver>();
    auto* shooter = other.Object().Find<PlayerShooter>();
    if (giver && shooter) giver->Give(*shooter, initialValue);

    Punch(kPassPunchDuration);
    // Must follow Punch, which replaces the stored tween.
    _punchTween.OnComplete(*this, [this] { Destroy(Object()); });

    // Closing the whole group keeps the player from taking the neighbouring gate too.
    if (auto* group = Object().Parent() ? Object().Parent()->Find<DoorGroup>() : nullptr) {
        group->HandleColliders();
    } else {
        Object().Get<Collider>().SetEnabled(false);
    }
}

void Door::Punch(float duration) {
    // Ends the running punch, so that two never act on the scale at once.
    _punchTween.Kill(true);
    _punchTween = Tweens::PunchScale(Object(), Vector3(kPunch), duration, kPunchVibrato, kPunchElasticity);
}

} // namespace Korvale::Game

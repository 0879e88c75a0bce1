/*
 * Pays out a coin at the first touch from a collector layer, then plays a short punch and removes
 * the coin when that ends.
 */
#include "game/Gameplay/Collideables/CollectableMoney.h"

#include "game/Core/Tags.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.1f;

} // namespace

void CollectableMoney::OnTriggerEnter(Collider& other) {
    // The coin stays in the scene during the punch, so without the flag a second collider could be
    // paid as well.
    if (_isCollected || !moneyCollectorLayer.Contains(other.Object().Layer())) return;
    _isCollected = true;
    Log::Info(other.Object().Name());
    // Keeps forces and collisions from pushing the coin while it is animated.
    Object().Get<RigidBody>().SetKinematic(true);

    const auto value = static_cast<float>(_value);
    MoneyManager::Instance().UpdateMoneyCollectedOnLevel(value);
    floatingMoney.Spawn(Object().Position() + kUp * yOffset, value, FindWithTag(Tags::kPlayer));
    Instantiate(collectibleParticle, Object().Position());
    // Vanish destroys the object being scaled, so it waits for the end.
    Tweens::PunchScale(Object(), Vector3(kPunch), kPunchDuration)
        .OnComplete(*this, &CollectableMoney::Vanish);
}

void CollectableMoney::Vanish() {
    Instantiate(puffParticle, Object().Position());
    Destroy(Object());
}

} // namespace Korvale::Game

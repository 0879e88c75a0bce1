/*
 * Shows one randomly chosen variant when enabled and waits with zero velocity. Fire then launches
 * it, using the rigid body that OnEnabled fetched, so the object must have been enabled first. The
 * first valid target takes one hit and a particle effect, and the rocket is spent.
 */
#include "game/Obtacles/Props/Firework.h"

#include "framework/Utility/Extensions.h"
#include "game/Core/IHitable.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Managers/ParticleManager.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Game {
namespace {

constexpr float kRemoveDelay = 0.2f;

} // namespace

void Firework::Fire(float launchSpeed) {
    const Vector3 forward = Object().Forward();
    Log::Info("({:.2f}, {:.2f}, {:.2f})++++++", forward.x, forward.y, forward.z);
    _rb->SetVelocity(-forward * launchSpeed);
    // Leaves the tube, so that a later volley does not find this rocket among the tube's children.
    Object().SetParent(nullptr);
}

void Firework::OnEnabled() {
    chosenFireworkIndex = Extensions::GetRandomIndex(fireworksUnderIt);
    for (int index = 0; const auto& variant : fireworksUnderIt)
        variant->SetActive(index++ == chosenFireworkIndex);
    _rb = Object().Get<RigidBody>();
    _collider = Object().Get<Collider>();
    _rb->SetVelocity({});
}

void Firework::OnTriggerEnter(Collider& other) {
    SceneObject& struck = other.Object();
    auto* target = struck.Find<IHitable>();
    // Objects with the splitter tag are passed through even if they are hitable.
    if (!target || struck.HasTag(Tags::kSplitter)) return;

    Log::Info(struck.Name());
    target->OnHit(1);
    ParticleManager::Instance().InstantiateParticleWithParent(collisionPartijleObj, Object().Position(),
                                                              struck);
    // The rocket exists for another 0.2 seconds, and without this it could hit something else
    // meanwhile.
    _collider->SetEnabled(false);
    _rb->SetVelocity({});
    Destroy(Object(), kRemoveDelay);
}

} // namespace Korvale::Game

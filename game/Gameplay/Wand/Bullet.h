#pragma once

#include "game/Events/ShooterEvents.h"
#include "game/Portal/ITeleportable.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// A projectile. It flies straight until its range is used up or it touches something, and hits once.
class Bullet final : public Component, public ITeleportable {
public:
    /// The hit effect, which stays on the target.
    Template collisionPartijleObj;
    float speed = 30.0f;
    /// It lingers for a moment after this, in which its look can fade.
    Event<> onStopped;

    /// Sends off one projectile of a shot.
    static void Spawn(const ShootEvent& shot, Vector3 position, SceneObject& container);

    /// The range counts along the track only, so side shots reach as deep as the centre shot.
    void SetProps(int hit, float range);
    void InstantiateNewBullet(Vector3 pos);
    void OnTeleport(Vector3 position, Vector2 targetLimits) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Stop();

    float _distanceTravelled = 0.0f;
    float _range = 0.0f;
    int _hit = 0;
    bool _isStopped = false;
    Ref<RigidBody> _rb;
    Ref<Collider> _collider;
};

} // namespace Korvale::Game

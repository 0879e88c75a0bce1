#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "game/Events/ShooterEvents.h"
#include "game/Events/WandEvents.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// One of the character's hands: it holds a copy of the current wand and adds a projectile to every shot.
class HandShooter final : public Component {
public:
    Ref<SceneObject> shootingPos;
    Ref<SceneObject> bulletContainer;
    Ref<SceneObject> wandParent;

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnShoot(Sender sender, const ShootEvent& shot);
    void OnWandChanged(Sender sender, const ChangeWandEvent& event);
    void OnBossCinematicStarted();

    Ref<SceneObject> _muzzleFlashParent;
    Ref<SceneObject> _currentWand;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Component.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {

/// Offers double shot, and then triple shot, for an advert during the run. It also pauses the run while the
/// window is out of focus.
class DoubleTripleShootRV final : public Component {
public:
    static constexpr int Open = Animator::Hash("Open");

    int shootAddition = 0;
    /// Each has an animator beside it.
    Ref<Button> doubleShootButton;
    Ref<Button> tripleShootButton;
    Ref<PlayerShooter> shooter;
    bool gameIsPaused = false;

    void GiveDoubleShoot();
    void GiveTripleShoot();
    void StartGame(bool start);

private:
    void OnEnabled() override;
    void OnFocusChanged(bool hasFocus) override { StartGame(hasFocus); }
    void OnDisabled() override;

    void OnDoubleShootClicked();
    void OnTripleShootClicked();
    void UpdateVisual();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

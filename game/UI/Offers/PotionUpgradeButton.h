#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PotionEvents.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {

/// The start screen's advert button for a bottle size that the player passed over on an earlier level.
class PotionUpgradeButton final : public Component {
public:
    static constexpr int Open = Animator::Hash("Open");

    /// On another object, with an animator.
    Ref<Button> potionUpgradeButton;
    bool isClose = true;
    bool isFinishPassed = false;
    Event<> onGranted;

    void UpdateVisual();
    void OnRewardedClicked();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OpenButton(Sender sender, const ShowPotionUpgradeEvent& event);
    void CloseButton() { potionUpgradeButton->Object().SetActive(false); }
    void OnFinishPassed() { isFinishPassed = true; }
    void Grant();
    Routine Refresh();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

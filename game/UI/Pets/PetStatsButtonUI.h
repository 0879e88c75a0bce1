#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Shows the button to the info screen only while a pet is deployed.
class PetStatsButtonUI final : public Component {
public:
    void OnDeploy() { ScaleTo(1.0f); }
    void UnDeploy() { ScaleTo(0.0f); }
    void OnUnDeploy() { UnDeploy(); }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void ScaleTo(float scale);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

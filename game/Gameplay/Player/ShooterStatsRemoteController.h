#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Boosts the shooter at the first tap by a game parameter of the form "<damage> <fire rate> <range>".
class ShooterStatsRemoteController final : public Component {
public:
    static constexpr char StatsKey[] = "playerStats";

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void ApplyRemoteStatsOnLevelStart();

    Ref<PlayerShooter> _shooter;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Counts the runs that have ended, won or lost, since the process started.
class LevelRunManager final : public Component {
public:
    static inline int numberOfTotalSessions = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnLevelCompleted() { ++numberOfTotalSessions; }

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

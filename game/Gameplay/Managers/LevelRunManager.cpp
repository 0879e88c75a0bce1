/*
 * Subscribes the run counter to completed levels while the component is enabled.
 */
#include "game/Gameplay/Managers/LevelRunManager.h"

#include "framework/LevelManagement/Events/LevelEvents.h"

namespace Korvale::Game {

void LevelRunManager::OnEnabled() {
    _subscriptions.Add<LevelCompletedEvent>(this, &LevelRunManager::OnLevelCompleted);
}

} // namespace Korvale::Game

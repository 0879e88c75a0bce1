/*
 * Redraws the upgrade buttons every 0.25 seconds from a routine. The list is gathered once, on
 * creation, so buttons made later are left out.
 */
#include "game/UI/UpdateUpgradeButtonVisualsAlways.h"

#include "game/Core/Levels.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Scheduler.h"

namespace Korvale::Game {
namespace {

constexpr float kRefreshInterval = 0.25f;

} // namespace

void UpdateUpgradeButtonVisualsAlways::OnCreated() {
    const std::vector<UpgradeButton*> buttons = FindComponents<UpgradeButton>();
    _upgradeButtons.assign(buttons.begin(), buttons.end());
}

void UpdateUpgradeButtonVisualsAlways::OnEnabled() {
    // The first enabling comes before OnFirstFrame, which decides by the level; _started keeps a
    // second routine from starting beside its own.
    if (_started) StartRoutine(Refresh());
}

void UpdateUpgradeButtonVisualsAlways::OnFirstFrame() {
    _started = true;
    if (VirtualLevelIndex() == 0) {
        Object().SetLocalScale(0.0f);
    } else {
        StartRoutine(Refresh());
    }
}

Routine UpdateUpgradeButtonVisualsAlways::Refresh() {
    while (true) {
        for (const Ref<UpgradeButton>& button : _upgradeButtons) button->UpdateButtonVisual();
        co_await Seconds(kRefreshInterval);
    }
}

} // namespace Korvale::Game

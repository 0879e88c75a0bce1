/*
 * Redraws the upgrade buttons through the manager every quarter of a second while at least one is
 * shown. The buttons and the manager are looked up once, on creation, and the loop runs from the
 * first frame until the component is disabled.
 */
#include "framework/Packages/UpgradeSystem/UpdateUpgradeButtonVisualsAlways.h"

#include "platform/Scene/Scenes.h"
#include "platform/Time/Scheduler.h"

namespace Korvale::Varnel::UpgradeSystem::UI {
namespace {

constexpr float kRefreshInterval = 0.25f;

} // namespace

void UpdateUpgradeButtonVisualsAlways::OnCreated() {
    const std::vector<UpgradeButton*> buttons = FindComponents<UpgradeButton>();
    _upgradeButtons.assign(buttons.begin(), buttons.end());
    _manager = FindComponent<UpgradeManager>();
}

void UpdateUpgradeButtonVisualsAlways::OnEnabled() {
    // On the first enable OnFirstFrame starts the loop instead; the flag keeps two from running at
    // once. Later enables restart the loop that OnDisabled stopped.
    if (_started) StartRoutine(Refresh());
}

void UpdateUpgradeButtonVisualsAlways::OnFirstFrame() {
    _started = true;
    StartRoutine(Refresh());
}

Routine UpdateUpgradeButtonVisualsAlways::Refresh() {
    while (true) {
        co_await Seconds(kRefreshInterval);
        if (_manager && IsAnyButtonShown()) _manager->DrawUpgrades();
    }
}

bool UpdateUpgradeButtonVisualsAlways::IsAnyButtonShown() const {
    return std::ranges::any_of(_upgradeButtons, [](const Ref<UpgradeButton>& button) {
        return button && button->IsActiveAndEnabled();
    });
}

} // namespace Korvale::Varnel::UpgradeSystem::UI

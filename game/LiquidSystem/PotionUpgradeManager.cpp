#include "game/LiquidSystem/PotionUpgradeManager.h"

#include "framework/EventBus/EventBus.h"
#include "game/Core/Levels.h"
#include "game/Events/PotionEvents.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {

const PotionUpgrade& PotionUpgradeManager::Current() const {
    return bottleUpgradesList.at(Level());
}

const PotionUpgrade& PotionUpgradeManager::Next() const {
    return bottleUpgradesList.at(Level() + 1);
}

bool PotionUpgradeManager::IsUpgradePossible() const {
    return Level() + 1 < bottleUpgradesList.size();
}

void PotionUpgradeManager::Upgrade() {
    if (!IsUpgradePossible()) return;
    _upgradeLv.SetValue(static_cast<int>(Level()) + 1);
    EventBus<PotionHandlerEvent>::Emit(this, {Current()});
}

void PotionUpgradeManager::ShowUpgrade() {
    if (!IsUpgradePossible()) return;
    const int levelNumber = LevelNumber();
    if (Next().showAtLevelX > levelNumber) return;
    EventBus<ShowPotionUpgradeEvent>::Emit(this, {Current(), Next(), Next().showAtLevelX == levelNumber});
}

void PotionUpgradeManager::DebugUpgradeLv() const {
    Log::Info(ToText(_upgradeLv.Value()));
}

void PotionUpgradeManager::OnCreated() {
    if (!_upgradeLv.HasValue()) _upgradeLv.SetValue(0);
}

void PotionUpgradeManager::OnFirstFrame() {
    ShowUpgrade();
    EventBus<PotionHandlerEvent>::Emit(this, {Current()});
}

std::size_t PotionUpgradeManager::Level() const {
    const auto stored = static_cast<std::size_t>(std::max(_upgradeLv.Value(), 0));
    return std::min(stored, bottleUpgradesList.size() - 1);
}

} // namespace Korvale::Game

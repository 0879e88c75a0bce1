/*
 * Keeps stored money and level money apart. Pickups raise the level's part, a successful level
 * adds that part to the store, and listeners are told the sum of both, so they also see money that
 * isn't stored yet.
 */
#include "game/Gameplay/Managers/MoneyManager.h"

#include <utility>

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "game/Events/MoneyEvents.h"
#include "platform/Core/Math.h"

namespace Korvale::Game {

void MoneyManager::AddMoney(float val) {
    SetMoney(_moneyPrefs.Value() + val);
    AnnounceTotal();
}

void MoneyManager::UpdateMoneyCollectedOnLevel(float amount) {
    _moneyOnCurrentLevel += amount;
    AnnounceTotal();
}

void MoneyManager::SpendMoneyOnUpgradeButton(float val) {
    // Worked out before `SetMoney` replaces the balance: 100 stored and 70 left give 30.
    const float spent = _moneyPrefs.Value() - val;
    SetMoney(val);
    OnResourceChange(ToInt(spent), "Upgrade Button");
}

void MoneyManager::MultiplyMoneyOnLevel(float multiplier) {
    _moneyOnCurrentLevel *= multiplier;
    // Before storing, when the total is what the stored money is about to become.
    AnnounceTotal();
    // With 200 stored, 50 of it from this level, a multiplier of 3 makes the level money 150 and
    // the store 350.
    StoreLevelMoney("Money Multiplier Rewarded");
}

void MoneyManager::OnResourceChange(int changeAmount, std::string context) {
    ConfigurableEvent::Send("ResourceChange",
                            {"resource_name", "coin", "change_amount", changeAmount, "balance",
                             _moneyPrefs.Value(), "context", std::move(context)});
}

void MoneyManager::OnEnabled() {
    _subscriptions.Add(this, &MoneyManager::OnLevelCompleted);
    _subscriptions.Add(this, &MoneyManager::AddMoneyFromCheats);
}

void MoneyManager::OnLevelCompleted(Sender, const LevelCompletedEvent& event) {
    if (event.IsSuccess) StoreLevelMoney("Level Completed");
}

void MoneyManager::AddMoneyFromCheats(Sender, const ResourceChangeEvent& event) {
    AddMoney(event.valueChange);
}

void MoneyManager::StoreLevelMoney(std::string context) {
    // The level money is not cleared, so a second call adds it again, which the multiplier relies
    // on. The report comes after, because it reads the new balance.
    SetMoney(Money());
    OnResourceChange(ToInt(_moneyOnCurrentLevel), std::move(context));
}

void MoneyManager::AnnounceTotal() {
    EventBus<MoneyCollectedEvent>::Emit(this, {Money()});
}

} // namespace Korvale::Game

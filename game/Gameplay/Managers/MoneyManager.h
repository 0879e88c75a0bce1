#pragma once

#include <string>

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/Packages/UpgradeSystem/ResourceChangeEvent.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Prelude.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// The player's stored money, and the money gathered in this level, which is kept only on success.
class MoneyManager final : public SceneSingleton<MoneyManager> {
public:
    static constexpr char MONEY_KEY[] = "PlayerMoney";

    /// The stored money and the level's together.
    float Money() const { return _moneyPrefs.Value() + _moneyOnCurrentLevel; }
    float GetMoney() const { return Money(); }
    /// It keeps its value after a success has stored it, for the multiplier.
    float MoneyOnCurrentLevel() const { return _moneyOnCurrentLevel; }

    void SetMoney(float val) { _moneyPrefs.SetValue(val); }
    void AddMoney(float val);
    void UpdateMoneyCollectedOnLevel(float amount);
    /// `val` is what is left after paying.
    void SpendMoneyOnUpgradeButton(float val);
    /// Pays the multiplied level money on top of what the success has stored.
    void MultiplyMoneyOnLevel(float multiplier);

    /// Reports a change of the stored money to analytics.
    void OnResourceChange(int changeAmount, std::string context);

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnLevelCompleted(Sender sender, const LevelCompletedEvent& event);
    void AddMoneyFromCheats(Sender sender, const ResourceChangeEvent& event);
    void StoreLevelMoney(std::string context);
    void AnnounceTotal();

    PrefsEntryFloat _moneyPrefs{MONEY_KEY};
    float _moneyOnCurrentLevel = 0.0f;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

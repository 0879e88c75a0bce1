#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Prelude.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// The player's hearts, which pets produce and are upgraded with.
class HeartManager final : public SceneSingleton<HeartManager> {
public:
    static constexpr char TotalHeartKey[] = "TotalHeart";

    /// The first read stores a new player's stock.
    int CollectedHeartAmount() const;

    // None of these tells the screens, or refuses a negative stock.
    void SetCollectedHeartAmount(int amount) { _stock.SetValue(amount); }
    void AddHearts(int addition);
    void SpendHearts(int subtraction);

private:
    static constexpr int kFirstStock = 100;

    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnResourceChange(Sender sender, const ResourceChangeEvent& event);

    PrefsEntryInt _stock{TotalHeartKey, kFirstStock};
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

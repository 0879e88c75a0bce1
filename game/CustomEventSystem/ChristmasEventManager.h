#pragma once

#include <string>
#include <vector>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/CustomEventSystem/EventGift.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Singleton.h"
#include "platform/Time/WallClock.h"

namespace Korvale::Game {

/// The seasonal pass: the cookies collected, which are never spent, the gifts they open, and its end.
class ChristmasEventManager final : public SceneSingleton<ChristmasEventManager> {
public:
    static constexpr char CookieKey[] = "Collected_Cookie";
    static constexpr char XmasEventKey[] = "isXmas";
    static constexpr char XmasEndTimeKey[] = "XmasEndTime";

    /// Data assets, cheapest first; there is at least one.
    std::vector<EventGift*> eventGifts;
    /// In the device's local time. Only the countdown minds it.
    DateTime eventDateTime;
    Event<> OnCookieAmountChanged;

    static bool IsChristmasActiveOnRemoteConfig();
    /// The end time as the game parameters give it, or the default, with a warning, when that is no date as
    /// the device's culture or yyyy-MM-dd writes it.
    static std::string DateTimeAsString();

    /// Never negative. Stores 0 when nothing is stored yet.
    int CollectedCookieAmount() const;
    void SetCollectedCookieAmount(int amount) { _cookies.SetValue(amount); }
    void AddCookie(int i);

    /// Once the whole pass is reached, these two are equal.
    int BattlePassNextFramesCookieCost() const;
    int BattlePassLastAchievedFrameCookieCost() const;
    int GetCurrentPassLevel() const;

    void SetupGifts();
    void SetupTimer();

private:
    void OnCreated() override;

    /// How many gifts there are up to the last one that the cookies reach.
    std::size_t ReachedCount() const;

    PrefsEntryInt _cookies{CookieKey};
};

} // namespace Korvale::Game

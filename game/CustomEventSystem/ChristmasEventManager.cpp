/*
 * Stores the cookie count and works out the pass progress from it on each call, so no level is
 * stored that could disagree with it. Adding cookies saves the new total first, then tells the
 * listeners, then evaluates every gift again. The end time is parsed once at creation, apart from
 * the gifts.
 */
#include "game/CustomEventSystem/ChristmasEventManager.h"

#include <algorithm>
#include <cstdint>

#include "framework/GameParameters/GameParameterTable.h"
#include "game/Core/StoredDefault.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

constexpr char kDefaultEndTime[] = "2023-12-31 23:59:59";
constexpr std::size_t kHighestPassLevel = 10;

} // namespace

bool ChristmasEventManager::IsChristmasActiveOnRemoteConfig() {
    return GameParameterTable::ReadInt(XmasEventKey, 0) == 1;
}

std::string ChristmasEventManager::DateTimeAsString() {
    const std::string text = GameParameterTable::ReadString(XmasEndTimeKey, kDefaultEndTime);
    if (ParseDateTime(text)) return text;
    Log::Warning("The game parameter {} is \"{}\", which is no date; the event ends at {}", XmasEndTimeKey,
                 text, kDefaultEndTime);
    return kDefaultEndTime;
}

int ChristmasEventManager::CollectedCookieAmount() const {
    return std::max(ReadOrStoreDefault(_cookies), 0);
}

void ChristmasEventManager::AddCookie(int i) {
    // The sum is taken in 64 bits, so a count near the int limit cannot overflow before it is
    // narrowed.
    SetCollectedCookieAmount(Saturate(std::int64_t{CollectedCookieAmount()} + i));
    OnCookieAmountChanged();
    SetupGifts();
}

int ChristmasEventManager::BattlePassNextFramesCookieCost() const {
    // With every gift reached, the count is one past the end, so the index is held at the last
    // gift. An empty list ends in an exception from `at`.
    return eventGifts.at(std::min(ReachedCount(), eventGifts.size() - 1))->cookieCost;
}

int ChristmasEventManager::BattlePassLastAchievedFrameCookieCost() const {
    // The last reached gift sits one below the count; before the first gift there is none, and the
    // cost is 0.
    const std::size_t reached = ReachedCount();
    return reached == 0 ? 0 : eventGifts[reached - 1]->cookieCost;
}

int ChristmasEventManager::GetCurrentPassLevel() const {
    return static_cast<int>(std::min(ReachedCount(), kHighestPassLevel));
}

void ChristmasEventManager::SetupGifts() {
    const int cookies = CollectedCookieAmount();
    for (EventGift* gift : eventGifts) gift->HandleState(cookies);
}

void ChristmasEventManager::SetupTimer() {
    if (const auto end = ParseDateTime(DateTimeAsString())) {
        eventDateTime = *end;
        Log::Info("Valid DateTime format, dateTime has been assigned.");
    } else {
        Log::Error("Invalid DateTime format. Please use the format 'yyyy-MM-dd HH:mm:ss'.");
    }
}

void ChristmasEventManager::OnCreated() {
    SetupGifts();
    SetupTimer();
}

// Walks down from the dearest gift to the first affordable one, which relies on the costs rising.
// With costs 5, 10 and 20 and 12 cookies, it skips 20 and returns 2, so the last cost is 10 and
// the next is 20.
std::size_t ChristmasEventManager::ReachedCount() const {
    const int cookies = CollectedCookieAmount();
    std::size_t count = eventGifts.size();
    while (count > 0 && !eventGifts[count - 1]->IsEnoughCookie(cookies)) --count;
    return count;
}

} // namespace Korvale::Game

#include "game/CustomEventSystem/ChristmasEventManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/GameParameters/GameParameterTable.h"
#include "game/Core/StoredDefault.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

constexpr char kDefaultEndTime[] = "2023-12-31 23:59:59";
constexpr std::size_t kHighestPassLevel = 10;

std::optional<DateTime> ParseEndTime(std::string_view text) {
    for (const char* pattern :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        if (const auto time = ParseDate(Trim(text), pattern)) return time;
    }
    return std::nullopt;
}

} // namespace

bool ChristmasEventManager::IsChristmasActiveOnRemoteConfig() {
    return GameParameterTable::ReadInt(XmasEventKey, 0) == 1;
}

std::string ChristmasEventManager::DateTimeAsString() {
    const std::string text = GameParameterTable::ReadString(XmasEndTimeKey, kDefaultEndTime);
    return ParseEndTime(text) ? text : kDefaultEndTime;
}

int ChristmasEventManager::CollectedCookieAmount() const {
    return std::max(ReadOrStoreDefault(_cookies), 0);
}

void ChristmasEventManager::AddCookie(int i) {
    SetCollectedCookieAmount(Saturate(std::int64_t{CollectedCookieAmount()} + i));
    OnCookieAmountChanged();
    SetupGifts();
}

int ChristmasEventManager::BattlePassNextFramesCookieCost() const {
    return eventGifts.at(std::min(ReachedCount(), eventGifts.size() - 1))->cookieCost;
}

int ChristmasEventManager::BattlePassLastAchievedFrameCookieCost() const {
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
    if (const auto end = ParseEndTime(DateTimeAsString())) {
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

std::size_t ChristmasEventManager::ReachedCount() const {
    const int cookies = CollectedCookieAmount();
    std::size_t count = eventGifts.size();
    while (count > 0 && !eventGifts[count - 1]->IsEnoughCookie(cookies)) --count;
    return count;
}

} // namespace Korvale::Game

/*
 * Tracks each gift's state and loads the gift table. The stored claim decides first and the cookie
 * count second, and listeners are told after each evaluation. Loading checks the order of the
 * costs and the uniqueness of the keys that the rest of the pass relies on.
 */
#include "game/CustomEventSystem/EventGift.h"

#include <algorithm>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Core/StoredDefault.h"
#include "game/CustomEventSystem/Gifts.h"

namespace Korvale::Game {
namespace {

constexpr int kLargest = 1'000'000;

std::unique_ptr<EventGift> GiftOfKind(const DataNode& node) {
    const auto kind = node["kind"].As<std::string>();
    if (kind == "hearts") return std::make_unique<HeartGift>();
    if (kind == "money") return std::make_unique<MoneyGift>();
    if (kind == "tickets") return std::make_unique<SkipItGift>();
    // The other kinds have returned by now, so any name but "pet" is reported as unknown.
    if (kind != "pet") node["kind"].FailUnknown("gift");
    auto gift = std::make_unique<PetGift>();
    gift->pet = node["pet"].As<std::string>();
    return gift;
}

} // namespace

bool EventGift::IsAcquired() const {
    return ReadOrStoreDefault(PrefsEntryBool(giftKey()));
}

void EventGift::SetIsAcquired(bool isAcquired) {
    PrefsEntryBool(giftKey()).SetValue(isAcquired);
    // Passing false clears only the stored claim; `giftState` keeps its value until the next
    // `HandleState`.
    if (isAcquired) giftState = GiftState::Acquired;
    onStateChanged();
}

void EventGift::HandleState(int collectedCookieAmount) {
    // Checked before the cost, so a claimed gift stays claimed even if the cookie count is below
    // its cost.
    if (IsAcquired()) {
        giftState = GiftState::Acquired;
    } else {
        giftState = IsEnoughCookie(collectedCookieAmount) ? GiftState::Opened : GiftState::Locked;
    }
    onStateChanged();
}

void GiftTable::Read(const DataNode& node) {
    for (const DataNode& item : node.Items()) {
        item.AllowOnly({"kind", "name", "id", "cookieCost", "amount", "icon", "pet"});
        std::unique_ptr<EventGift> gift = GiftOfKind(item);
        gift->name = item["name"].As<std::string>();
        gift->id = item["id"].InRange(0, kLargest);
        // Costs must rise strictly: after a gift at 50, the next starts at 51. The first may cost
        // 0.
        gift->cookieCost =
            item["cookieCost"].InRange(gifts.empty() ? 0 : gifts.back()->cookieCost + 1, kLargest);
        if (const auto amount = item.Find("amount")) gift->amount = amount->InRange(0, kLargest);
        gift->icon = item["icon"].As<Sprite>();
        // Compares whole keys, because name and id are joined without a separator: "A1" with 2 and
        // "A" with 12 both give "Gift_A12" and would share one claim. The new gift is not in the
        // list yet, so it cannot match itself.
        if (std::ranges::count(gifts, gift->giftKey(), &EventGift::giftKey) > 0)
            item["id"].Fail("expected a name and id that no other gift has");
        gifts.push_back(std::move(gift));
    }
    if (gifts.empty()) node.Fail("expected at least one gift");
}

} // namespace Korvale::Game

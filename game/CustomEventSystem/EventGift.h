#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Data/DataNode.h"
#include "platform/Rendering/Sprite.h"

namespace Korvale::Game {

/// `Opened` is reached but not yet claimed.
enum class GiftState { Locked, Opened, Acquired };

/// A step of the seasonal pass: something to claim, once, when enough cookies have been collected.
class EventGift {
public:
    virtual ~EventGift() = default;

    Sprite icon;
    /// These two make the key of the stored claim. The id is also shown as the gift's level.
    std::string name;
    int id = 0;
    int cookieCost = 0;
    int amount = 0;
    GiftState giftState = GiftState::Locked;
    /// After every evaluation and every claim.
    Event<> onStateChanged;

    std::string giftKey() const { return "Gift_" + name + std::to_string(id); }
    GiftState GetGiftState() const { return giftState; }
    /// Stores false when nothing is stored yet.
    bool IsAcquired() const;
    void SetIsAcquired(bool isAcquired);

    void HandleState(int collectedCookieAmount);
    bool IsEnoughCookie(int collectedCookieAmount) const { return collectedCookieAmount >= cookieCost; }

    /// Grants it.
    virtual void Apply() = 0;
};

/// The gifts of the pass, cheapest first; there is at least one.
struct GiftTable {
    std::vector<std::unique_ptr<EventGift>> gifts;

    void Read(const DataNode& node);
};

} // namespace Korvale::Game

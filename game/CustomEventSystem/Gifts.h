#pragma once

#include <string>

#include "game/CustomEventSystem/EventGift.h"
#include "game/Gameplay/Managers/SkipItManager.h"

namespace Korvale::Game {

class HeartGift final : public EventGift {
public:
    void Apply() override;
};

class MoneyGift final : public EventGift {
public:
    void Apply() override;
};

/// A pet that the player owns already pays hearts, like any other duplicate.
class PetGift final : public EventGift {
public:
    /// Its `uniqueID`, since the pets themselves live with the level.
    std::string pet;

    void Apply() override;
};

/// Skip tickets, unless the player's are unlimited.
class SkipItGift final : public EventGift {
public:
    Ref<SkipItManager> skipItUpgrade;

    void Apply() override;
};

} // namespace Korvale::Game

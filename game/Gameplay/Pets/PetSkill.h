#pragma once

#include <string>

#include "game/Gameplay/Player/PlayerData.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// A trait of a pet. It overwrites one of the shooter's tunables, and nothing puts the old value back.
class PetSkill : public Component {
public:
    PlayerData* playerData = nullptr;
    float effectValue = 0.0f;
    std::string description;

    virtual void Apply() = 0;
};

/// A trait that sets either the multiplier of a stat or the addition to it.
template <float PlayerData::*Multiplier, float PlayerData::*Addition>
class StatSkill final : public PetSkill {
public:
    bool isMultiplier = false;

    void Apply() override { playerData->*(isMultiplier ? Multiplier : Addition) = effectValue; }
};

using DamageSkill = StatSkill<&PlayerData::damageMultiplier, &PlayerData::damageAddition>;
using DistanceSkill = StatSkill<&PlayerData::distanceMultiplier, &PlayerData::distanceAddition>;
using FireRateSkill = StatSkill<&PlayerData::fireRateMultiplier, &PlayerData::fireRateAddition>;

/// Has no effect, and so no pet is given it.
class MoneySkill final : public PetSkill {
public:
    void Apply() override {}
};

} // namespace Korvale::Game

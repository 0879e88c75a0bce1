#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Game {

/// The shooter's tunables. The deployed pet's traits overwrite the multipliers and additions in memory.
struct PlayerData {
    float maxDistance = 25.0f;
    float maxFireRate = 17.0f;
    float maxDamage = 25.0f;

    float distanceMultiplier = 1.0f;
    float fireRateMultiplier = 1.0f;
    float damageMultiplier = 1.0f;
    float distanceAddition = 0.0f;
    float fireRateAddition = 0.0f;
    float damageAddition = 0.0f;

    float tripleShootDegree = 6.0f;
    float doubleShootDegree = 1.5f;
    /// Divides every rise of the fire rate above its cap.
    float fireRateDiminishing = 5.0f;

    int Exit = Animator::Hash("Exit");
    int AnimSpeed = Animator::Hash("AnimSpeed");
    int Upgrade1 = Animator::Hash("Upgrade");
    int Attack = Animator::Hash("Attack");
    int Start1 = Animator::Hash("Start");

    float moneyMultiplier = 1.0f;
    int moneyAddition = 0;

    void Read(const DataNode& node);
};

} // namespace Korvale::Game

/*
 * Loads the shooter's tunables from a data node, over the defaults in the struct. Most numbers are
 * read with a lower and an upper bound, because PlayerShooter clamps to them or divides by them.
 */
#include "game/Gameplay/Player/PlayerData.h"

#include <string_view>

namespace Korvale::Game {

void PlayerData::Read(const DataNode& node) {
    // A new tunable needs its key here as well as a read below.
    node.AllowOnly({"maxDistance", "maxFireRate", "maxDamage", "distanceMultiplier", "fireRateMultiplier",
                    "damageMultiplier", "distanceAddition", "fireRateAddition", "damageAddition",
                    "tripleShootDegree", "doubleShootDegree", "fireRateDiminishing", "moneyMultiplier",
                    "moneyAddition"});
    const auto readAtLeast = [&node](std::string_view key, float& value, float least) {
        constexpr float kMost = 100000.0f;
        // A missing key leaves the default in place.
        if (const auto field = node.Find(key)) value = field->InRange(least, kMost);
    };
    // Above zero, because the fire rate times its multiplier is a divisor in the cooldown, where
    // the addition may be 0.
    constexpr float kLeastMultiplier = 0.01f;

    readAtLeast("maxDistance", maxDistance, 1.0f);
    readAtLeast("maxFireRate", maxFireRate, 1.0f);
    readAtLeast("maxDamage", maxDamage, 1.0f);
    readAtLeast("distanceMultiplier", distanceMultiplier, kLeastMultiplier);
    readAtLeast("fireRateMultiplier", fireRateMultiplier, kLeastMultiplier);
    readAtLeast("damageMultiplier", damageMultiplier, kLeastMultiplier);
    readAtLeast("distanceAddition", distanceAddition, 0.0f);
    readAtLeast("fireRateAddition", fireRateAddition, 0.0f);
    readAtLeast("damageAddition", damageAddition, 0.0f);
    // A divisor below 1 would enlarge the gains above the cap: 0.5 would double them.
    readAtLeast("fireRateDiminishing", fireRateDiminishing, 1.0f);
    node.Read("tripleShootDegree", tripleShootDegree);
    node.Read("doubleShootDegree", doubleShootDegree);
    node.Read("moneyMultiplier", moneyMultiplier);
    node.Read("moneyAddition", moneyAddition);
}

} // namespace Korvale::Game

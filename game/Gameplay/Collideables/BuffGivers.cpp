/*
 * Each giver passes a gate's value on to one stat of the shooter, to the level's money or to the
 * log, so the giver beside a gate decides its effect.
 */
#include "game/Gameplay/Collideables/BuffGivers.h"

#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {

void DamageGiver::Give(PlayerShooter& playerShooter, float addition) {
    playerShooter.AddDamage(ToInt(addition));
}

void DistanceGiver::Give(PlayerShooter& playerShooter, float addition) {
    playerShooter.AddFireDistance(addition);
}

void FirerateGiver::Give(PlayerShooter& playerShooter, float addition) {
    playerShooter.AddFireRate(addition);
}

// The shooter goes unused, because the manager keeps the money.
void MoneyGiver::Give(PlayerShooter&, float addition) {
    MoneyManager::Instance().UpdateMoneyCollectedOnLevel(addition);
}

void TestGiver::Give(PlayerShooter&, float addition) {
    Log::Info(ToText(addition));
}

} // namespace Korvale::Game

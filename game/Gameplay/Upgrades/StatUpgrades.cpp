/*
 * Hands the value of a start screen upgrade to the PlayerShooter it is applied to, and makes such
 * upgrades from data entries. ReadStatUpgrade picks a factory by the entry's type and lets the new
 * object read the same entry. A later ApplyValue then sets a base stat, the triple shot or the
 * wand index.
 */
#include "game/Gameplay/Upgrades/StatUpgrades.h"

#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Core/Math.h"
#include "platform/Storage/Prefs.h"

namespace Korvale::Game {
namespace {

using Factory = std::unique_ptr<FloatBasedUpgrade> (*)();

template <class T>
std::unique_ptr<FloatBasedUpgrade> Make() {
    return std::make_unique<T>();
}

PlayerShooter& ShooterOf(Upgradeable& upgradeable) {
    // The reference cast throws std::bad_cast for another kind of Upgradeable.
    return dynamic_cast<PlayerShooter&>(upgradeable);
}

} // namespace

void DamageUpgrade::ApplyValue(Upgradeable& upgradeable, float value) const {
    ShooterOf(upgradeable).SetBaseDamage(value);
}

void DistanceUpgrade::ApplyValue(Upgradeable& upgradeable, float value) const {
    ShooterOf(upgradeable).SetBaseFireDistance(value);
}

void FirerateUpgrade::ApplyValue(Upgradeable& upgradeable, float value) const {
    ShooterOf(upgradeable).SetBaseFireRate(value);
}

void TripleShootUpgrade::ApplyValue(Upgradeable& upgradeable, float value) const {
    PlayerShooter& shooter = ShooterOf(upgradeable);
    // Exactly 1 turns the triple shot on; any other value, 2 included, turns it off.
    shooter.SetIsTripleShoot(value == 1.0f);
    if (shooter.isOnStartStage) Prefs::DeleteKey(UpgradeName);
}

void WandUpgrade::ApplyValue(Upgradeable& upgradeable, float value) const {
    // This stores the index only; the wand in hand is not swapped here.
    ShooterOf(upgradeable).wandLevel = ToInt(value);
}

std::unique_ptr<FloatBasedUpgrade> ReadStatUpgrade(const DataNode& entry) {
    const auto make =
        entry["type"].OneOf<Factory>("upgrade", {{"DamageUpgrade", &Make<DamageUpgrade>},
                                                 {"DistanceUpgrade", &Make<DistanceUpgrade>},
                                                 {"FirerateUpgrade", &Make<FirerateUpgrade>},
                                                 {"TripleShootUpgrade", &Make<TripleShootUpgrade>},
                                                 {"WandUpgrade", &Make<WandUpgrade>}});
    std::unique_ptr<FloatBasedUpgrade> upgrade = make();
    upgrade->Read(entry);
    return upgrade;
}

} // namespace Korvale::Game

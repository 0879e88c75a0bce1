#pragma once

#include <string>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Prelude.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// A wand of the catalogue: what it adds to the shooter's stats, and what it fires.
class Wand final : public Component {
public:
    std::string wandName;
    Sprite wandImage;
    /// The level number from which it is available.
    int openAtLevel = 1;
    Template bulletTemplate;
    /// May be empty.
    Template muzzleFlashTemplate;
    float wandFireDistance = 0.0f;
    float wandFireRate = 0.0f;
    int wandDamage = 0;
    /// Its place in the catalogue, which writes it.
    int wandIndex = 0;

    const Template& BulletTemplate() const { return bulletTemplate; }
    float WandFireDistance() const { return wandFireDistance; }
    float WandFireRate() const { return wandFireRate; }
    int WandDamage() const { return wandDamage; }
    int WandIndex() const { return wandIndex; }
    void SetWandIndex(int index) { wandIndex = index; }

    bool IsWandBought() const { return BoughtEntry().Value(); }
    PrefsEntryBool BoughtEntry() const {
        return PrefsEntryBool("IsWandBoughtAtIndex_" + std::to_string(wandIndex));
    }
};

} // namespace Korvale::Game

#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// One shot was fired. `damage` is the full damage also for a plus shot, which deals 1.
struct ShootEvent {
    Template bullet;
    Template muzzleFlash;
    float distance = 0.0f;
    int damage = 0;
    /// Degrees about the vertical axis.
    float rotation = 0.0f;
    bool isPlusShot = false;

    SUMMARY_MEMBERS(bullet, muzzleFlash, distance, damage, rotation, isPlusShot)
};

struct PlayerDpsChangedEvent {
    float dps = 0.0f;

    SUMMARY_MEMBERS(dps)
};

/// Makes the second wand permanent.
struct EquipSecondWandEvent {};

} // namespace Korvale::Game

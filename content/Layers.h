#pragma once

#include "content/Prelude.h"

namespace Content::Layers {

/// Meets everything but what the layers below rule out: targets, gates, portals and pick-ups.
inline constexpr int kDefault = 0;
inline constexpr int kPlayer = 6;
/// The character's and the pet's projectiles. They stop at whatever they meet.
inline constexpr int kProjectile = 7;
/// Triggers for the character alone, which projectiles fly through: the finish, the boss area, corridor
/// splitters, treadmills and coins.
inline constexpr int kZone = 8;
/// What projectiles hit and the character runs through.
inline constexpr int kTarget = 9;
/// Enemies' projectiles, which meet the character and its projectiles.
inline constexpr int kEnemyProjectile = 10;
/// Loose parts, which meet only the ground.
inline constexpr int kDebris = 11;
inline constexpr int kGround = 12;
/// The pets, the floor and the drop areas of the pet room, which only a finger looks for.
inline constexpr int kPetRoom = 13;

/// Tells the physics which layers meet.
void SetUpMatrix();

} // namespace Content::Layers

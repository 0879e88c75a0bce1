#pragma once

#include "game/UI/Pets/PetUpgradeUI.h"

namespace Content {

/// The deployed pet's panel at the bottom of `parent`, with the buttons "UpgradePet", "RefundPet" and
/// "ClosePetInfo" still to be wired, and without its collect button.
Korvale::Game::PetUpgradeUI& AddPetPanel(Platform::SceneObject& parent);

} // namespace Content

#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Core/Ref.h"

namespace Korvale::Game {

class Pet;

/// A pet was put on the summon spot, or with `isInRunner` came out of an egg on the track.
struct DeployPetEvent {
    Ref<Pet> pet;
    bool isInRunner = false;
    Vector3 spawnPos{0.0f};

    SUMMARY_MEMBERS(pet, isInRunner, spawnPos)
};

/// The deployed pet went back to the room.
struct UnDeployEvent {};

struct NewPetAcquiredEvent {};

/// The character reached the pet that waited on the track. It may come several times for one pet.
struct PetPassedEvent {};

struct PetUpgradedEvent {
    Ref<Pet> pet;

    SUMMARY_MEMBERS(pet)
};

struct PetManagerInitializationCompletedEvent {};

/// Asks the pet screen for the deployed pet's info screen.
struct SwitchToPetUpgradeEvent {};

/// True once the info screen has been entered; false whenever its panel starts to grow or shrink.
struct PetInfoUIUpdateEvent {
    bool isOpen = false;

    SUMMARY_MEMBERS(isOpen)
};

/// The stock of hearts changed.
struct HeartMetaChangedEvent {
    bool isNotifyUI = false;

    SUMMARY_MEMBERS(isNotifyUI)
};

} // namespace Korvale::Game

#pragma once

#include <string>
#include <vector>

#include "content/Level/Projectiles.h"
#include "game/Gameplay/Pets/Pet.h"
#include "platform/Data/DataNode.h"

namespace Content::Tables {

/// What a trait does to the character's wand.
struct TraitEntry {
    enum class Stat { Damage, Range, FireRate };

    Stat stat = Stat::Damage;
    bool isMultiplier = false;
    float value = 0.0f;

    /// Worded from the numbers, so that it cannot be untrue.
    std::string Description() const;
    void Read(const DataNode& node);
};

/// A stat at the first level, and what each further level adds.
struct Growth {
    float first = 0.0f;
    float step = 0.0f;

    void Read(const DataNode& node);
};

struct EggEntry {
    Korvale::Game::EggType type = Korvale::Game::EggType::BASIC;
    Color color = kWhite;
    float hours = 24.0f;
    /// The model that screens show for it.
    std::string picture;

    void Read(const DataNode& node);
};

/// An entry of data/tables/Pets.json; docs/pets.md describes it.
struct PetEntry {
    std::string id;
    std::string name;
    Korvale::Game::PetType type = Korvale::Game::PetType::COMMON;
    /// Of both its model and its animation.
    std::string model;
    float height = 1.0f;
    float walkSpeed = 1.0f;
    float heartsPerHour = 0.0f;
    Growth damage;
    Growth fireRate;
    Growth range;
    std::vector<TraitEntry> traits;
    int secondTraitAt = 20;
    EggEntry egg;
    ProjectileLook projectile;

    void Read(const DataNode& node);
};

struct PetTable {
    std::vector<PetEntry> pets;

    void Read(const DataNode& node);
};

const PetTable& Pets();

} // namespace Content::Tables

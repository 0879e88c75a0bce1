#pragma once

#include <string>
#include <vector>

#include "content/Level/Projectiles.h"
#include "content/Level/Scenery/SceneryTable.h"
#include "content/Prelude.h"
#include "game/CustomEventSystem/EventGift.h"
#include "game/Gameplay/Camera/CameraPresetsData.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "platform/Core/Math.h"
#include "platform/Data/DataNode.h"

namespace Content::Tables {

/// An entry of data/tables/Wands.json.
struct WandEntry {
    std::string name;
    std::string model;
    int openAtLevel = 1;
    int damage = 0;
    float fireRate = 0.0f;
    float range = 0.0f;
    ProjectileLook projectile;

    void Read(const DataNode& node);
};

struct WandTable {
    std::vector<WandEntry> wands;

    void Read(const DataNode& node);
};

/// data/tables/Chests.json: the rows' health, and the money in each chest.
struct ChestTable {
    int firstLineHp = 100;
    std::vector<int> chestHealths;
    Vector2 hpIncreaseRandomness{120.0f, 160.0f};
    int baseMoney = 0;
    int randomMoneyRange = 0;

    void Read(const DataNode& node);
};

const WandTable& Wands();
const ChestTable& Chests();
const SceneryTable& Scenery();
const GiftTable& Gifts();
const CameraPresetsData& CameraPresets();
/// Not constant: the pet's traits change it.
PlayerData& Shooter();

/// Reads every table, so that a wrong one is refused at start-up.
void LoadAll();

} // namespace Content::Tables

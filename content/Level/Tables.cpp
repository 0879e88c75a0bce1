/*
 * Loads the level's tuning tables and hands each out by reference through a function of its own.
 * An accessor asks Assets for its table by path, and LoadAll calls the accessors one after
 * another, the pets' included. The Read methods here turn a node into typed fields and put bounds
 * on the numbers.
 */
#include "content/Level/Tables.h"

#include "content/Pets/PetTable.h"
#include "platform/Data/Assets.h"

namespace Content::Tables {
namespace {

// Also the bound for the float fields: a million is exact in a float, so the limit does not shift
// there.
constexpr int kLargest = 1'000'000;

} // namespace

void WandEntry::Read(const DataNode& node) {
    node.AllowOnly({"name", "model", "openAtLevel", "damage", "fireRate", "range", "projectile"});
    name = node["name"].As<std::string>();
    model = node["model"].As<std::string>();
    openAtLevel = node["openAtLevel"].InRange(1, kLargest);
    damage = node["damage"].InRange(0, kLargest);
    fireRate = node["fireRate"].InRange<float>(0, kLargest);
    range = node["range"].InRange<float>(0, kLargest);
    projectile = node["projectile"].As<ProjectileLook>();
}

void WandTable::Read(const DataNode& node) {
    wands = node.As<std::vector<WandEntry>>();
    // An empty list is valid data as far as the conversion goes, so it has to be refused
    // separately.
    if (wands.empty()) node.Fail("expected at least one wand");
}

void ChestTable::Read(const DataNode& node) {
    node.AllowOnly({"firstLineHp", "chestHealths", "hpIncreaseRandomness", "baseMoney", "randomMoneyRange"});
    node.Read("firstLineHp", firstLineHp);
    node.Read("chestHealths", chestHealths);
    node.Read("hpIncreaseRandomness", hpIncreaseRandomness);
    baseMoney = node["baseMoney"].InRange(0, kLargest);
    // Needs baseMoney, read just above, as its upper bound. A base of 50 admits 0 to 50, so even
    // the base less the full range is not negative.
    randomMoneyRange = node["randomMoneyRange"].InRange(0, baseMoney);
}

const WandTable& Wands() {
    return Assets::Load<WandTable>("tables/Wands");
}

const ChestTable& Chests() {
    return Assets::Load<ChestTable>("tables/Chests");
}

const SceneryTable& Scenery() {
    return Assets::Load<SceneryTable>("tables/Scenery");
}

const GiftTable& Gifts() {
    return Assets::Load<GiftTable>("tables/Gifts");
}

const CameraPresetsData& CameraPresets() {
    return Assets::Load<CameraPresetsData>("tables/CameraPresets");
}

PlayerData& Shooter() {
    return Assets::Load<PlayerData>("tables/PlayerData");
}

void LoadAll() {
    Wands();
    Pets();
    Chests();
    Scenery();
    Gifts();
    CameraPresets();
    Shooter();
}

} // namespace Content::Tables

#include "game/LiquidSystem/PotionUpgrade.h"

namespace Korvale::Game {
namespace {

constexpr int kLargestBottle = 1000;

} // namespace

void PotionUpgrade::Read(const DataNode& node) {
    node.AllowOnly({"potionMaterial", "potionSprite", "amount", "showAtLevelX"});
    potionMaterial = node["potionMaterial"].As<Material>();
    potionSprite = node["potionSprite"].As<Sprite>();
    amount = node["amount"].InRange(1, kLargestBottle);
    showAtLevelX = node["showAtLevelX"].As<int>();
}

void PotionUpgradeTable::Read(const DataNode& node) {
    node.AllowOnly({"sizes"});
    sizes = node["sizes"].As<std::vector<PotionUpgrade>>();
    if (sizes.empty()) node["sizes"].Fail("expected at least one bottle size");
}

} // namespace Korvale::Game

/*
 * Fills the settings shared by one kind of gate.
 */
#include "game/Gameplay/Collideables/GateData.h"

namespace Korvale::Game {

void GateData::Read(const DataNode& node) {
    node.AllowOnly({"header", "multiplier", "additionToGates"});
    header = node["header"].As<std::string>();
    // Both ranges exclude zero and below, so increaseRateOnHit alone decides a hit's direction.
    multiplier = node["multiplier"].InRange(0.001f, 1000.0f);
    additionToGates = node["additionToGates"].InRange(0.001f, 1000.0f);
}

} // namespace Korvale::Game

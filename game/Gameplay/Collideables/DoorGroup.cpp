/*
 * Leaves one gate active per side while the level is edited, and gathers the colliders below the
 * group at creation, so that taking one gate can close them all.
 */
#include "game/Gameplay/Collideables/DoorGroup.h"

#include <algorithm>

namespace Korvale::Game {
namespace {

void Choose(const std::vector<DoorGroup::GateChoosingObject>& gates, DoorGroup::DoorChoosing choice) {
    auto chosen = std::ranges::find(gates, choice, &DoorGroup::GateChoosingObject::doorType);
    // A type without a gate falls back to the first one. An empty list is harmless, as the loop
    // then has no passes.
    if (chosen == gates.end()) chosen = gates.begin();
    for (const auto& gate : gates) gate.door->SetActive(gate.door == chosen->door);
}

} // namespace

void DoorGroup::HandleColliders() {
    for (const auto& collider : doorColliders) {
        if (collider) collider->SetEnabled(false);
    }
}

void DoorGroup::OnEdited() {
    _leftChoosingLast = leftChoosingNew;
    _rightChoosingLast = rightChoosingNew;
    Choose(gateChoosingListLeft, _leftChoosingLast);
    Choose(gateChoosingListRight, _rightChoosingLast);
}

void DoorGroup::OnCreated() {
    const auto colliders = Object().FindAllInChildren<Collider>();
    doorColliders.assign(colliders.begin(), colliders.end());
}

} // namespace Korvale::Game

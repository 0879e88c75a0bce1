/*
 * Keeps the heart stock in a stored entry and adds to it what each resource change event brings.
 */
#include "game/Gameplay/Pets/HeartManager.h"

#include <cstdint>

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/UpgradeSystem/ResourceChangeEvent.h"
#include "game/Core/StoredDefault.h"
#include "game/Events/PetEvents.h"

namespace Korvale::Game {

int HeartManager::CollectedHeartAmount() const {
    return ReadOrStoreDefault(_stock);
}

void HeartManager::AddHearts(int addition) {
    // The sum is made in 64 bits, so it cannot wrap before it is brought back to an int.
    SetCollectedHeartAmount(Saturate(std::int64_t{CollectedHeartAmount()} + addition));
}

void HeartManager::SpendHearts(int subtraction) {
    SetCollectedHeartAmount(Saturate(std::int64_t{CollectedHeartAmount()} - subtraction));
}

void HeartManager::OnEnabled() {
    _subscriptions.Add(this, &HeartManager::OnResourceChange);
}

void HeartManager::OnResourceChange(Sender, const ResourceChangeEvent& event) {
    AddHearts(ToInt(event.valueChange));
    // `AddHearts` is silent, so the event must follow it.
    EventBus<HeartMetaChangedEvent>::Emit(this, {false});
}

} // namespace Korvale::Game

/*
 * Pays out each kind of gift through the manager that owns the resource. `Apply` does not record
 * the claim; that is done separately through `SetIsAcquired`.
 */
#include "game/CustomEventSystem/Gifts.h"

#include "framework/InterfaceBus/InterfaceBus.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Game {

void HeartGift::Apply() {
    HeartManager::Instance().AddHearts(amount);
}

void MoneyGift::Apply() {
    MoneyManager::Instance().AddMoney(static_cast<float>(amount));
}

void PetGift::Apply() {
    PetManager& manager = PetManager::Instance();
    Pet* given = manager.FindPet(pet);
    if (!given) {
        Log::Error("The gift {} names the unknown pet \"{}\".", giftKey(), pet);
    } else if (given->Acquire()) {
        manager.CreateIfOpenedPet(*given);
    } else {
        given->GiveAccordingHeartWhenPetIsAlreadyAcquired();
    }
}

void SkipItGift::Apply() {
    // Looked up at each grant; without a manager, or with unlimited tickets, nothing is added.
    skipItUpgrade = InterfaceBus<SkipItManager>::Get();
    if (skipItUpgrade && !skipItUpgrade->skipItResource->IsInfinity())
        skipItUpgrade->skipItResource->Earn(static_cast<float>(amount));
}

} // namespace Korvale::Game

/*
 * Keeps the pet's and the player's damage apart in two fields, so that an event on either side
 * replaces its own half and redraws the sum. An undeployed pet counts as 0.
 */
#include "game/UI/Pets/DpsMeterUI.h"

#include "framework/GameParameters/GameParameterTable.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {

void DpsMeterUI::UpdateUI() {
    // Rounds the sum, not its parts: 12.3 and 10.1 show 23, not 24.
    dpsText->SetText(Format("DPS: {0}", CeilToInt(_petDps + _playerDps)));
}

void DpsMeterUI::OnCreated() {
    if (GameParameterTable::ReadInt("toggleDps", 1) != 1) Object().SetActive(false);
}

void DpsMeterUI::OnEnabled() {
    _subscriptions.Add(this, &DpsMeterUI::OnStatsChanged);
    _subscriptions.Add(this, &DpsMeterUI::OnPetDeployed);
    _subscriptions.Add(this, &DpsMeterUI::OnPetUpgraded);
    _subscriptions.Add<UnDeployEvent>(this, &DpsMeterUI::OnPetUndeployed);
}

void DpsMeterUI::OnStatsChanged(Sender, const PlayerDpsChangedEvent& event) {
    _playerDps = event.dps;
    UpdateUI();
}

void DpsMeterUI::TakeDeployedPet() {
    ShowPet(PetManager::Instance().chosenPet);
}

void DpsMeterUI::ShowPet(Ref<Pet> pet) {
    _petDps = pet ? pet->PetDps() : 0.0f;
    UpdateUI();
}

} // namespace Korvale::Game

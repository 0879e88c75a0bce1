#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PetEvents.h"
#include "game/Events/ShooterEvents.h"
#include "game/Prelude.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

/// The damage that the character and its pet deal together each second.
class DpsMeterUI final : public Component {
public:
    Ref<TextLabel> dpsText;

    void UpdateUI();
    /// For a change that no event tells of, such as a refund.
    void TakeDeployedPet();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { TakeDeployedPet(); }
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnStatsChanged(Sender sender, const PlayerDpsChangedEvent& event);
    void OnPetDeployed(Sender, const DeployPetEvent& event) { ShowPet(event.pet); }
    void OnPetUpgraded(Sender, const PetUpgradedEvent& event) { ShowPet(event.pet); }
    void OnPetUndeployed() { ShowPet(nullptr); }
    void ShowPet(Ref<Pet> pet);

    float _petDps = 0.0f;
    float _playerDps = 0.0f;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

#pragma once

#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/PanelGroup.h"

namespace Korvale::Game {

/// The deployed pet's panel: its stats and traits, and the buttons that upgrade, refund and collect.
/// It starts at a scale of 0, from which the info screen's state scales it in.
class PetUpgradeUI final : public Component {
public:
    static constexpr char SecondTraitName[] = "Second Trait";

    Ref<TextLabel> nameText;
    Ref<TextLabel> typeText;
    Ref<TextLabel> levelText;
    Ref<TextLabel> attackText;
    Ref<TextLabel> distanceText;
    Ref<TextLabel> fireRateText;
    Ref<TextLabel> heartGenerationText;
    Ref<TextLabel> firstTraitText;
    Ref<TextLabel> secondTraitText;
    Ref<TextLabel> secondTraitOpenInfoText;
    Ref<Image> secondTraitLockImage;
    Ref<PanelGroup> secondTraitGrayScale;
    Ref<Button> refundButton;
    Ref<Button> upgradeButton;
    Ref<Button> collectButton;
    Ref<TextLabel> refundAmountText;
    Ref<TextLabel> upgradeCostText;
    std::vector<Ref<PanelGroup>> upgradeButtonGrayScales;
    std::vector<Ref<PanelGroup>> refundButtonGrayScales;
    /// Raised after the labels were filled, for what else follows the pet.
    Event<const Pet&> onShown;

    void UpdateUI();
    void UpdateCollectButton();
    void AssignPet(Ref<Pet> pet);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPetChange(Sender sender, const DeployPetEvent& event);
    void OnMetaChanged() { ShowDeployedPet(); }
    void ShowDeployedPet();
    void ShowStats(const Pet& pet);
    void ShowTraits(const Pet& pet);
    void ShowPrices(const Pet& pet);
    Routine WatchWaitingHearts();

    Ref<Pet> _currentPet;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Slider.h"

namespace Korvale::Game {

/// The tag over a pet in the room, below the pet's object. The deployed pet's has a button to its panel.
class PetTagUI final : public Component {
public:
    float moveOnXAmountOnDeploy = 0.0f;
    /// The world rotation that it keeps while the pet turns.
    Quaternion defaultRotation;
    /// Slides out when the pet is deployed.
    Ref<SceneObject> movingChild;
    Ref<TextLabel> nameText;
    Ref<TextLabel> levelText;
    Ref<Image> levelUpImage;
    /// Shows the uncollected hearts.
    Ref<Slider> levelSlider;
    Ref<TweenAnimation> scaleUpAnimation;
    Ref<Button> upgradeButtonOnPetTag;

    void SetStats();
    void HandleUIAnim(const Pet& chosenPet);
    void OpenAnim();
    void CloseAnim();
    void SwitchToUpgradeState();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnLateFrame() override { Object().SetRotation(defaultRotation); }
    void OnDisabled() override;

    void OnDeploy(Sender sender, const DeployPetEvent& event);
    void OnUnDeploy() { CloseAnim(); }
    void OnHeartChange() { SetStats(); }
    void OnPetInfoScreenChanged(Sender sender, const PetInfoUIUpdateEvent& event);

    Ref<Pet> _pet;
    Vector3 _movingChildLocalInitialPos{0.0f};
    Vector3 _localInitialScale{1.0f};
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

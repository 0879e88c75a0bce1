/*
 * Draws one pet's name, level, heart bar and upgrade mark, and slides a part of the tag out while
 * that pet is the deployed one. OnCreated must come first: it finds the pet that SetStats reads,
 * and records the resting position and scale that CloseAnim and OnPetInfoScreenChanged restore.
 */
#include "game/UI/Pets/PetTagUI.h"

#include "framework/EventBus/EventBus.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kOpenX = 0.5f;
constexpr float kSlideDuration = 0.1f;

} // namespace

void PetTagUI::SetStats() {
    nameText->SetText(_pet->petName);
    levelText->SetText(ToText(_pet->ShownLevel()));
    levelSlider->SetValue(_pet->ProducedHeartPercentage());
    levelUpImage->Object().SetActive(_pet->CanGetUpgrade());
}

void PetTagUI::HandleUIAnim(const Pet& chosenPet) {
    // A tag hears of other pets' deployments too, so the previous pet's tag closes itself here.
    if (chosenPet.IsSameAs(*_pet)) {
        OpenAnim();
    } else {
        CloseAnim();
    }
}

void PetTagUI::OpenAnim() {
    Tweens::LocalMoveX(*movingChild, kOpenX, kSlideDuration).SetSnapping();
    scaleUpAnimation->Restart();
}

void PetTagUI::CloseAnim() {
    // A slide still running would go on moving the child after the reset, so it is stopped first.
    Tweens::Kill(*movingChild);
    movingChild->SetLocalPosition(_movingChildLocalInitialPos);
    scaleUpAnimation->Rewind();
}

void PetTagUI::SwitchToUpgradeState() {
    EventBus<SwitchToPetUpgradeEvent>::Emit(this, {});
}

void PetTagUI::OnCreated() {
    _pet = Object().FindInParents<Pet>();
    _movingChildLocalInitialPos = movingChild->LocalPosition();
    _localInitialScale = Object().LocalScale();
}

void PetTagUI::OnEnabled() {
    _subscriptions.Add(this, &PetTagUI::OnDeploy);
    _subscriptions.Add(this, &PetTagUI::OnPetInfoScreenChanged);
    _subscriptions.Add<UnDeployEvent>(this, &PetTagUI::OnUnDeploy);
    _subscriptions.Add<HeartMetaChangedEvent>(this, &PetTagUI::OnHeartChange);
    upgradeButtonOnPetTag->onClick.Add(this, &PetTagUI::SwitchToUpgradeState);
    // Each time, since it hears nothing while the room is not shown.
    SetStats();
}

void PetTagUI::OnFirstFrame() {
    // Catches up with a pet that was deployed before this tag subscribed.
    if (const Ref<Pet> deployed = PetManager::Instance().chosenPet) HandleUIAnim(*deployed);
}

void PetTagUI::OnDisabled() {
    _subscriptions.Clear();
    upgradeButtonOnPetTag->onClick.Remove(this, &PetTagUI::SwitchToUpgradeState);
}

void PetTagUI::OnDeploy(Sender, const DeployPetEvent& event) {
    if (!event.isInRunner) HandleUIAnim(*event.pet);
}

void PetTagUI::OnPetInfoScreenChanged(Sender, const PetInfoUIUpdateEvent& event) {
    // Scaling hides the tag but leaves it active, so its subscriptions last and it hears when the
    // info screen closes.
    Object().SetLocalScale(event.isOpen ? Vector3(0.0f) : _localInitialScale);
}

} // namespace Korvale::Game

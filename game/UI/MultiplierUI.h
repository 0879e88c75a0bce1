#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {

/// The offer after a won level: an advert stops the swinging arrow and multiplies the level's money.
class MultiplierUI final : public Component {
public:
    static constexpr char INTERSTITIAL_START_AT_LEVEL_PARAM_KEY[] = "interstitialStartAtLevel";

    /// Hidden while the offer runs, and shown with the reward.
    Ref<SceneObject> generalCanvas;
    /// Swings the arrow, which reports each zone that it enters.
    Ref<Animator> animator;
    Ref<TextLabel> moneyText;
    Ref<TextLabel> collectedMoneyText;
    Ref<Button> nothanksButton;
    Ref<Button> rewardedButton;
    Ref<SceneObject> particleImage;
    /// Hidden as soon as either button asks for an advert.
    std::vector<Ref<SceneObject>> objectsToDisable;

    float Multiplier() const { return _multiplier; }
    void ChangeMultiplier(float multiplier);

    void RequestRV();
    void OnNoThanksButtonClicked();
    bool NoThanksButtonWillShowInterstitialAd();
    /// Only the first call counts.
    void LoadNextLevel();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetActiveNoThanksButtonAfter();
    void OnRVFinished();
    void OnInterFinished() { LoadNextLevel(); }
    void UpdateMoney();
    void DisableButtons();

    float _multiplier = 3.0f;
    bool _isRequestedWanted = false;
    bool _nextLevelLoaded = false;
};

/// The multiplier's arrow. Its animation calls `MultiplyWith` on entering a zone.
class MultiplierArrow final : public Component {
public:
    Ref<MultiplierUI> multiplierUI;

    void MultiplyWith(float multiplier) { multiplierUI->ChangeMultiplier(multiplier); }
};

} // namespace Korvale::Game

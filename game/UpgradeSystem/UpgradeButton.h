#pragma once

#include <string>
#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "game/UpgradeSystem/Upgrade.h"
#include "game/UpgradeSystem/Upgradeable.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"

namespace UpgradeSystem::Core::UI {

/// Buys the next stage of one upgrade: with money when there is enough, and otherwise for an advert.
class UpgradeButton final : public Component {
public:
    const Core::Upgrade* upgrade = nullptr;
    Ref<Button> button;
    bool enableRewardedOnInsufficientResource = true;
    Ref<Animator> adNotReadyTextAnimator;
    bool isFirstAudio = false;
    std::string dummyField;

    // Each of these widgets may be left out.
    Ref<Image> upgradeIconImage;
    Ref<Image> curentLevelFillImage;
    Ref<Image> nextLevelFill;
    Ref<TextLabel> upgradeNameLabel;
    Ref<TextLabel> descriptionLabel;
    Ref<TextLabel> maxDescriptionLabel;
    Ref<TextLabel> levelLabel;
    std::vector<Ref<TextLabel>> priceLabels;

    std::string upgradeNameFormat = "{0}";
    std::string descriptionFormat = "<lowercase><#004DFF>+{0}</color> {1} increase</lowercase>";
    std::string maxDescriptionFormat = "<lowercase>{0} fully upgraded</lowercase>";
    std::string levelFormat = "Lvl {0}";
    std::string priceFormat = "{0}";

    /// The button's look, and the triggers that choose it.
    Ref<Animator> animator;
    int purchaseable = Animator::Hash("Purchaseable");
    int notEnoughResource = Animator::Hash("NotEnoughResource");
    int fullyUpgraded = Animator::Hash("FullyUpgraded");
    int skipIt = Animator::Hash("SkipIt");
    int rewarded = Animator::Hash("Rewarded");

    /// Raised for each stage bought, however it was paid for.
    Event<> onUpgraded;

    int TimesOfUpgrade() const;
    void SetTimesOfUpgrade(int times);
    bool IsFullyUpgraded() const { return TimesOfUpgrade() >= upgrade->UpgradeCount(); }
    /// Not for an upgrade that is fully bought.
    float GetNextStagePrice() const { return upgrade->GetPrice(TimesOfUpgrade()); }

    void OnButtonClick();
    /// Grants the next stage.
    void Upgrade();
    void OnRewardedCancel();
    void UpdateButtonVisual();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool CanAfford() const { return GetNextStagePrice() <= _upgradeable->UpgradeResourceCount(); }
    void Buy();
    void RequestAdvert();
    void ShowProgress();
    void ShowNextStage();
    int Look() const;

    Ref<Upgradeable> _upgradeable;
    bool _waitingResponseFromRewarded = false;
    Subscriptions _subscriptions;
};

} // namespace UpgradeSystem::Core::UI

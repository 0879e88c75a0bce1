/*
 * Holds the widgets, text formats and click callbacks of an upgrade button. The manager fills in
 * the callbacks and pushes new state through the two public update methods; clicks travel back
 * with upgradeID as their only argument.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"

namespace Korvale::Varnel::UpgradeSystem::UI {

/// Shows one upgrade of the `UpgradeManager` and passes clicks on to it. Every reference may be left empty.
class UpgradeButton final : public Component {
public:
    /// Its position in the manager.
    int upgradeID = 0;
    // Turns an unaffordable price into an advert offer instead of a disabled button.
    bool enableRewardedOnInsufficientResource = false;
    std::string priceFormat = "{0}";
    // {0} is the first of the values given to UpdateButtonVisual.
    std::string valueFormat = "{0}";
    std::string levelFormat = "Lvl {0}";
    /// {0} is the increase and {1} the upgrade's name.
    std::string descriptionFormat = "<lowercase><#004DFF>+{0}</color> {1} increase</lowercase>";
    Ref<Image> upgradeIconImage;
    Ref<TextLabel> upgradeNameLabel;
    Ref<Button> button;
    // Fills to the current stage's share of all stages, and nextLevelFill to that of the stage
    // after.
    Ref<Image> curentLevelFillImage;
    Ref<Image> nextLevelFill;
    // Shown only while the upgrade is for sale but cannot be clicked.
    Ref<Image> disableDarkTint;
    Ref<TextLabel> maxDescriptionLabel;
    // While this is empty, ShowPrice leaves the price labels unwritten.
    Ref<SceneObject> priceLabelsParent;
    Ref<SceneObject> levelBarParent;
    Ref<TextLabel> valueText;
    Ref<SceneObject> adWatchButtonParent;
    Ref<SceneObject> resourceIconGO;
    Callback<int> OnUpgradeClicked;
    Callback<int> OnRewardedAdClicked;
    Ref<TextLabel> descriptionLabel;
    std::string maxDescription = "fully upgraded";
    Ref<TextLabel> levelLabel;
    std::vector<Ref<TextLabel>> priceLabels;

    void SetButtonVisual(const std::string& upgradeName, const Sprite& icon);
    // timesOfUpgrade is the current stage, counted from 0, while numberOfStages includes the
    // starting stage.
    void UpdateButtonVisual(const std::string& upgradeName, int timesOfUpgrade, int numberOfStages,
                            float price, bool canBeAfforded, const std::string& increaseAmountDescription,
                            const std::vector<float>& values, bool nonMaxable);

    void OnButtonClick() { OnUpgradeClicked(upgradeID); }
    void OnRewardedAdButtonClicked() { OnRewardedAdClicked(upgradeID); }

private:
    void ShowLevelFill(int timesOfUpgrade, int numberOfStages);
    void ShowPrice(float price);
    void ShowAffordable(bool canBeAfforded);
    void ShowAdvertOffer(bool isOffered);
    void ShowMaxed();
    void SetInteractable(bool isInteractable, bool usesTint);
};

} // namespace Korvale::Varnel::UpgradeSystem::UI

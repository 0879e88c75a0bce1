/*
 * Connects the advert panel's controls to two kinds of change: marks on level records, and
 * switches for the whole game. The buttons call the virtual block methods, whose subclasses choose
 * the relation that `MarkSelectedLevel` or `MarkAllLevels` writes. `HandleUnSubscription` undoes
 * the wiring of `Init`.
 */
#include "framework/Packages/TalvaneCheats/AddBlocker.h"

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/Packages/TalvaneCheats/GenericAdBlockerMenu.h"
#include "framework/Packages/TalvaneCheats/LevelNames.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Cheats {

void AddBlocker::Init() {
    HandleSubscription();
    levelsDropdown->SetOptions(LevelNames());
    // Fills the label for the option the list starts on, before the user has picked anything.
    UpdateBlockSelectedText(levelsDropdown->SelectedText());
}

void AddBlocker::HandleSubscription() {
    levelsDropdown->onValueChanged.Add(this, &AddBlocker::OnDropdownValueChanged);
    // The method is virtual, so a click runs the subclass's override.
    blockAdAllLevelsButton->onClick.Add(this, &AddBlocker::BlockAllLevels);
    blockAdSelectedLevelButton->onClick.Add(this, &AddBlocker::BlockSelectedLevel);
}

void AddBlocker::HandleUnSubscription() {
    levelsDropdown->onValueChanged.Remove(this, &AddBlocker::OnDropdownValueChanged);
    // `Clear` drops every listener of the button, whoever added it, while the drop-down above
    // loses only this panel's.
    blockAdAllLevelsButton->onClick.Clear();
    blockAdSelectedLevelButton->onClick.Clear();
}

void AddBlocker::OnDropdownValueChanged(int newValue) {
    // The position in the list doubles as the level's index, so `LevelNames` must keep the
    // database's order. Picking the third option stores 2, and `MarkSelectedLevel` then marks
    // `levels[2]`.
    SelectedLevelIndex = newValue;
    UpdateBlockSelectedText(levelsDropdown->Options().at(newValue));
}

void AddBlocker::UpdateBlockSelectedText(std::string_view targetLevelName) {
    blockSelectedLabel->SetText(Format(blockSelectedTextFormat, targetLevelName));
}

void AddBlocker::SetInterstitialAdsActive(bool isActive) {
    GenericAdBlockerMenu::WriteSwitch(IAdvertisement::INT_AD_ENABLE_PARAM_NAME, isActive);
}

void AddBlocker::SetRewardedAdsActive(bool isActive) {
    GenericAdBlockerMenu::WriteSwitch(IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME, isActive);
}

void AddBlocker::SetBannerAdsActive(bool isActive) {
    GenericAdBlockerMenu::WriteSwitch(IAdvertisement::BANNER_AD_ENABLE_PARAM_NAME, isActive);
}

void AddBlocker::MarkSelectedLevel(LevelAdRelation relation) const {
    LevelServiceLocator::Instance().ActiveDatabase()[SelectedLevelIndex].SetLevelAdRelation(relation);
}

void AddBlocker::MarkAllLevels(LevelAdRelation relation) {
    ILevelDatabase& levels = LevelServiceLocator::Instance().ActiveDatabase();
    for (int index = 0; index < levels.LevelCount(); ++index) levels[index].SetLevelAdRelation(relation);
}

} // namespace Korvale::Varnel::Cheats

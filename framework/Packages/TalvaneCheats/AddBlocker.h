#pragma once

#include <string>
#include <string_view>

#include "framework/LevelManagement/Levels/ILevel.h"
#include "framework/Packages/TalvaneCheats/Prelude.h"
#include "platform/UI/Button.h"
#include "platform/UI/Dropdown.h"

namespace Korvale::Varnel::Cheats {

/// A panel of the cheat menu that marks level records as free of some adverts. The marks are not saved, and
/// the advert policy does not read them.
class AddBlocker : public Component {
public:
    Ref<Button> blockAdSelectedLevelButton;
    Ref<Button> blockAdAllLevelsButton;
    Ref<Dropdown> levelsDropdown;
    Ref<TextLabel> blockSelectedLabel;
    /// {0} is the chosen level's name.
    std::string blockSelectedTextFormat;
    int SelectedLevelIndex = 0;

    /// Wires the controls and fills the drop-down.
    void Init();
    void HandleSubscription();
    void HandleUnSubscription();
    void OnDropdownValueChanged(int newValue);
    void UpdateBlockSelectedText(std::string_view targetLevelName);

    virtual void BlockSelectedLevel() = 0;
    virtual void BlockAllLevels() = 0;

    // These switch a kind of advert for the whole game.
    void SetInterstitialAdsActive(bool isActive);
    void SetRewardedAdsActive(bool isActive);
    void SetBannerAdsActive(bool isActive);

protected:
    void MarkSelectedLevel(LevelAdRelation relation) const;
    static void MarkAllLevels(LevelAdRelation relation);
};

/// A blocker that writes one relation.
template <LevelAdRelation Relation>
class RelationAdBlocker : public AddBlocker {
public:
    void BlockSelectedLevel() override { MarkSelectedLevel(Relation); }
    void BlockAllLevels() override { MarkAllLevels(Relation); }
};

class InterstitialAdBlocker final : public RelationAdBlocker<LevelAdRelation::NoInterstitial> {};
class InterstitialAndRewardedAdBlocker final : public RelationAdBlocker<LevelAdRelation::NoAd> {};

} // namespace Korvale::Varnel::Cheats

namespace Korvale::Common::Cheats {

class RewardedAdBlocker final : public RelationAdBlocker<LevelAdRelation::NoRewarded> {};

} // namespace Korvale::Common::Cheats

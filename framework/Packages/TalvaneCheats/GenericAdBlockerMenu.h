#pragma once

#include <string_view>

#include "framework/Packages/TalvaneCheats/ToggleCheatButton.h"

namespace Korvale::Varnel::Cheats {

/// The cheat menu's switches for the three kinds of advert. They write the game parameters that the advert
/// policy reads, and read them only once.
class GenericAdBlockerMenu final : public Component {
public:
    Ref<ToggleCheatButton> toggleInterstitialAdButton;
    Ref<ToggleCheatButton> toggleRewardedAdButton;
    Ref<ToggleCheatButton> toggleBannerAdButton;
    bool intAdEnabled = true;
    bool rwAdEnabled = true;
    bool bannerAdEnabled = true;

    /// Writes 1 or 0. Throws `VarnelCommonException` when there is no game parameter table.
    static void WriteSwitch(std::string_view paramName, bool isOn);

    void InitToggleButtons();
    void GetEnableParamValues();
    void SetButtonDisplays();

    void OnInterstitialToggle();
    void OnRewardedToggle();
    void OnBannerToggle();
    void ToggleVariable(bool& variable, std::string_view paramName, ToggleCheatButton& toggleButton);

private:
    void OnCreated() override { InitToggleButtons(); }
    void OnFirstFrame() override;
};

} // namespace Korvale::Varnel::Cheats

/*
 * Keeps a flag, a game parameter and a button in step for each kind of advert. Creation labels and
 * wires the buttons, then the first frame loads the flags from the parameters and displays them.
 * From then on a press goes from the flag to the parameter and back to the button, so a parameter
 * changed elsewhere does not reach the flags.
 */
#include "framework/Packages/TalvaneCheats/GenericAdBlockerMenu.h"

#include "framework/Core/Exceptions.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"

namespace Korvale::Varnel::Cheats {
namespace {

bool ReadSwitch(std::string_view paramName) {
    // The fallback of 1 makes an unset switch count as on. Anything above 0 is on: 2 reads as on,
    // 0 and -1 as off.
    return GameParameterTable::ReadInt(paramName, 1) > 0;
}

} // namespace

void GenericAdBlockerMenu::WriteSwitch(std::string_view paramName, bool isOn) {
    GameParameterTable* table = InterfaceBus<GameParameterTable>::Get();
    if (!table) throw VarnelCommonException("Adverts cannot be switched without the game parameter table");
    table->SetValue(paramName, isOn ? 1 : 0);
}

// The texts are only stored here and appear once `SetButtonDisplays` runs, so this has to come
// before it.
void GenericAdBlockerMenu::InitToggleButtons() {
    toggleInterstitialAdButton->SetTexts("INT ADS ON", "INT ADS OFF");
    toggleRewardedAdButton->SetTexts("RW ADS ON", "RW ADS OFF");
    toggleBannerAdButton->SetTexts("BAN ADS ON", "BAN ADS OFF");
    toggleInterstitialAdButton->button->onClick.Add(this, &GenericAdBlockerMenu::OnInterstitialToggle);
    toggleRewardedAdButton->button->onClick.Add(this, &GenericAdBlockerMenu::OnRewardedToggle);
    toggleBannerAdButton->button->onClick.Add(this, &GenericAdBlockerMenu::OnBannerToggle);
}

void GenericAdBlockerMenu::GetEnableParamValues() {
    intAdEnabled = ReadSwitch(IAdvertisement::INT_AD_ENABLE_PARAM_NAME);
    rwAdEnabled = ReadSwitch(IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME);
    bannerAdEnabled = ReadSwitch(IAdvertisement::BANNER_AD_ENABLE_PARAM_NAME);
}

void GenericAdBlockerMenu::SetButtonDisplays() {
    toggleInterstitialAdButton->SetDisplayValue(intAdEnabled);
    toggleRewardedAdButton->SetDisplayValue(rwAdEnabled);
    toggleBannerAdButton->SetDisplayValue(bannerAdEnabled);
}

void GenericAdBlockerMenu::OnInterstitialToggle() {
    ToggleVariable(intAdEnabled, IAdvertisement::INT_AD_ENABLE_PARAM_NAME, *toggleInterstitialAdButton);
}

void GenericAdBlockerMenu::OnRewardedToggle() {
    ToggleVariable(rwAdEnabled, IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME, *toggleRewardedAdButton);
}

void GenericAdBlockerMenu::OnBannerToggle() {
    ToggleVariable(bannerAdEnabled, IAdvertisement::BANNER_AD_ENABLE_PARAM_NAME, *toggleBannerAdButton);
}

void GenericAdBlockerMenu::ToggleVariable(bool& variable, std::string_view paramName,
                                          ToggleCheatButton& toggleButton) {
    // The write comes first because it can throw: without a table, the flag and the button then
    // keep their old state. With a flag of true, this writes 0, sets the flag to false and shows
    // the OFF text.
    WriteSwitch(paramName, !variable);
    variable = !variable;
    toggleButton.SetDisplayValue(variable);
}

void GenericAdBlockerMenu::OnFirstFrame() {
    // The flags must be filled before they are displayed, or the buttons would show the initial
    // true whatever the parameters say.
    GetEnableParamValues();
    SetButtonDisplays();
}

} // namespace Korvale::Varnel::Cheats

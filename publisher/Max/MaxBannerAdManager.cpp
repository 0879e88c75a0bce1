/*
 * Decides whether the banner is visible from two flags: what the game last commanded and what the
 * remote parameter allows. Each change to either flag ends in `CheckBannerToBeShown`. The banner
 * is created when mediation reports that it is initialized, and the parameter's value is then
 * requested.
 */
#include "publisher/Max/MaxBannerAdManager.h"

namespace PellodorSDK {

void MaxBannerAdManager::OnEnable() {
    _reports.Add(Mediation::Instance().onInitialized, this, &MaxBannerAdManager::CreateBanner);
    _subscriptions.Add(this, &MaxBannerAdManager::OnGameParameterChanged);
}

void MaxBannerAdManager::OnDisable() {
    _reports.Clear();
    _subscriptions.Clear();
}

void MaxBannerAdManager::ShowBanner() {
    bannerWillShowDueToCommand = true;
    CheckBannerToBeShown();
}

void MaxBannerAdManager::HideBanner() {
    bannerWillShowDueToCommand = false;
    CheckBannerToBeShown();
}

void MaxBannerAdManager::CheckBannerToBeShown() const {
    if (bannerWillShowDueToRemote && bannerWillShowDueToCommand) {
        Mediation::Instance().ShowBanner(_adUnitIdentifier);
    } else {
        Mediation::Instance().HideBanner(_adUnitIdentifier);
    }
}

void MaxBannerAdManager::InitBannerDueToParameterTable() {
    EventBus<GameParamRequestEvent>::Emit(
        this, {BANNER_SHOW_PARAMETER_NAME, {this, &MaxBannerAdManager::OnBannerShowParameter}});
}

void MaxBannerAdManager::OnBannerShowParameter(const AnyValue& value) {
    // Any integer above 0 allows the banner: 1 switches it on, 0 and -1 switch it off.
    if (const int* number = std::get_if<int>(&value)) bannerWillShowDueToRemote = *number > 0;
    // Runs even if the flag did not change, so a `ShowBanner` command given before the banner was
    // created takes effect when the parameter's value arrives.
    CheckBannerToBeShown();
}

void MaxBannerAdManager::OnGameParameterChanged(Sender /*sender*/, const GameParamChangedEvent& e) {
    if (e.parameterName == BANNER_SHOW_PARAMETER_NAME) OnBannerShowParameter(e.value);
}

void MaxBannerAdManager::CreateBanner() {
    Mediation::Instance().CreateBanner(_adUnitIdentifier, _bannerPosition);
    Mediation::Instance().SetBannerExtraParameter(_adUnitIdentifier, "adaptive_banner", "true");
    InitBannerDueToParameterTable();
}

} // namespace PellodorSDK

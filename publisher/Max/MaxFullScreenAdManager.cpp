/*
 * Runs the cycle of one full-screen advert format: load, show, load the next. The first load
 * follows mediation's initialization; later ones follow a hidden advert, a failed display or the
 * delay after a failed load. The handlers here keep the count and the retries, and leave the
 * request being served to the derived class's overrides.
 */
#include "publisher/Max/MaxFullScreenAdManager.h"

#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "platform/Diagnostics/Log.h"

namespace PellodorSDK {
namespace {

/// The longest delay before a retry is 2 to this power, in seconds.
constexpr int kMaxRetryExponent = 6;

} // namespace

MaxFullScreenAdManager::MaxFullScreenAdManager(Component& host, AdFormat format, std::string adUnitIdentifier)
    : _hostComponent(host), _format(format), _adUnitIdentifier(std::move(adUnitIdentifier)) {}

// The reports are picked by format and the handlers look at no unit id, so each report of this
// format counts as this manager's.
void MaxFullScreenAdManager::OnEnable() {
    Mediation& mediation = Mediation::Instance();
    AdReports& reports = mediation.Reports(_format);
    _reports.Add(mediation.onInitialized, this, &MaxFullScreenAdManager::Load);
    _reports.Add(reports.onLoaded, this, &MaxFullScreenAdManager::HandleLoaded);
    _reports.Add(reports.onLoadFailed, this, &MaxFullScreenAdManager::HandleLoadFailed);
    _reports.Add(reports.onDisplayed, this, &MaxFullScreenAdManager::HandleDisplayed);
    _reports.Add(reports.onDisplayFailed, this, &MaxFullScreenAdManager::HandleDisplayFailed);
    _reports.Add(reports.onClicked, this, &MaxFullScreenAdManager::OnClicked);
    _reports.Add(reports.onRewardReceived, this, &MaxFullScreenAdManager::OnReceivedReward);
    _reports.Add(reports.onHidden, this, &MaxFullScreenAdManager::HandleHidden);
}

void MaxFullScreenAdManager::Load() {
    Mediation::Instance().Load(_format, _adUnitIdentifier);
}

bool MaxFullScreenAdManager::IsReady() const {
    return Mediation::Instance().IsReady(_format, _adUnitIdentifier);
}

void MaxFullScreenAdManager::Show() {
    Mediation::Instance().Show(_format, _adUnitIdentifier);
}

int MaxFullScreenAdManager::AdType() const {
    // Every format but the rewarded one is announced as an interstitial.
    return _format == AdFormat::Rewarded ? AdReadyEvent::REWARDED_AD : AdReadyEvent::INT_AD;
}

void MaxFullScreenAdManager::CountDown() {
    numberOfLoadedAds = std::max(numberOfLoadedAds - 1, 0);
}

void MaxFullScreenAdManager::HandleLoaded() {
    _retryAttempt = 0;
    EventBus<AdReadyEvent>::Emit(this, {AdType()});
    ++numberOfLoadedAds;
}

void MaxFullScreenAdManager::HandleLoadFailed() {
    _retryAttempt = std::min(_retryAttempt + 1, kMaxRetryExponent);
    // The first failure waits 2 seconds, the second 4 and the sixth 64; further ones stay at 64. A
    // successful load resets the attempts, so the next failure waits 2 seconds again.
    _hostComponent->CallAfter(static_cast<float>(1 << _retryAttempt), [this] { Load(); });
}

void MaxFullScreenAdManager::HandleDisplayed() {
    EventBus<AdShownEvent>::Emit(this, {AdType(), ""});
    Log::Info("Max: Ad Shown - {}", _format == AdFormat::Rewarded ? "Rewarded" : "Interstitial");
    // The advert is counted as used when it appears, so `HandleHidden` must not count it down
    // again.
    CountDown();
}

void MaxFullScreenAdManager::HandleDisplayFailed() {
    // The current request is ended before the next load is asked for. The failed advert never
    // reached `HandleDisplayed`, so it is counted down here.
    OnDisplayFailed();
    Load();
    CountDown();
}

void MaxFullScreenAdManager::HandleHidden() {
    OnHidden();
    Load();
}

} // namespace PellodorSDK

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Core/Event.h"
#include "platform/Services/Service.h"

namespace Platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
inline constexpr std::array kAdFormats{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                       AdFormat::MediumRectangle};

std::string_view NameOf(AdFormat format);

enum class AdPosition { TopCenter, BottomCenter };

/// The advert that a report is about.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    /// In US dollars.
    double revenue = 0.0;
};

/// What becomes of the adverts of one format.
struct AdReports {
    Event<const AdInfo&> onLoaded;
    Event<const AdInfo&> onLoadFailed;
    Event<const AdInfo&> onDisplayed;
    Event<const AdInfo&> onDisplayFailed;
    Event<const AdInfo&> onClicked;
    /// Comes before `onHidden`, and only when a rewarded advert was watched to its end.
    Event<const AdInfo&> onRewardReceived;
    Event<const AdInfo&> onHidden;
    Event<const AdInfo&> onRevenuePaid;
};

struct MediationConfiguration {
    std::string countryCode;
};

/// The service that loads and shows adverts. Reports arrive on the main thread, never within the call that
/// causes them.
class Mediation : public Service<Mediation> {
public:
    static std::unique_ptr<Mediation> MakeLocal();

    /// Raised once, however often `Initialize` is called.
    Event<const MediationConfiguration&> onInitialized;
    AdReports& Reports(AdFormat format) { return _reports.at(static_cast<std::size_t>(format)); }

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual MediationConfiguration Configuration() const = 0;

    /// Of a full-screen format. Ignored while the unit is loaded or loading.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    /// Uses up the loaded advert. A show that cannot be served is reported as a display failure.
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// A new banner is hidden. The other banner operations ignore a unit that was not created.
    virtual void CreateBanner(const std::string& adUnitId, AdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

private:
    std::array<AdReports, kAdFormats.size()> _reports;
};

} // namespace Platform

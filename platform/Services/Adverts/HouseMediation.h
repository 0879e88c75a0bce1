#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/Scene/SceneObject.h"
#include "platform/Services/Adverts/HouseAdCard.h"
#include "platform/Services/Adverts/Mediation.h"

namespace Platform {

/// What house adverts look like. `turn` counts those of the kind shown before, so that they can take turns.
struct HouseAdViews {
    /// Builds a screen with a `HouseAdCard` on its top object.
    std::function<void(SceneObject&, AdFormat format, int turn)> buildCard;
    std::function<void(SceneObject&, AdPosition position, int turn)> buildBanner;
};

/// The local mediation client: it shows the program's own adverts, which earn nothing. None loads without
/// views or without a network. The game's time is held behind a full-screen one.
class HouseMediation final : public Mediation {
public:
    /// Real seconds that starting up, and each load, takes.
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kLoadDelay = 0.5f;

    explicit HouseMediation(HouseAdViews views = {}) : _views(std::move(views)) {}
    ~HouseMediation() override;

    void SetSdkKey(const std::string& /*key*/) override {}
    void Initialize() override;
    MediationConfiguration Configuration() const override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, AdPosition position) override;
    /// The house banner always adapts to the view's width, and knows no other parameter.
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void Update() override;

private:
    enum class Stock { Empty, Loading, Loaded };
    using Unit = std::pair<AdFormat, std::string>;

    struct Banner {
        AdPosition position;
        Ref<SceneObject> view;
    };

    struct Showing {
        Unit unit;
        Ref<HouseAdCard> card;
    };

    /// By the real time at which each is due. Reports must keep that order: a display failure that came after
    /// a later load would be counted against the loaded advert.
    using Steps = std::multimap<double, std::function<void()>>;

    void Schedule(float realDelay, std::function<void()> action);
    void Report(Event<const AdInfo&> AdReports::*report, const Unit& unit);
    void EndLoad(const Unit& unit);
    bool TryOpenCard(const Unit& unit);
    void CloseCard();

    HouseAdViews _views;
    std::map<Unit, Stock> _stock;
    std::map<std::string, Banner> _banners;
    std::optional<Showing> _showing;
    Steps _steps;
    int _cardsShown = 0;
    int _bannersShown = 0;
    bool _wasInitialized = false;
};

} // namespace Platform

/*
 * Plays the part of an advert network with views built by supplied functions. Requests change the
 * stock or open a view at once, but their outcomes are scheduled as steps on real time, which
 * Update runs when due. A unit's stock goes from Empty through Loading to Loaded, and back to
 * Empty when shown. While a full-screen card is open, _showing is set and game time is held.
 */
#include "platform/Services/Adverts/HouseMediation.h"

#include "platform/Engine/Application.h"
#include "platform/Scene/Scenes.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

constexpr const char* kNetworkName = "House";
/// The standard code for an unknown country: nothing finds out where the player is.
constexpr const char* kCountryCode = "ZZ";

AdvertMode Mode() {
    return ServiceOptions::Current().advertMode;
}

// Fail mode passes here: loads can succeed in it, and TryOpenCard and ShowBanner refuse later.
bool CanFill() {
    return Mode() != AdvertMode::None && Application::IsNetworkReachable();
}

SceneObject& OpenView(std::string name, Template::Builder build) {
    SceneObject& view = Instantiate(Template(std::move(name), std::move(build)));
    Scenes::KeepAcrossLoads(view);
    return view;
}

} // namespace

HouseMediation::~HouseMediation() {
    // The hold is not part of this object and would outlast it.
    if (_showing) Time::SetHeld(false);
}

void HouseMediation::Initialize() {
    if (std::exchange(_wasInitialized, true)) return;
    Schedule(kStartDelay, [this] { onInitialized(Configuration()); });
}

MediationConfiguration HouseMediation::Configuration() const {
    return {.countryCode = kCountryCode};
}

void HouseMediation::Load(AdFormat format, const std::string& adUnitId) {
    const Unit unit{format, adUnitId};
    // A second request while the unit is loading or loaded gets no report of its own.
    if (_stock[unit] != Stock::Empty) return;
    _stock[unit] = Stock::Loading;
    Schedule(kLoadDelay, [this, unit] { EndLoad(unit); });
}

bool HouseMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto found = _stock.find({format, adUnitId});
    return found != _stock.end() && found->second == Stock::Loaded;
}

void HouseMediation::Show(AdFormat format, const std::string& adUnitId) {
    const Unit unit{format, adUnitId};
    const bool wasReady = IsReady(format, adUnitId);
    // Spent even when the card then fails to open, so the unit must be loaded again.
    if (wasReady) _stock[unit] = Stock::Empty;

    const bool isShown = wasReady && TryOpenCard(unit);
    // The card opens at once but is reported from a later Update, after Show has returned.
    Schedule(0.0f, [this, unit, isShown] {
        Report(isShown ? &AdReports::onDisplayed : &AdReports::onDisplayFailed, unit);
        if (isShown) Report(&AdReports::onRevenuePaid, unit);
    });
}

void HouseMediation::CreateBanner(const std::string& adUnitId, AdPosition position) {
    _banners[adUnitId].position = position;
}

void HouseMediation::ShowBanner(const std::string& adUnitId) {
    const auto found = _banners.find(adUnitId);
    if (found == _banners.end() || found->second.view) return;
    if (!_views.buildBanner || !CanFill() || Mode() == AdvertMode::Fail) return;

    Banner& banner = found->second;
    banner.view =
        OpenView("HouseBanner", [build = _views.buildBanner, position = banner.position,
                                 turn = _bannersShown++](SceneObject& view) { build(view, position, turn); });
    Schedule(0.0f, [this, adUnitId] { Report(&AdReports::onRevenuePaid, {AdFormat::Banner, adUnitId}); });
}

void HouseMediation::HideBanner(const std::string& adUnitId) {
    const auto found = _banners.find(adUnitId);
    if (found != _banners.end() && found->second.view) DestroyImmediate(*found->second.view);
}

void HouseMediation::Update() {
    // Taken out first: what a listener asks for is reported in a later frame.
    const auto firstLater = _steps.upper_bound(Time::RealNow());
    const std::vector<Steps::value_type> due(_steps.begin(), firstLater);
    _steps.erase(_steps.begin(), firstLater);
    for (const auto& [dueTime, action] : due) action();

    // A card that is already gone counts as closed too, or game time would stay held.
    if (_showing && (!_showing->card || _showing->card->IsClosed())) CloseCard();
}

void HouseMediation::Schedule(float realDelay, std::function<void()> action) {
    _steps.emplace(Time::RealNow() + realDelay, std::move(action));
}

void HouseMediation::Report(Event<const AdInfo&> AdReports::*report, const Unit& unit) {
    const auto& [format, adUnitId] = unit;
    (Reports(format).*report)({.adUnitId = adUnitId, .format = format, .networkName = kNetworkName});
}

void HouseMediation::EndLoad(const Unit& unit) {
    // Decided when the load ends: a network lost since the request makes it fail.
    const bool isLoaded = _views.buildCard && CanFill();
    // The stock is set before the report, so a listener may show the unit or load it again at
    // once.
    _stock[unit] = isLoaded ? Stock::Loaded : Stock::Empty;
    Report(isLoaded ? &AdReports::onLoaded : &AdReports::onLoadFailed, unit);
}

bool HouseMediation::TryOpenCard(const Unit& unit) {
    if (_showing || Mode() == AdvertMode::Fail) return false;
    // A builder that throws ends in false, with neither _showing nor the time hold set.
    return Guarded([&] {
        SceneObject& view =
            OpenView("HouseAd", [build = _views.buildCard, format = unit.first,
                                 turn = _cardsShown++](SceneObject& top) { build(top, format, turn); });
        _showing = {unit, view.Get<HouseAdCard>()};
        Time::SetHeld(true);
    });
}

void HouseMediation::CloseCard() {
    const auto [unit, card] = *_showing;
    // Read before the card is destroyed. With a duration of 5, closing after 3 seconds earns
    // nothing.
    const bool isRewardEarned = unit.first == AdFormat::Rewarded && card && card->IsWatched();
    _showing.reset();
    if (card) DestroyImmediate(card->Object());
    // The card and the hold are released before the reports, since a listener may show the next
    // card, which holds time again.
    Time::SetHeld(false);

    if (isRewardEarned) Report(&AdReports::onRewardReceived, unit);
    Report(&AdReports::onHidden, unit);
}

} // namespace Platform

/*
 * Offers cookies for an advert and hides its button by scale instead of deactivating it, so the
 * physics step keeps running and can show it again.
 */
#include "game/CustomEventSystem/CookieRewarded.h"

#include "game/Core/Adverts.h"
#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void CookieRewarded::UpdateVisual() {
    Object().SetLocalScale(HasRewardedAd() ? 1.0f : 0.0f);
}

void CookieRewarded::OnRVButtonClicked() {
    // The click only sends the request; the cookies come from the callback handed over with it.
    EventBus<RewardedRequestedEvent>::Emit(
        this, {{this, &CookieRewarded::Give10Cookies}, {}, {}, "Christmas Cookie Rewarded"});
}

void CookieRewarded::Give10Cookies() {
    ChristmasEventManager::Instance().AddCookie(kCookies);
}

void CookieRewarded::OnCreated() {
    // Must be set before the click handler is added or removed, as both go through it.
    _button = Object().Get<Button>();
    Object().SetLocalScale(0.0f);
}

void CookieRewarded::OnEnabled() {
    _button->onClick.Add(this, &CookieRewarded::OnRVButtonClicked);
}

void CookieRewarded::OnDisabled() {
    _button->onClick.Remove(this, &CookieRewarded::OnRVButtonClicked);
}

} // namespace Korvale::Game

/*
 * Stands in for adverts with a countdown that hides its screen and then runs a callback. The
 * rewarded screen stores two callbacks, and `End` picks one when the countdown, a button or a new
 * display finishes it.
 */
#include "framework/Packages/TalvaneOpsSDK/Simulators/FakeAds.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common {

void FakeAdScreen::HideScreen() {
    Object().SetActive(false);
}

void FakeAdScreen::CountDown(float duration, Callback<> onEnd) {
    Object().SetActive(true);
    StartRoutine(CountdownRoutine(duration, std::move(onEnd)));
}

Routine FakeAdScreen::CountdownRoutine(float remaining, Callback<> onEnd) {
    countdownText->SetText(ToText(remaining));
    // Time passes in whole steps, so with a step of 1 a duration of 2.5 ends after 3 seconds.
    while (remaining > 0.0f) {
        co_await Seconds(fakeTimeResolution);
        remaining -= fakeTimeResolution;
        countdownText->SetText(ToText(remaining));
    }
    HideScreen();
    onEnd();
}

void FakeRewardedAd::Display(float duration, Callback<> watched, Callback<> refused) {
    // A display that is still running gives way, and counts as refused.
    End(onRefused);
    onWatched = std::move(watched);
    onRefused = std::move(refused);
    CountDown(duration, {*this, [this] { End(onWatched); }});
}

void FakeRewardedAd::End(Callback<>& outcome) {
    // `outcome` refers to one of the members cleared below, so it is moved out first. Clearing
    // before the call lets the callback start a new display without its callbacks being wiped
    // afterwards.
    const Callback<> chosen = std::move(outcome);
    onWatched = nullptr;
    onRefused = nullptr;
    HideScreen();
    chosen();
}

} // namespace Korvale::Varnel::Common

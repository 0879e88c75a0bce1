/*
 * Decides on the first frame whether the rating window opens, from the level and a stored count of
 * past openings. A click on the rate button runs Review, which asks the store for a review flow,
 * launches it with the ticket it got, and closes the window whether or not an error came back.
 */
#include "game/UI/RateUsMenu.h"

#include <algorithm>
#include <memory>

#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "game/Core/Levels.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Input/Input.h"
#include "platform/Services/Adverts/Mediation.h"
#include "platform/Services/StoreReview.h"
#include "platform/Storage/Prefs.h"
#include "platform/Time/Scheduler.h"

namespace Korvale::Game {
namespace {

void LogFailure(ReviewError error) {
    Log::Info("Error in requestFlowOperation");
    Log::Error(NameOf(error));
}

} // namespace

void RateUsMenu::ShowAndroidInAppReviewScreen() {
    StartRoutine(Review());
}

void RateUsMenu::OnCreated() {
    rateButton->onClick.Add(this, &RateUsMenu::OnClick);
    closeButton->onClick.Add(this, &RateUsMenu::OnClose);
}

void RateUsMenu::OnFirstFrame() {
    const int threshold = AskLevelThreshold(this, RATE_US_START_AT_LEVEL_PARAM_KEY);
    Log::Info("Rate us popup will start at level {}", threshold);

    const int timesShown = std::max(Prefs::GetInt(RATE_MENU_SHOWN_KEY), 0);
    // With a limit of 1, a stored 0 lets the window open and saves 1; at the next start 1 < 1 is
    // false and it stays closed.
    const bool isDue = VirtualLevelIndex() >= threshold && timesShown < dontDisplayAfter;
    popupWindowParent->SetActive(isDue);
    if (isDue) Prefs::SetInt(RATE_MENU_SHOWN_KEY, timesShown + 1);
}

void RateUsMenu::OnFrame() {
    if (Input::WasKeyPressed("r")) ShowAndroidInAppReviewScreen();
}

void RateUsMenu::OnClick() {
    ShowAndroidInAppReviewScreen();
    ConfigurableEvent::Send("UserRated");
}

void RateUsMenu::OnClose() {
    ConfigurableEvent::Send("UserClosedRateWindow");
    popupWindowParent->SetActive(false);
}

Routine RateUsMenu::Review() {
    Log::Info("RequestReviewFlow");
    std::shared_ptr<const ReviewOperation> step = StoreReview::Instance().RequestReviewFlow();
    // Captures step by reference, so the same condition waits for the launch after step is
    // reassigned.
    const Until isDone([&step] { return step->isDone; });
    co_await isDone;
    if (step->error == ReviewError::NoError) {
        Log::Info("LaunchReviewFlow");
        step = StoreReview::Instance().LaunchReviewFlow(step->ticket.value());
        co_await isDone;
    }
    // Reports a failure of either operation, since step holds the last one that ran.
    if (step->error != ReviewError::NoError) LogFailure(step->error);
    popupWindowParent->SetActive(false);
}

} // namespace Korvale::Game

#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Callback.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Varnel::Common {

/// A screen that stands in for an advert by counting down, on scaled time.
class FakeAdScreen : public Component {
public:
    /// Seconds of one step of the countdown.
    float fakeTimeResolution = 1.0f;
    Ref<TextLabel> countdownText;

    /// Also stops the countdown.
    void HideScreen();

protected:
    /// Shows the screen. When the countdown has run out, it is hidden and `onEnd` runs.
    void CountDown(float duration, Callback<> onEnd);

private:
    Routine CountdownRoutine(float remaining, Callback<> onEnd);
};

class FakeInterstitialAd final : public FakeAdScreen {
public:
    void Display(float duration, Callback<> onEnd) { CountDown(duration, std::move(onEnd)); }
};

/// Exactly one of the two callbacks runs for each display.
class FakeRewardedAd final : public FakeAdScreen {
public:
    void Display(float duration, Callback<> watched, Callback<> refused);

    void OnQuickWatchButtonClicked() { End(onWatched); }
    void OnRefuseButtonClicked() { End(onRefused); }

private:
    /// Runs `outcome`, which is one of the two callbacks, after both are forgotten.
    void End(Callback<>& outcome);

    Callback<> onWatched;
    Callback<> onRefused;
};

} // namespace Korvale::Varnel::Common

#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"
#include "platform/UI/Toggle.h"

namespace Korvale::Varnel::Cheats {

/// The cheat menu's stopwatch. It counts real time, with the menu open or closed and across level loads.
class Timekeeper final : public Component {
public:
    Ref<TextLabel> timeLabel;
    Ref<Button> startPauseButton;
    Ref<TextLabel> startPauseText;
    Ref<Button> clearButton;
    /// While it is on, closing the menu presses start/pause.
    Ref<Toggle> startWhenMenuClosedToggle;

    void Init() { HandleSubscription(); }
    void HandleSubscription();
    void HandleUnSubscription();

    void OnStartPauseButtonClicked();
    /// Does nothing while no time has been measured.
    void OnClearButtonClicked();
    void StartAndSetLabel();
    void PauseAndSetLabel();
    void UpdateTimeLabel(int min, int sec);

private:
    void OnFrame() override;

    void OnMenuClosed();

    /// Presses since the last clear: an even count starts, an odd one pauses.
    unsigned _startPauseCounter = 0;
    bool _isRunning = false;
    float _timeInSeconds = 0.0f;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Cheats

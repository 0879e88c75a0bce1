/*
 * A stopwatch driven by button presses, by the closing of the menu and by `OnFrame`, which adds up
 * the time. The parity of the press counter decides what the next press does, while `_isRunning`
 * decides whether frames count, so the two must change together. Nothing responds until
 * `HandleSubscription` has run.
 */
#include "framework/Packages/TalvaneCheats/Timekeeper.h"

#include "framework/Packages/TalvaneCheats/CheatMenuEvents.h"
#include "platform/Text/Format.h"
#include "platform/Time/Time.h"

namespace Korvale::Varnel::Cheats {
namespace {

constexpr int kSecondsPerMinute = 60;

} // namespace

void Timekeeper::HandleSubscription() {
    _subscriptions.Add<CheatMenuClosedEvent>(this, &Timekeeper::OnMenuClosed);
    startPauseButton->onClick.Add(this, &Timekeeper::OnStartPauseButtonClicked);
    clearButton->onClick.Add(this, &Timekeeper::OnClearButtonClicked);
}

void Timekeeper::HandleUnSubscription() {
    // This drops the bus subscription; the button listeners were added separately and must be
    // removed one by one.
    _subscriptions.Clear();
    startPauseButton->onClick.Remove(this, &Timekeeper::OnStartPauseButtonClicked);
    clearButton->onClick.Remove(this, &Timekeeper::OnClearButtonClicked);
}

void Timekeeper::OnStartPauseButtonClicked() {
    if (_startPauseCounter % 2 == 0) {
        StartAndSetLabel();
    } else {
        PauseAndSetLabel();
    }
    ++_startPauseCounter;
}

void Timekeeper::OnClearButtonClicked() {
    if (Approximately(_timeInSeconds, 0.0f)) return;
    // An even count makes the next press start again, even when the clear came while running,
    // after 1 or 3 presses.
    _startPauseCounter = 0;
    _timeInSeconds = 0.0f;
    PauseAndSetLabel();
    UpdateTimeLabel(0, 0);
}

void Timekeeper::StartAndSetLabel() {
    _isRunning = true;
    startPauseText->SetText("PAUSE");
}

void Timekeeper::PauseAndSetLabel() {
    _isRunning = false;
    startPauseText->SetText("START");
}

void Timekeeper::UpdateTimeLabel(int min, int sec) {
    timeLabel->SetText(Format("{0:00} : {1:00}", min, sec));
}

void Timekeeper::OnFrame() {
    if (!_isRunning) return;
    _timeInSeconds += Time::RealDelta();
    // 125.7 seconds become 125, shown as 02 : 05. Minutes do not roll over into hours: 3725
    // seconds give 62 : 05.
    const int seconds = FloorToInt(_timeInSeconds);
    UpdateTimeLabel(seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void Timekeeper::OnMenuClosed() {
    // This acts as a press, so closing the menu while the stopwatch runs pauses it.
    if (startWhenMenuClosedToggle->IsOn()) OnStartPauseButtonClicked();
}

} // namespace Korvale::Varnel::Cheats

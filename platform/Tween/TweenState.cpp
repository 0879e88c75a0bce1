/*
 * Turns elapsed time into a loop number and a progress, and hands them to the virtual Show and
 * Apply. Advance adds up frame time and calls Seek, which subtracts the delay, shows the moment
 * through ShowAt and then runs the callbacks. The start value is read when the tween is first
 * shown past its delay, not at construction. ApplyIfInstant shows a tween without duration or
 * delay early, and _isAppliedEarly keeps its first update from writing again.
 */
#include "platform/Tween/TweenState.h"

#include <limits>

#include "platform/Core/Math.h"
#include "platform/Diagnostics/Guard.h"

namespace Platform {

namespace {

/// Keeps rounding in the sum of frame times from costing a tween one more frame.
constexpr double kTimeSlack = 1e-6;
constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

} // namespace

TweenState::TweenState(const Referable& owner, float duration)
    : _duration(duration > 0.0f ? duration : 0.0f), _owner(owner.GetLifeline()), _requested(_duration) {}

void TweenState::Play() {
    if (_isComplete) Rewind();
    _isPaused = false;
}

void TweenState::Rewind() {
    Seek(-1.0);
    _elapsed = 0.0;
    _isPaused = true;
}

void TweenState::Kill(bool complete) {
    if (complete && !_isComplete && settings.loops != kForever) {
        settings.isAutoKill = true;
        // Infinity less the delay is still infinity, so this reaches the end whatever the delay.
        // An endless tween would also compare as complete, hence the test above.
        Seek(kEndOfTime);
    }
    // The seek may already have killed it through auto-kill; this test keeps OnKilled from running
    // twice.
    if (!IsAlive()) return;
    Expire();
    OnKilled();
}

void TweenState::Advance(float delta) {
    // A frozen clock starts nothing, but lets what takes no time complete.
    if (!IsPlaying() || (delta <= 0.0f && _duration > 0.0f)) return;
    _elapsed += delta;
    Seek(_elapsed);
}

void TweenState::Seek(double time) {
    if (!IsActive()) return;
    time -= settings.delay;
    const bool wasComplete = _isComplete;
    if (!Guarded([&] { ShowAt(time); })) return Kill(false);
    if (time < 0.0 || !IsActive()) return;

    Guarded(settings.onUpdate);
    if (wasComplete || !_isComplete || !IsActive()) return;
    Guarded(settings.onComplete);
    // The callback may have restarted it.
    if (_isComplete && settings.isAutoKill && !_isNested) Kill(false);
}

float TweenState::Nest() {
    UndoInstant();
    _isNested = true;
    if (settings.loops == kForever) settings.loops = 1;
    if (settings.isSpeedBased) {
        // The sequence needs seconds now, before the tween has begun. At 5 units a second over a
        // distance of 10 the duration becomes 2, and a delay of 0.5 makes the result 2.5.
        Measure();
        settings.isSpeedBased = false;
    }
    return settings.delay + static_cast<float>(TotalTime());
}

void TweenState::ApplyIfInstant() {
    if (_duration > 0.0f || settings.delay > 0.0f || _hasBegun || _isNested) return;
    _isAppliedEarly = Guarded([&] { ShowAt(0.0); });
    // Cleared so that the next update completes it and runs the callbacks.
    _isComplete = false;
}

void TweenState::UndoInstant() {
    if (!_isAppliedEarly) return;
    Seek(-1.0);
    // Makes the next showing measure the start again, under the changed settings.
    _hasBegun = false;
}

void TweenState::Show(int loop, float progress) {
    const bool isIncremental = settings.loopType == LoopType::Incremental;
    Apply(Eased(loop, progress) + (isIncremental ? static_cast<float>(loop) : 0.0f));
}

float TweenState::Eased(int loop, float progress) const {
    if (RunsBackward(loop)) progress = 1.0f - progress;
    return settings.curve ? settings.curve->Evaluate(progress) : Evaluate(settings.ease, progress);
}

void TweenState::Measure() {
    const float distance = Begin();
    if (settings.isSpeedBased && _requested > 0.0f) {
        _duration = std::isfinite(distance) ? distance / _requested : 0.0f;
    }
}

void TweenState::ShowAt(double time) {
    const bool isShown = std::exchange(_isAppliedEarly, false);
    if (time < 0.0) {
        _isComplete = false;
        if (std::exchange(_isUnderWay, false)) ShowStart();
        return;
    }
    if (!std::exchange(_hasBegun, true)) Measure();
    _isUnderWay = true;
    _isComplete = time + kTimeSlack >= TotalTime();
    if (isShown) return;
    if (_isComplete) return Show(std::max(settings.loops, 1) - 1, 1.0f);

    // The duration is above 0 here, since a tween without one is complete by now. At 2.5 seconds
    // with loops of 1 second this shows loop 2 at progress 0.5.
    const double loops = time / _duration;
    Show(FloorToInt(loops), static_cast<float>(loops - std::floor(loops)));
}

double TweenState::TotalTime() const {
    if (_duration <= 0.0f) return 0.0;
    return settings.loops == kForever ? kEndOfTime : static_cast<double>(_duration) * settings.loops;
}

} // namespace Platform

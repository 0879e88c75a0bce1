#pragma once

#include <optional>

#include "platform/Tween/Tween.h"

namespace Platform {

/// The timing of one tween: its delay, loops and ease. A subclass says what changes.
class TweenState : public Referable {
public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        /// Takes the place of `ease`.
        std::optional<Curve> curve;
        float delay = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool isRelative = false;
        bool isSpeedBased = false;
        bool isSnapping = false;
        bool isUnscaled = false;
        bool isAutoKill = true;
        Callback<> onComplete;
        Callback<> onUpdate;
    };

    TweenState(const Referable& owner, float duration);

    Settings settings;

    bool IsActive() const { return IsAlive() && _owner.IsAlive(); }
    bool IsPlaying() const { return IsActive() && !_isPaused && !_isComplete; }
    bool IsNested() const { return _isNested; }
    bool BelongsTo(const Referable& owner) const { return _owner == owner.GetLifeline(); }

    void Play();
    void Pause() { _isPaused = true; }
    void Rewind();
    void Kill(bool complete);

    void Advance(float delta);
    /// Shows the moment that many seconds after the start of the delay, and completes on reaching the end.
    void Seek(double time);
    /// Hands the timing to a sequence, and returns the seconds that it takes there.
    float Nest();

    /// A tween without duration or delay shows its end before its first update. It takes that back while
    /// a setting is changed that may put the end elsewhere or later.
    void ApplyIfInstant();
    void UndoInstant();

protected:
    /// Reads the start value and returns the distance to the end value.
    virtual float Begin() = 0;
    /// Writes the value that far along the way; eases and incremental loops go beyond 0..1.
    virtual void Apply(float share) = 0;
    /// `progress` is the uneased share of that loop's time.
    virtual void Show(int loop, float progress);
    virtual void ShowStart() { Apply(0.0f); }
    virtual void OnKilled() {}

    float Eased(int loop, float progress) const;
    bool RunsBackward(int loop) const { return settings.loopType == LoopType::BackAndForth && loop % 2 == 1; }

    /// Seconds of one loop.
    float _duration;

private:
    void Measure();
    void ShowAt(double time);
    double TotalTime() const;

    Lifeline _owner;
    /// Seconds, or units a second.
    float _requested;
    double _elapsed = 0.0;
    bool _hasBegun = false;
    bool _isUnderWay = false;
    bool _isAppliedEarly = false;
    bool _isPaused = false;
    bool _isComplete = false;
    bool _isNested = false;
};

} // namespace Platform

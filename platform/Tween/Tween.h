#pragma once

#include "platform/Core/Callback.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Ease.h"

namespace Platform {

class SequenceState;
class TweenState;

enum class LoopType { Restart, BackAndForth, Incremental };
inline constexpr int kForever = -1;

/// A handle to a change over time; `Tweens` starts them. On an empty or ended one everything does nothing.
///
/// A tween runs on scaled time with an out-quad ease, takes its start value at its first update and writes
/// only its own channel. It ends silently when its target is destroyed, and callbacks go with it.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value counts from the start value.
    Tween SetRelative(bool isRelative = true) const;
    /// The duration is read as units a second.
    Tween SetSpeedBased(bool isSpeedBased = true) const;
    /// Values are rounded to whole numbers.
    Tween SetSnapping(bool isSnapping = true) const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// Off, the tween stays after completing, so that it can be rewound.
    Tween SetAutoKill(bool isAutoKill) const;

    /// A callback that touches another component than the tween's target must be bound to it.
    Tween OnComplete(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    template <class Owner, class Function>
    Tween OnComplete(Owner&& owner, Function function) const {
        return OnComplete(Callback<>(owner, std::move(function)));
    }

    bool IsActive() const;
    bool IsPlaying() const;
    /// Goes on from where it was paused, or from the start once it has completed.
    void Play() const;
    void Pause() const;
    /// Back to the start, paused.
    void Rewind() const;
    void Restart() const;
    /// With `complete` it first jumps to its end and runs the completion callback; an endless one just stops.
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;

    template <class Change>
    Tween Configure(Change change) const;

    Ref<TweenState> _state;
};

/// Tweens that run one after another or side by side, as one linear tween.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(Tween tween) const;
    /// Starts together with the tween appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;

private:
    SequenceState* State() const;
};

} // namespace Platform

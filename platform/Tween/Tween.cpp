/*
 * Forwards settings and playback calls to the state behind a handle, and drops them when that
 * state is gone or has ended. Settings such as ease and loops are just stored. Delay, relative and
 * snapping can move the end of a tween that was already applied within its starting call, so they
 * go through ChangeEnd, which takes the value back first. Setters return a copy of the handle, so
 * calls chain.
 */
#include "platform/Tween/Tween.h"

#include <algorithm>

#include "platform/Tween/SequenceState.h"
#include "platform/Tween/TweenState.h"

namespace Platform {

using Settings = TweenState::Settings;

Tween::Tween(TweenState& state) : _state(state) {}

template <class Change>
Tween Tween::Configure(Change change) const {
    if (IsActive()) change(_state->settings);
    return *this;
}

namespace {

template <class T>
void ChangeEnd(const Ref<TweenState>& state, T Settings::*setting, T value) {
    if (!state || !state->IsActive() || state->settings.*setting == value) return;
    state->UndoInstant();
    // Undoing writes to the target and may kill the tween, so the reference is tested again before
    // use.
    if (!state) return;
    state->settings.*setting = value;
    state->ApplyIfInstant();
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    return Configure([&](Settings& settings) {
        settings.ease = ease;
        // A stored curve wins over the ease, so without this reset the new ease would have no
        // effect.
        settings.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Configure([&](Settings& settings) { settings.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    // A positive delay makes ApplyIfInstant refuse, so a tween that had already shown its end goes
    // back to its start until the delay is over.
    ChangeEnd(_state, &Settings::delay, std::max(0.0f, seconds));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Configure([&](Settings& settings) {
        // Any negative count means endless, and 0 becomes one loop: -5 gives kForever, 0 gives 1,
        // 3 stays 3.
        settings.loops = count < 0 ? kForever : std::max(count, 1);
        settings.loopType = type;
    });
}

Tween Tween::SetRelative(bool isRelative) const {
    ChangeEnd(_state, &Settings::isRelative, isRelative);
    return *this;
}

Tween Tween::SetSpeedBased(bool isSpeedBased) const {
    return Configure([&](Settings& settings) { settings.isSpeedBased = isSpeedBased; });
}

Tween Tween::SetSnapping(bool isSnapping) const {
    ChangeEnd(_state, &Settings::isSnapping, isSnapping);
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Configure([&](Settings& settings) { settings.isUnscaled = isUnscaled; });
}

Tween Tween::SetAutoKill(bool isAutoKill) const {
    return Configure([&](Settings& settings) { settings.isAutoKill = isAutoKill; });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Configure([&](Settings& settings) { settings.onComplete = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return Configure([&](Settings& settings) { settings.onUpdate = std::move(callback); });
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return _state && _state->IsPlaying();
}

void Tween::Play() const {
    if (IsActive()) _state->Play();
}

void Tween::Pause() const {
    if (IsActive()) _state->Pause();
}

void Tween::Rewind() const {
    if (IsActive()) _state->Rewind();
}

void Tween::Restart() const {
    // Rewinding leaves the tween paused, so Play has to come second.
    Rewind();
    Play();
}

void Tween::Kill(bool complete) const {
    if (IsActive()) _state->Kill(complete);
}

Sequence Sequence::Append(Tween tween) const {
    if (State() && tween._state) State()->Append(*tween._state);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (State() && tween._state) State()->Join(*tween._state);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (State() && tween._state) State()->Insert(atSeconds, *tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (State()) State()->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    if (State()) State()->AppendCallback(std::move(callback));
    return *this;
}

SequenceState* Sequence::State() const {
    // Null for an empty handle or a state of another type, which turns the sequence calls above
    // into no-ops.
    return dynamic_cast<SequenceState*>(_state.Get());
}

} // namespace Platform

/*
 * Plays tweens and callbacks along one timeline, as a tween that can itself be eased and looped.
 * Entries are kept in order of start, and each remembers whether it has been passed. A share of
 * the duration becomes a time, and comparing it with the previous share decides whether entries
 * are run forward or taken back. Going back calls no callbacks but lets them fire again on the
 * next way forward.
 */
#include "platform/Tween/SequenceState.h"

#include <algorithm>
#include <limits>

#include "platform/Diagnostics/Guard.h"

namespace Platform {

SequenceState::SequenceState(const Referable& owner) : TweenState(owner, 0.0f) {
    settings.ease = Ease::Linear;
}

void SequenceState::Append(TweenState& tween) {
    _lastAppendedAt = _duration;
    Join(tween);
}

void SequenceState::Insert(float at, TweenState& tween) {
    if (&tween == this || tween.IsNested() || !tween.IsActive()) return;
    at = std::max(0.0f, at);
    Add({.start = at, .end = at + tween.Nest(), .tween = tween});
}

void SequenceState::AppendInterval(float seconds) {
    _lastAppendedAt = _duration;
    _duration += std::max(0.0f, seconds);
}

void SequenceState::AppendCallback(Callback<> callback) {
    _lastAppendedAt = _duration;
    Add({.start = _duration, .end = _duration, .callback = std::move(callback)});
}

void SequenceState::Apply(float share) {
    const double time = static_cast<double>(std::max(share, 0.0f)) * _duration;
    if (share < std::exchange(_share, share)) return RunBackTo(time);
    // The end is sought as infinity, so that rounding cannot leave the last entries short of
    // theirs.
    RunForwardTo(share < 1.0f ? time : std::numeric_limits<double>::infinity());
}

void SequenceState::Show(int loop, float progress) {
    if (loop != _loop) {
        // Finishes the old loop first, so that its remaining entries run even if a long frame
        // skipped its end. A forward loop then starts over, while a backward one sets out from
        // that end.
        Apply(Eased(_loop, 1.0f));
        if (!RunsBackward(loop)) ShowStart();
        _loop = loop;
    }
    Apply(Eased(loop, progress));
}

void SequenceState::ShowStart() {
    _loop = 0;
    _share = 0.0f;
    // Lies below 0 because an entry that ends at 0, such as a callback put first, would count as
    // still passed at time 0.
    RunBackTo(-1.0);
}

void SequenceState::OnKilled() {
    for (const Entry& entry : _entries) {
        if (entry.tween) entry.tween->Kill(false);
    }
}

void SequenceState::Add(Entry entry) {
    _duration = std::max(_duration, entry.end);
    // Entries with the same start stay in the order they were added.
    const auto place = std::ranges::upper_bound(_entries, entry.start, {}, &Entry::start);
    _entries.insert(place, std::move(entry));
}

void SequenceState::RunForwardTo(double time) {
    // A callback may add entries, rewind the sequence or end it.
    const float share = _share;
    for (std::size_t i = 0; i < _entries.size() && IsActive() && _share == share; ++i) {
        if (_entries[i].isPassed || time < _entries[i].start) continue;
        // Marked before anything runs, so that the entry is not run twice if its callback leads
        // back here.
        _entries[i].isPassed = time >= _entries[i].end;
        // A copy, because a callback that adds entries may reallocate the list.
        const Entry entry = _entries[i];
        if (entry.tween) {
            entry.tween->Seek(entry.isPassed ? std::numeric_limits<double>::infinity() : time - entry.start);
        }
        Guarded(entry.callback);
    }
}

void SequenceState::RunBackTo(double time) {
    // Goes from last to first, so that where several tweens drive the same value, the earliest one
    // is undone last.
    for (std::size_t i = _entries.size(); i-- > 0 && IsActive();) {
        Entry& entry = _entries[i];
        if (time >= entry.end) continue;
        entry.isPassed = false;
        if (entry.tween) entry.tween->Seek(time - entry.start);
    }
}

} // namespace Platform

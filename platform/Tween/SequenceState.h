/*
 * Lays tweens and callbacks out along one timeline, which the base class runs as a single tween.
 * Entries are kept in order of their starts and carry a flag for having been passed. Join depends
 * on the append before it: it reuses the stored start, which is 0 until something is appended.
 */
#pragma once

#include <vector>

#include "platform/Tween/TweenState.h"

namespace Platform {

/// A timeline of tweens and callbacks. Incremental loops play as restarts.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Referable& owner);

    void Append(TweenState& tween);
    void Join(TweenState& tween) { Insert(_lastAppendedAt, tween); }
    void Insert(float at, TweenState& tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback<> callback);

private:
    struct Entry {
        float start = 0.0f;
        float end = 0.0f;
        Ref<TweenState> tween;
        Callback<> callback;
        bool isPassed = false;
    };

    float Begin() override { return 0.0f; }
    void Apply(float share) override;
    void Show(int loop, float progress) override;
    void ShowStart() override;
    void OnKilled() override;

    void Add(Entry entry);
    void RunForwardTo(double time);
    void RunBackTo(double time);

    /// In order of their starts.
    std::vector<Entry> _entries;
    float _lastAppendedAt = 0.0f;
    float _share = 0.0f;
    int _loop = 0;
};

} // namespace Platform

#pragma once

#include <memory>

#include "framework/Snapshotting/SnapshotTweenBuilder.h"

namespace Korvale::Varnel::Common::inline Utility {

/// Tweens its object back and forth between two poses.
class TwoWayTweener final : public Component {
public:
    enum class State { First, Second };

    Snapshot FirstSnapshot;
    Snapshot SecondSnapshot;
    std::shared_ptr<SnapshotTweenConfig> ToFirstTweenConfig = std::make_shared<SnapshotTweenConfig>();
    std::shared_ptr<SnapshotTweenConfig> ToSecondTweenConfig = std::make_shared<SnapshotTweenConfig>();

    /// The goal, from the moment its tween starts.
    State CurrentState() const { return _currentState; }
    Sequence ActiveTween() const { return _activeTween; }
    bool IsCurrentlyTweening() const { return _isCurrentlyTweening; }

    /// A running tween stops where it is, or with `completeActiveTween` at its end.
    void TweenToNext(bool completeActiveTween = false, Callback<> callback = {});
    void TweenToFirst(bool completeActiveTween = false, Callback<> callback = {});
    void TweenToSecond(bool completeActiveTween = false, Callback<> callback = {});

private:
    void TweenTo(State goal, bool completeActiveTween, Callback<> callback);

    State _currentState = State::First;
    Sequence _activeTween;
    bool _isCurrentlyTweening = false;
};

} // namespace Korvale::Varnel::Common::inline Utility

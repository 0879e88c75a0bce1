/*
 * The three public calls pick a goal and hand it to `TweenTo`, which stops the running sequence,
 * builds a new one towards the goal's snapshot and plays it. The state names the goal and not the
 * place reached, so `TweenToNext` in mid-tween turns back.
 */
#include "framework/Utility/TwoWayTweener.h"

namespace Korvale::Varnel::Common::inline Utility {

void TwoWayTweener::TweenToNext(bool completeActiveTween, Callback<> callback) {
    TweenTo(_currentState == State::First ? State::Second : State::First, completeActiveTween,
            std::move(callback));
}

void TwoWayTweener::TweenToFirst(bool completeActiveTween, Callback<> callback) {
    TweenTo(State::First, completeActiveTween, std::move(callback));
}

void TwoWayTweener::TweenToSecond(bool completeActiveTween, Callback<> callback) {
    TweenTo(State::Second, completeActiveTween, std::move(callback));
}

void TwoWayTweener::TweenTo(State goal, bool completeActiveTween, Callback<> callback) {
    _currentState = goal;
    // The goal is already set, so callbacks run by completing the old tween see the new state.
    _activeTween.Kill(completeActiveTween);
    // Raised only now, because completing the old tween lowers it.
    _isCurrentlyTweening = true;

    const bool toFirst = goal == State::First;
    _activeTween = SnapshotTweenBuilder(Object(), toFirst ? FirstSnapshot : SecondSnapshot,
                                        toFirst ? ToFirstTweenConfig : ToSecondTweenConfig)
                       .Build();
    // The flag falls before the caller's callback.
    _activeTween.AppendCallback({*this, [this] { _isCurrentlyTweening = false; }})
        .AppendCallback(std::move(callback))
        .Play();
}

} // namespace Korvale::Varnel::Common::inline Utility

/*
 * Holds one tween per component and replays it, building a new one through CreateTween when the
 * last has been killed or none exists yet.
 */
#include "platform/Tween/TweenAnimation.h"

namespace Platform {

void TweenAnimation::Play() {
    EnsureTween();
    _tween.Play();
}

void TweenAnimation::Pause() {
    _tween.Pause();
}

void TweenAnimation::Rewind() {
    _tween.Rewind();
}

void TweenAnimation::Restart() {
    EnsureTween();
    _tween.Restart();
}

void TweenAnimation::Stop() {
    _tween.Kill();
}

Tween TweenAnimation::CreateTween() {
    return create ? create(Object()) : Tween();
}

void TweenAnimation::OnCreated() {
    if (autoPlay) Play();
}

void TweenAnimation::OnDestroyed() {
    Stop();
}

void TweenAnimation::EnsureTween() {
    if (_tween.IsActive()) return;
    // With auto-kill off a completed tween stays active, so the check above keeps it for the next
    // play instead of building another.
    _tween = CreateTween().SetAutoKill(false).OnComplete(*this, [this] { onComplete(); });
}

Tween TweenPath::CreateTween() {
    const auto readWaypoints = [self = Ref<TweenPath>(this)] { return self->waypoints; };
    return Tweens::DeferredLocalPath(Object(), readWaypoints, duration)
        .SetEase(ease)
        .SetLoops(loops, loopType);
}

} // namespace Platform

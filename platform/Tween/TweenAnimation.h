#pragma once

#include <functional>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Tween/Tweens.h"

namespace Platform {

/// A tween that content puts on an object, and that can be played again and again.
class TweenAnimation : public Component {
public:
    /// Starts the tween: `[](SceneObject& self) { return Tweens::Scale(self, 1.2f, 0.4f); }`.
    std::function<Tween(SceneObject&)> create;
    /// Plays when the component is created.
    bool autoPlay = true;
    Event<> onComplete;

    /// Goes on from where it was paused, or from the start once it has completed.
    void Play();
    void Pause();
    void Rewind();
    void Restart();
    /// Ends it where it is; the next play starts from there.
    void Stop();
    bool IsPlaying() const { return _tween.IsPlaying(); }

protected:
    virtual Tween CreateTween();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void EnsureTween();

    Tween _tween;
};

/// Moves its object through waypoints in its parent's space, which are read when it starts to play.
class TweenPath final : public TweenAnimation {
public:
    std::vector<Vector3> waypoints;
    float duration = 1.0f;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

private:
    Tween CreateTween() override;
};

} // namespace Platform

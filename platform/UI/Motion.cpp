/*
 * Moves, scales, turns or fades an object by a progress from 0 to 1. Enabling records the rest
 * state, and each frame derives the pose from that record instead of the last pose, so nothing
 * drifts, and outside changes to the same property are overwritten while it runs.
 */
#include "platform/UI/Motion.h"

#include "platform/Rendering/Tinted.h"
#include "platform/Time/Time.h"
#include "platform/Tween/Ease.h"

namespace Platform {
namespace {

/// A wiggle shakes this often within this share of its round.
constexpr float kWiggleShakes = 3.0f;
constexpr float kWiggleShare = 0.35f;

float Wave(float rounds) {
    return std::sin(rounds * 2.0f * kPi);
}

} // namespace

void Motion::OnEnabled() {
    _restPosition = Object().LocalPosition();
    _restScale = Object().LocalScale();
    _restRotation = Object().LocalRotation();
    if (const auto* tinted = Object().Find<Tinted>()) _restOpacity = tinted->color.a;
    _progress = 0.0f;
    Show(_progress);
}

void Motion::OnFrame() {
    if (_progress >= 1.0f) return;
    _progress += Time::RealDelta() / seconds;
    // Repeating kinds wrap, 0.95 + 0.1 giving 0.05, so they stay clear of the early return above.
    _progress = RunsOnce() ? std::min(_progress, 1.0f) : glm::fract(_progress);
    Show(_progress);
}

void Motion::OnDisabled() {
    if (_progress < 1.0f) Show(1.0f);
    // At progress 1 a spin is still turned by `amount`, which equals the rest turn only after
    // whole rounds.
    if (kind == Kind::Spin) Object().SetLocalRotation(_restRotation);
}

void Motion::Show(float progress) {
    SceneObject& object = Object();
    switch (kind) {
        case Kind::PopIn:
            object.SetLocalScale(_restScale * (1.0f - amount * (1.0f - Evaluate(Ease::OutBack, progress))));
            break;
        case Kind::FadeIn: object.Get<Tinted>().color.a = _restOpacity * progress; break;
        case Kind::Pulse:
            // Half a wave, squared, rises from 0 to 1 at mid-round and falls back, so rounds join
            // smoothly.
            object.SetLocalScale(_restScale * (1.0f + amount * std::pow(Wave(progress * 0.5f), 2.0f)));
            break;
        case Kind::Bob: object.SetLocalPosition(_restPosition + kUp * (amount * Wave(progress))); break;
        case Kind::Sway: object.SetLocalPosition(_restPosition + kRight * (amount * Wave(progress))); break;
        case Kind::Wiggle: {
            const float shake = InverseLerp(0.0f, kWiggleShare, progress);
            // The swing shrinks to nothing as `shake` reaches 1, at 0.35 of the round.
            const float degrees = amount * Wave(shake * kWiggleShakes) * (1.0f - shake);
            object.SetLocalRotation(_restRotation * AngleAxis(degrees, kForward));
            break;
        }
        case Kind::Spin:
            object.SetLocalRotation(_restRotation * AngleAxis(-amount * progress, kForward));
            break;
    }
}

} // namespace Platform

#pragma once

#include "content/Kit/Elements.h"
#include "platform/Core/Callback.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/UI/ParticleImage.h"

namespace Content::Kit {

// Motions on real time, which return the element. Each owns what it moves, so give a tween or a layout
// another object than this one: wrap it in `AddElement`.
SceneObject& PopIn(SceneObject& element, float seconds = 0.3f);
SceneObject& FadeIn(SceneObject& element, float seconds = 0.18f);
SceneObject& Pulse(SceneObject& element, float share = 0.06f, float seconds = 1.1f);
SceneObject& Bob(SceneObject& element, float distance = 7.0f, float seconds = 1.8f);
SceneObject& Sway(SceneObject& element, float distance = 80.0f, float seconds = 2.0f);
SceneObject& Wiggle(SceneObject& element, float degrees = 12.0f, float seconds = 1.8f);
SceneObject& Spin(SceneObject& element, float seconds = 14.0f);

/// A tween that waits to be played. It grows the element from nothing, keeps it for that long, shrinks it
/// and switches it off.
TweenAnimation& AddFlash(SceneObject& element, float seconds, Callback<> onStart);

/// Lets a display redraw itself in every frame in which it is shown.
void WhileShown(SceneObject& display, Callback<> redraw);

/// A soft halo, and slowly turning rays, to stand behind a prize.
Image& AddGlow(SceneObject& parent, const Place& place, Color color = kGold);
Image& AddRays(SceneObject& parent, const Place& place, Color color = kGold);

/// Twinkles within its rectangle for as long as it is active.
ParticleImage& AddSparkles(SceneObject& parent, const Place& place, Color color = kWhite);
/// Bursts each time it is activated.
ParticleImage& AddConfetti(SceneObject& parent, const Place& place);
/// On `Play`, icons burst out and fly to `target`, which may be set later.
ParticleImage& AddFlyingIcons(SceneObject& parent, std::string name, const Place& place, Sprite icon,
                              Ref<SceneObject> target = {});

} // namespace Content::Kit

/*
 * Runs a toast through its life as a chain of tween and timer callbacks, which ends with the
 * object destroying itself. With the default times it moves in for 0.35 seconds, stays for 1.4 and
 * fades for 0.3, about 2.05 in all.
 */
#include "game/UI/MessageBox.h"

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/TalvaneOpsSDK/MessageEvents.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

/// Reference pixels above its creator.
constexpr float kRestingHeight = 250.0f;

} // namespace

// The starting alpha and scale are set before the tweens, which run on from the current values.
void MessageBox::OnEnabled() {
    image->color.a = initialFadeAmount;
    Object().SetLocalScale(initialScale);
    Tweens::Fade(*image, targetFadeAmount, animationSeconds);
    Tweens::Scale(Object(), 1.0f, animationSeconds);
    Tweens::LocalMoveY(Object(), kRestingHeight, animationSeconds)
        .SetSnapping()
        .OnComplete(*this, &MessageBox::OnMovedIn);
}

void MessageBox::OnMovedIn() {
    // Sent before the wait, so `MessageBoxCreator` accepts a new message while this toast is still
    // on screen.
    EventBus<OnMessageFadeInFinished>::Emit(this, {});
    CallAfter(destroyTimeAfterAnimationEnd, [this] { FadeOutAndDestroy(); });
}

void MessageBox::FadeOutAndDestroy() {
    Tweens::Fade(*toastText, 0.0f, fadeOutTime);
    Tweens::Fade(*image, 0.0f, fadeOutTime).OnComplete(*this, [this] { Destroy(Object()); });
}

} // namespace Korvale::Game

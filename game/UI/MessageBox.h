#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// A toast: it grows and slides up, stays a moment and fades away.
class MessageBox final : public Component {
public:
    Ref<TextLabel> toastText;
    /// The background, which the fade amounts are alphas of.
    Ref<Image> image;
    float animationSeconds = 0.35f;
    float destroyTimeAfterAnimationEnd = 1.4f;
    float initialFadeAmount = 0.0f;
    float targetFadeAmount = 1.0f;
    float initialScale = 0.6f;
    float fadeOutTime = 0.3f;

private:
    void OnEnabled() override;

    void OnMovedIn();
    void FadeOutAndDestroy();
};

} // namespace Korvale::Game

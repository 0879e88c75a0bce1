#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// Lets the pattern of the image on its object drift from side to side and bob.
class UVRectAnimator final : public Component {
public:
    float xSpeed = 0.03f;
    float ySpeed = 0.1f;
    float yAmplitude = 0.1f;
    float minOffset = 0.0f;
    float maxOffset = 0.7f;
    bool movingRight = true;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Image> _rawImage;
};

} // namespace Korvale::Game

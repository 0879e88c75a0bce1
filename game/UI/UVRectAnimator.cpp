/*
 * Shifts the image's uvRect each frame, back and forth between two bounds in x and along a sine
 * wave in y.
 */
#include "game/UI/UVRectAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"

namespace Korvale::Game {

void UVRectAnimator::OnCreated() {
    _rawImage = Object().Get<Image>();
}

void UVRectAnimator::OnFrame() {
    Vector2& offset = _rawImage->uvRect.position;
    const float step = xSpeed * Time::Delta();
    offset.x = movingRight ? std::min(offset.x + step, maxOffset) : std::max(offset.x - step, minOffset);
    // Once a bound is passed, min or max returns the bound itself, so the exact comparison holds
    // and the drift turns round.
    if (offset.x == (movingRight ? maxOffset : minOffset)) movingRight = !movingRight;
    offset.y = yAmplitude * static_cast<float>(std::sin(Time::Now() * ySpeed));
}

} // namespace Korvale::Game

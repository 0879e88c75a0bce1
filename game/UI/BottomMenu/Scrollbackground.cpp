/*
 * Slides the pattern to a point 100 units lower on both axes, then puts it back and begins again.
 */
#include "game/UI/BottomMenu/Scrollbackground.h"

namespace Korvale::Game {
namespace {

constexpr float kDrift = 100.0f;
constexpr float kStep = 0.001f;

} // namespace

void Scrollbackground::OnFirstFrame() {
    startpos = Vector2(mosaique->LocalPosition());
    destination = startpos - kDrift;
}

void Scrollbackground::OnFrame() {
    if (timeElapsed >= lerpDuration) {
        timeElapsed = 0.0f;
        return;
    }
    mosaique->SetLocalPosition(Vector3(glm::mix(startpos, destination, timeElapsed / lerpDuration), 0.0f));
    // Counts frames, not seconds: a lerpDuration of 3 takes about 3000 of them, so the drift is
    // faster at a higher frame rate.
    timeElapsed += kStep;
}

} // namespace Korvale::Game

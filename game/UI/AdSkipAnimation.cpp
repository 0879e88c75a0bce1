/*
 * Grows the ticket from nothing to full size in one second, punches its scale for half a second
 * more and then deactivates the object.
 */
#include "game/UI/AdSkipAnimation.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kGrowDuration = 1.0f;
constexpr float kPunch = 0.2f;
constexpr float kPunchDuration = 0.5f;

} // namespace

void AdSkipAnimation::ApplyAnimation() {
    // A second ticket may be spent while the first still shows.
    Tweens::Kill(*this);
    // A killed run may have left the scale anywhere between, so each run starts again from zero.
    Object().SetLocalScale(0.0f);
    ticketRotateTween->Restart();
    Tweens::StartSequence(*this)
        .Append(Tweens::Scale(Object(), 1.0f, kGrowDuration))
        .Append(Tweens::PunchScale(Object(), Vector3(kPunch), kPunchDuration, 1, 1.0f))
        .OnComplete(*this, &AdSkipAnimation::HideAnimation);
}

void AdSkipAnimation::HideAnimation() {
    Object().SetActive(false);
}

} // namespace Korvale::Game

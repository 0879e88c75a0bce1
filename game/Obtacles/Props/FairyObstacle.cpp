/*
 * The first hit starts the flight, the path and a delayed rise, while death drops the potion and
 * starts a rise of its own.
 */
#include "game/Obtacles/Props/FairyObstacle.h"

#include "game/Core/OwnSound.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kPotionHeight = 1.3f;
constexpr float kPotionDropDuration = 0.2f;
constexpr float kLingerWhenBeaten = 1.0f;
constexpr float kRiseHeight = 10.0f;
constexpr float kRiseDuration = 2.0f;

} // namespace

void FairyObstacle::OnHit(int) {
    // Later hits stop here, so hits start only one Disappear routine.
    if (std::exchange(_gotHit, true)) return;
    _isTriggered = true;
    fairyAnimator->SetBool(Fly, true);
    StartDisappearing();
    path->Play();
}

void FairyObstacle::OnDie(int) {
    PlayOwnSound(*this);
    const Vector3 fairy = fairyAnimator->Object().Position();
    // Once detached, the potion stays behind when the fairy rises and is destroyed.
    potion->SetParent(nullptr);
    Tweens::Move(*potion, {fairy.x, kPotionHeight, fairy.z}, kPotionDropDuration);
    Tweens::Rotate(*potion, Vector3(0.0f), kPotionDropDuration);
    // Must come before StartDisappearing, because Disappear reads this delay when it begins.
    disappearAfter = kLingerWhenBeaten;
    StartDisappearing();
}

void FairyObstacle::OnFrame() {
    if (_isTriggered) KeepPace();
}

void FairyObstacle::StartDisappearing() {
    StartRoutine(Disappear(kRiseHeight, kRiseDuration, Ease::InOutElastic));
}

} // namespace Korvale::Game

/*
 * Spawns a drop at startPos, gives it a value and lets it jump to the point chosen by NextTarget,
 * where it bounces. The landing height is always zero.
 */
#include "game/Obtacles/Props/MoneyDropper.h"

#include "game/Gameplay/Collideables/CollectableMoney.h"
#include "platform/Core/Random.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kSideStep = 1.2f;
constexpr float kFarthestX = 3.5f;
constexpr float kJumpHeight = 5.0f;
constexpr float kJumpDuration = 0.4f;
constexpr float kLandingPunch = 0.2f;
constexpr float kLandingDuration = 0.2f;

} // namespace

void MoneyDropper::Drop() {
    const Vector3 target = NextTarget();
    SceneObject& drop = Instantiate(dropObj, startPos->Position());
    const int addition = Random().Range(0, additionMoneyDropRange);
    // The sum is floored at zero, so an addition of -8 to an amount of 5 gives 0, not -3.
    drop.FindInChildren<CollectableMoney>()->SetValue(std::max(0, droppedMoneyAmount + addition));

    Tweens::Jump(drop, target, kJumpHeight, 1, kJumpDuration).OnComplete(drop, [&drop] {
        Tweens::PunchPosition(drop, kUp, kLandingDuration).SetEase(Ease::Linear);
        Tweens::PunchScale(drop, Vector3(kLandingPunch), kLandingDuration);
    });
}

Vector3 MoneyDropper::NextTarget() {
    // Returns the old side and flips it, so the first drop goes right and the second left. Random
    // drops flip it too.
    const bool toLeft = std::exchange(_dropToLeft, !_dropToLeft);
    const float z = startPos->Position().z;
    // Random x is spread around the world's zero, not around the dropper, while z is spread around
    // startPos.
    if (isRandom)
        return {Random().Range(-_dropRadius, _dropRadius), 0.0f,
                z + Random().Range(-_dropRadius, _dropRadius)};
    const float x = Object().Position().x + (toLeft ? -kSideStep : kSideStep);
    // With the dropper at x 3, a right drop would land at 4.2 and is held to 3.5, while a left one
    // lands at 1.8.
    return {std::clamp(x, -kFarthestX, kFarthestX), 0.0f, z};
}

} // namespace Korvale::Game

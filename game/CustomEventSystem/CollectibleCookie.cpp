/*
 * Counts one cookie when the player enters the trigger, then plays the burst and the flight. The
 * count is stored before the animation starts, so it does not depend on the animation finishing.
 */
#include "game/CustomEventSystem/CollectibleCookie.h"

#include "game/Core/Levels.h"
#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "game/Gameplay/Managers/ParticleManager.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Physics/Collider.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr int kLevelsWithoutCookies = 2;
constexpr float kPunchTime = 0.15f;
constexpr float kFlyingScale = 0.4f;
constexpr float kShrinkTime = 0.2f;
const Vector3 kFlight{26.0f, 46.0f, 0.0f};
constexpr float kFlightTime = 4.0f;

} // namespace

void CollectibleCookie::PlayCookieCollectAnim() {
    const Vector3 position = Object().Position();
    ParticleManager::Instance().InstantiateParticle(collectParticle, position);
    // The shrink and the flight start together once the punch ends. The flight is an offset from
    // the place of pickup: a cookie at (0, 1, 10) heads for (26, 47, 10).
    Tweens::PunchScale(Object(), Vector3(1.0f), kPunchTime).OnComplete([this, position] {
        Tweens::Scale(Object(), kFlyingScale, kShrinkTime);
        Tweens::Move(Object(), position + kFlight, kFlightTime);
    });
}

void CollectibleCookie::OnFirstFrame() {
    // Level indices 0 and 1 have no cookies.
    if (VirtualLevelIndex() < kLevelsWithoutCookies) Object().SetActive(false);
}

void CollectibleCookie::OnTriggerEnter(Collider& other) {
    if (!other.Object().Has<Player>()) return;
    ChristmasEventManager::Instance().AddCookie(1);
    PlayCookieCollectAnim();
}

} // namespace Korvale::Game

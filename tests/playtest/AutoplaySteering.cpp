#include "tests/playtest/AutoplaySteering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Core/Tags.h"
#include "game/Gameplay/Collideables/CollectableMoney.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Finish/FinishManager.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "tests/playtest/Flow.h"

namespace Playtest {
namespace {

constexpr std::array kLanes{-3.0f, 0.0f, 3.0f};
constexpr float kLookAhead = 22.0f;
/// Half the width of the strip that the character sweeps.
constexpr float kReach = 0.5f;
/// What is this far ahead counts half as much as what is underfoot.
constexpr float kHalfWorthDistance = 6.0f;
/// Keeps the character from wavering between lanes of about equal worth.
constexpr float kWorthOfStaying = 0.2f;
constexpr float kWorthOfLosing = -10000.0f;
constexpr int kFramesBetweenLooks = 4;

/// The character, and how far from it the piece in question stands.
struct Approach {
    const PlayerShooter& shooter;
    const PlayerRunController& runner;
    float distance = 0.0f;

    /// A cautious guess at the projectiles that land before the character arrives.
    float Hits() const {
        const float seconds =
            std::min(distance, shooter.FinalDistance()) / std::max(runner.MoveForwardSpeed(), 1.0f);
        return seconds / shooter.FinalCooldown();
    }
};

float WorthOf(const Chest& chest, const Approach& approach) {
    const float shareLeft = static_cast<float>(chest.health) /
                            (approach.Hits() * static_cast<float>(approach.shooter.FinalDamage()) + 1.0f);
    // Behind the finish line there is no way round, and the weakest chest is the best.
    if (FinishManager::Instance().Object().Position().z < chest.Object().Position().z) return -shareLeft;
    return shareLeft < 1.0f ? static_cast<float>(chest.MoneyHeld()) : kWorthOfLosing;
}

/// About in coins, for shooting at it and running into it.
float WorthOf(const SceneObject& piece, const Approach& approach) {
    if (const auto* coin = piece.Find<CollectableMoney>()) return static_cast<float>(coin->Value());
    if (const auto* chest = piece.Find<Chest>()) return WorthOf(*chest, approach);
    return 0.0f;
}

float WorthOfLane(float x, const PlayerRunController& runner) {
    const Vector3 here = runner.Object().Position();
    const auto& shooter = runner.Object().Get<PlayerShooter>();
    const Vector3 halfSize{kReach, Player::kHeight, kLookAhead * 0.5f};

    float worth = std::abs(runner.TargetPosX() - x) < kReach ? kWorthOfStaying : 0.0f;
    for (const Ref<Collider>& collider : Physics::OverlapBox({x, here.y, here.z + halfSize.z}, halfSize)) {
        const float distance = std::max(collider->WorldBounds().min.z - here.z, 0.0f);
        worth +=
            WorthOf(collider->Object(), {shooter, runner, distance}) / (1.0f + distance / kHalfWorthDistance);
    }
    return worth;
}

} // namespace

void SteerForWhatPays(Driver& game) {
    const auto& runner = FindWithTag(Tags::kPlayer)->Get<PlayerRunController>();
    std::array<float, kLanes.size()> lanes = kLanes;
    for (float& x : lanes) x = std::clamp(x, runner.platformLimits.x, runner.platformLimits.y);
    const float best = std::ranges::max(lanes, {}, [&runner](float x) { return WorthOfLane(x, runner); });

    if (runner.IsEnabled() && std::abs(runner.TargetPosX() - best) > kReach) {
        TrySteer(game, best);
    } else {
        game.Frames(kFramesBetweenLooks);
    }
}

} // namespace Playtest

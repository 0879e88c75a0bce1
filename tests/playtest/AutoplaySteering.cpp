#include "tests/playtest/AutoplaySteering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Core/Tags.h"
#include "game/CustomEventSystem/CollectibleCookie.h"
#include "game/Gameplay/Collideables/BuffGivers.h"
#include "game/Gameplay/Collideables/CollectableMoney.h"
#include "game/Gameplay/Collideables/Door.h"
#include "game/Gameplay/Collideables/ShotPickUps.h"
#include "game/Gameplay/Collideables/UpgradeGate.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Finish/FinishManager.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/LiquidSystem/Cauldron.h"
#include "game/LiquidSystem/CollectiblePotion.h"
#include "game/Obtacles/Obstacle.h"
#include "game/Obtacles/Props/DestroyOther.h"
#include "game/Obtacles/Props/MoneyDropper.h"
#include "game/Obtacles/TimeLocket.h"
#include "game/Portal/EntrancePortal.h"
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

// About in coins.
constexpr float kWorthOfDamage = 10.0f;
constexpr float kWorthOfFireRate = 30.0f;
constexpr float kWorthOfRange = 6.0f;
constexpr float kWorthOfWandLevel = 30.0f;
constexpr float kWorthOfPickUp = 100.0f;
constexpr float kWorthOfBottle = 15.0f;
constexpr float kWorthOfPrize = 25.0f;
constexpr float kWorthOfPortal = 20.0f;
constexpr float kWorthOfCookie = 4.0f;
constexpr float kWorthOfBump = -4.0f;

/// The character, and how far from it the piece in question stands.
struct Approach {
    const PlayerShooter& shooter;
    const PlayerRunController& runner;
    float distance = 0.0f;
    /// The lane in question.
    float x = 0.0f;

    /// A cautious guess at the projectiles that land before the character arrives.
    float Hits() const {
        const float seconds =
            std::min(distance, shooter.FinalDistance()) / std::max(runner.MoveForwardSpeed(), 1.0f);
        const float spread = shooter.IsDoubleShoot() ? 2.0f : 1.0f;
        return seconds / shooter.FinalCooldown() * spread * static_cast<float>(shooter.QuickShootAmount());
    }
};

float WorthOf(const Chest& chest, const Approach& approach) {
    const float shareLeft = static_cast<float>(chest.health) /
                            (approach.Hits() * static_cast<float>(approach.shooter.FinalDamage()) + 1.0f);
    // Behind the finish line there is no way round, and the weakest chest is the best.
    if (FinishManager::Instance().Object().Position().z < chest.Object().Position().z) return -shareLeft;
    return shareLeft < 1.0f ? static_cast<float>(chest.MoneyHeld()) : kWorthOfLosing;
}

float WorthOf(const Door& door, const Approach& approach) {
    const SceneObject& gate = door.Object();
    const float value =
        door.initialValue + approach.Hits() * door.increaseRateOnHit * door.gateData->additionToGates;
    float worth = value;
    if (gate.Has<DamageGiver>()) worth *= kWorthOfDamage;
    if (gate.Has<FirerateGiver>()) worth *= kWorthOfFireRate;
    if (gate.Has<DistanceGiver>()) worth *= kWorthOfRange;

    // On the seam of two gates the shots are shared, and there is no telling which one pays.
    const float halfWidth = gate.Get<Collider>().WorldBounds().Size().x * 0.5f;
    const bool isOnSeam = std::abs(approach.x - gate.Position().x) > halfWidth - kReach;
    return isOnSeam ? std::min(worth, 0.0f) : worth;
}

float WorthOf(const Obstacle& obstacle, const Approach& approach) {
    const SceneObject& piece = obstacle.Object();
    const float hits = approach.Hits();
    if (const auto* dropper = piece.Find<MoneyDropper>())
        return std::min(static_cast<float>(dropper->droppedMoneyAmount) * hits, 2.0f * kWorthOfPrize);
    // A bump buys time to shoot, so an obstacle that is somewhat too strong still falls.
    if (static_cast<float>(obstacle.Health()) > 2.0f * hits + approach.shooter.FinalDistance() * 0.5f)
        return kWorthOfBump;
    if (const auto* door = piece.Parent()->Find<Door>()) return WorthOf(*door, approach);
    if (piece.Has<TimeLocket>()) return kWorthOfWandLevel;
    // Whatever is more than a bare wall or a spider holds or sets off something good.
    return piece.Name() == "wall" || piece.Name() == "spider" ? 0.0f : kWorthOfPrize;
}

float WorthOf(const Cauldron& cauldron, const Approach& approach) {
    const auto lane = std::ranges::count_if(kLanes, [&](float x) { return x < approach.x - 1.5f; });
    if (lane < cauldron.OpenGateCount()) return static_cast<float>(lane + 1) * kWorthOfPickUp;
    return lane == 0 ? 0.0f : kWorthOfBump;
}

/// About in coins, for shooting at it and running into it.
float WorthOf(const SceneObject& piece, const Approach& approach) {
    if (const auto* coin = piece.Find<CollectableMoney>()) return static_cast<float>(coin->Value());
    if (const auto* chest = piece.Find<Chest>()) return WorthOf(*chest, approach);
    if (const auto* door = piece.Find<Door>()) return WorthOf(*door, approach);
    if (const auto* obstacle = piece.Find<Obstacle>()) return WorthOf(*obstacle, approach);
    if (const auto* cauldron = piece.Find<Cauldron>()) return WorthOf(*cauldron, approach);
    if (const auto* gate = piece.Find<UpgradeGate>()) {
        return kWorthOfWandLevel *
               static_cast<float>(gate->wand->wandIndex - approach.shooter.currentWand->wandIndex);
    }
    if (piece.Has<CollectiblePotion>()) return kWorthOfBottle;
    if (piece.Has<CollectibleCookie>()) return kWorthOfCookie;
    if (piece.Has<ShotPickUp>()) return kWorthOfPickUp;
    if (piece.Has<EntrancePortal>()) return kWorthOfPortal;
    if (piece.Has<DestroyOther>()) return kWorthOfBump;
    return 0.0f;
}

float WorthOfLane(float x, const PlayerRunController& runner) {
    const Vector3 here = runner.Object().Position();
    const auto& shooter = runner.Object().Get<PlayerShooter>();
    const Vector3 halfSize{kReach, Player::kHeight, kLookAhead * 0.5f};

    float worth = std::abs(runner.TargetPosX() - x) < kReach ? kWorthOfStaying : 0.0f;
    for (const Ref<Collider>& collider : Physics::OverlapBox({x, here.y, here.z + halfSize.z}, halfSize)) {
        const float distance = std::max(collider->WorldBounds().min.z - here.z, 0.0f);
        worth += WorthOf(collider->Object(), {shooter, runner, distance, x}) /
                 (1.0f + distance / kHalfWorthDistance);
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

/*
 * Holds the character's shooting stats and runs the firing loop. Base values, the wand and
 * PlayerData are combined into a final distance, damage and cooldown, and the loop reads just
 * those, so a change takes effect once the matching update has run. Each shot goes out as an event
 * for the hands and is also spawned here. Wand changes, animations and the damage per second are
 * announced over the bus as well.
 */
#include "game/Gameplay/Player/PlayerShooter.h"

#include <algorithm>
#include <cstdint>

#include "framework/EventBus/EventBus.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "game/Events/AnimationEvents.h"
#include "game/Events/HapticEvent.h"
#include "game/Events/MoneyEvents.h"
#include "game/Events/ShooterEvents.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "platform/Audio/Haptics.h"
#include "platform/Core/Math.h"
#include "platform/Time/Scheduler.h"

namespace Korvale::Game {
namespace {

constexpr char kDamageUpgradeName[] = "Damage";

} // namespace

int PlayerShooter::DamageLevel() const {
    return GetTimesOfUpgrade(kDamageUpgradeName, true);
}

// Estimates the output from the rate, the damage and the number of bullets. A rate of 2, one quick
// shot, a damage of 10, a double shot and a single wand give 2 * 1 + 2 * 10 * 2 * 1 = 42.
float PlayerShooter::PlayerDps() const {
    const float rate = FireRate() * playerData->fireRateMultiplier;
    const float damage = static_cast<float>(DamageLevel()) + static_cast<float>(RoundToInt(ScaledDamage()));
    const float spread = _isDoubleShoot ? 2.0f : (_isTripleShoot ? 3.0f : 1.0f);
    const float wands = _hasDualWand ? 2.0f : 1.0f;
    return rate * static_cast<float>(_quickShootAmount) + rate * damage * spread * wands;
}

float PlayerShooter::UpgradeResourceCount() const {
    return MoneyManager::Instance().Money();
}

void PlayerShooter::SetUpgradeResourceCount(float value) {
    // Read before the manager changes it, for the difference below: going from 100 to 70 announces
    // 30 as spent.
    const float old = UpgradeResourceCount();
    if (Approximately(old, value)) return;
    MoneyManager::Instance().SpendMoneyOnUpgradeButton(value);
    OnUpgradeResourceCountChanged(old, value);
    EventBus<MoneySpentEvent>::Emit(this, {old - value});
}

void PlayerShooter::SetBaseFireDistance(float value) {
    // Limits the base alone; the wand, the multiplier and the addition can still carry the final
    // distance past the maximum.
    baseFireDistance = std::clamp(value, 1.0f, playerData->maxDistance);
    AnnounceDps();
}

void PlayerShooter::SetBaseDamage(float value) {
    baseDamage = std::clamp(value, 1.0f, playerData->maxDamage);
    AnnounceDps();
}

void PlayerShooter::SetBaseFireRate(float value) {
    // What was already won above the cap is not diminished again, so a gain never lowers the rate.
    const float undiminished = std::min(value, std::max(baseFireRate, playerData->maxFireRate));
    // With a cap of 17 and a divisor of 5, going from 16 to 22 gives 17 + 5 / 5 = 18. A further 5
    // asks for 23 and gives 18 + 5 / 5 = 19. A drop is taken in full, down to 1.
    baseFireRate = std::max(undiminished + (value - undiminished) / playerData->fireRateDiminishing, 1.0f);
    AnnounceDps();
}

// Has to run after a change to the wand or to PlayerData, since the final values are stored and do
// not follow by themselves.
void PlayerShooter::SetShootingStats() {
    UpdateFinalDistance();
    UpdateFinalDamage();
    UpdateFinalCooldown();
    AnnounceDps();
}

void PlayerShooter::AddFireDistance(float fireDistanceAddition) {
    // The base goes first because the final distance is computed from it. What exceeds the maximum
    // is lost: 24 plus 5 gives 25 under a maximum of 25.
    SetBaseFireDistance(baseFireDistance + fireDistanceAddition);
    UpdateFinalDistance();
}

void PlayerShooter::AddFireRate(float fireRateAddition) {
    SetBaseFireRate(baseFireRate + fireRateAddition);
    UpdateFinalCooldown();
}

void PlayerShooter::AddDamage(int damageAddition) {
    SetBaseDamage(baseDamage + static_cast<float>(damageAddition));
    UpdateFinalDamage();
}

void PlayerShooter::ChangeWand(int index, bool isCalledFromStart) {
    // Expects `currentWand` to be set even for the first call. The old wand goes off before the
    // new one comes on, so choosing the same index again leaves it active.
    currentWand->Object().SetActive(false);
    currentWand = WandManager::Instance().GetWandAt(index);
    currentWand->Object().SetActive(true);
    // Follows the swap, because the stats are computed from `currentWand`.
    SetShootingStats();
    EventBus<ChangeWandEvent>::Emit(this, {currentWand->Object()});
    // Equipping the wand at the start is no evolution, so it brings neither the event nor the
    // upgrade animation.
    if (!isCalledFromStart) {
        EventBus<EvolvedEvent>::Emit(this, {currentWand->wandName, currentWand->WandIndex()});
        Animate(playerData->Upgrade1);
    }
    AnnounceDps();
}

void PlayerShooter::IncreaseWandLevelByValue(int additionLevel) {
    // Added in 64 bits, so that a huge addition cannot overflow before Saturate() narrows the sum
    // to an int.
    ChangeWand(Saturate(std::int64_t{currentWand->WandIndex()} + additionLevel), false);
}

void PlayerShooter::SetSingleShoot() {
    _isDoubleShoot = false;
    _isTripleShoot = false;
    AnnounceDps();
}

void PlayerShooter::SetDoubleShoot() {
    // The two flags exclude each other, which the setters keep up by writing both.
    _isDoubleShoot = true;
    _isTripleShoot = false;
    OnWandStateChanged();
    AnnounceDps();
}

void PlayerShooter::SetTripleShoot() {
    _isDoubleShoot = false;
    _isTripleShoot = true;
    OnWandStateChanged();
    AnnounceDps();
}

void PlayerShooter::GiveTemporaryDualWand() {
    // Comes before the events below, because HandAnimation and HandShooter subscribe when they are
    // enabled and would miss them otherwise.
    secondHand->SetActive(true);
    Animate(playerData->Start1);
    ArmSecondHand();
    AnnounceDps();
    OnWandStateChanged();
}

void PlayerShooter::SetDualWandActive() {
    // The one step that marks the second wand as bought; GiveTemporaryDualWand() leaves the mark
    // alone.
    _isBoughtDoubleWand.SetValue(true);
    secondHand->SetActive(true);
    ArmSecondHand();
    OnWandStateChanged();
    AnnounceDps();
}

void PlayerShooter::OnCreated() {
    wandLevel = WandManager::Instance().ChosenIndex();
    // Worked out once from the starting offset, so arming the second hand twice does not shift the
    // camera twice.
    _dualWandModeCameraOffset = followCamera->followOffset - kRight * cameraOffsetX;
}

void PlayerShooter::OnEnabled() {
    _subscriptions.Add<LevelStartEvent>(this, &PlayerShooter::OnLevelStarted);
    _subscriptions.Add(this, &PlayerShooter::OnWandPicked);
    _subscriptions.Add<EquipSecondWandEvent>(this, &PlayerShooter::OnSecondWandEquipped);
}

void PlayerShooter::OnFirstFrame() {
    Upgradeable::OnFirstFrame();
    const WandManager& wands = WandManager::Instance();
    // Asked again because the choice may have been made after OnCreated().
    if (wands.choosenWandIndex.HasValue()) wandLevel = wands.ChosenIndex();
    ChangeWand(wandLevel, true);
    SetShootingStats();
    // Vibration counts as on when the parameter was not stored.
    _isVibrationOpened = GameParameterTable::ReadInt(VibrationKey, 1) == 1;
}

void PlayerShooter::OnDisabled() {
    _subscriptions.Clear();
    Animate(playerData->Exit);
    // Ends the endless loop in Fire().
    StopAllRoutines();
}

void PlayerShooter::OnLevelStarted() {
    isOnStartStage = false;
    // First, so that the opening shot has what was bought on the start screen.
    SetShootingStats();
    StartRoutine(Fire());
    Animate(playerData->Start1);
}

void PlayerShooter::OnWandPicked(Sender, const PickWandEvent& event) {
    ChangeWand(event.wand->WandIndex(), false);
}

void PlayerShooter::OnSecondWandEquipped() {
    SetDualWandActive();
    AnnounceDps();
}

float PlayerShooter::ScaledDamage() const {
    // Leaves out `damageAddition`, which UpdateFinalDamage() adds unscaled. A multiplier of 1.5, a
    // base of 2 and a wand damage of 8 give 15.
    return playerData->damageMultiplier * (baseDamage + static_cast<float>(currentWand->WandDamage()));
}

void PlayerShooter::UpdateFinalDistance() {
    // The addition is not multiplied: (10 + 5) * 1.2 + 2 = 20.
    _finalDistance = (baseFireDistance + currentWand->WandFireDistance()) * playerData->distanceMultiplier +
                     playerData->distanceAddition;
}

void PlayerShooter::UpdateFinalDamage() {
    _finalDamage = RoundToInt(playerData->damageAddition + ScaledDamage());
}

void PlayerShooter::UpdateFinalCooldown() {
    // A rate of 4, a multiplier of 1.5 and an addition of 1 give 1 / 7 of a second. The sum must
    // stay above 0.
    _finalCooldown = 1.0f / (FireRate() * playerData->fireRateMultiplier + playerData->fireRateAddition);
    EventBus<SetFloatAnimationEvent>::Emit(this, {playerData->AnimSpeed, FireRate()});
}

void PlayerShooter::AnnounceDps() {
    EventBus<PlayerDpsChangedEvent>::Emit(this, {PlayerDps()});
}

void PlayerShooter::Animate(int trigger) {
    EventBus<TriggerAnimationEvent>::Emit(this, {trigger});
}

void PlayerShooter::ArmSecondHand() {
    _hasDualWand = true;
    // Repeats the current wand for the newly enabled hand; a hand that already holds one replaces
    // its copy.
    EventBus<ChangeWandEvent>::Emit(this, {currentWand->Object()});
    followCamera->followOffset = _dualWandModeCameraOffset;
}

Routine PlayerShooter::Fire() {
    while (true) {
        for (int group = 0; group < _quickShootAmount; ++group) {
            ShootGroup(group >= 1);
            // With a cooldown of 0.6 and one group, this waits 0.2 and the pause below 0.6, so a
            // round takes 0.8 seconds. Three groups wait 0.12 each, for 0.96 in all. The cooldown
            // is read anew at each wait, so an upgrade counts from the next one.
            co_await Seconds(_finalCooldown / (static_cast<float>(_quickShootAmount) + 2.0f));
        }
        Animate(playerData->Attack);
        co_await Seconds(_finalCooldown);
    }
}

void PlayerShooter::ShootGroup(bool isPlusShot) {
    const auto shootPair = [&](float spread) {
        // The spread is laid around the shooter's heading, as a signed angle about the up axis.
        const float base = SignedAngle(kForward, shooter->Forward(), kUp);
        Shoot(base + spread, isPlusShot);
        Shoot(base - spread, isPlusShot);
    };
    if (_isDoubleShoot) {
        shootPair(playerData->doubleShootDegree);
        // A double shot has no middle bullet, so it makes two and a triple shot three, as
        // PlayerDps() counts them.
        return;
    }
    Shoot(0.0f, isPlusShot);
    if (_isTripleShoot) shootPair(playerData->tripleShootDegree);
}

void PlayerShooter::Shoot(float rotation, bool isPlusShot) {
    const ShootEvent shot{currentWand->BulletTemplate(),
                          currentWand->muzzleFlashTemplate,
                          _finalDistance,
                          _finalDamage,
                          rotation,
                          isPlusShot};
    // Each listening HandShooter spawns its own bullet from the same figures, in addition to the
    // one below.
    EventBus<ShootEvent>::Emit(this, shot);

    const Vector3 muzzle = bulletSpawnPos->Position();
    Bullet::Spawn(shot, muzzle, *bulletContainer);
    if (shot.muzzleFlash) Instantiate(shot.muzzleFlash, muzzle, AngleAxis(rotation, kUp), &Object());
    if (_isVibrationOpened) EventBus<HapticEvent>::Emit(this, {HapticPreset::LightImpact});
}

} // namespace Korvale::Game

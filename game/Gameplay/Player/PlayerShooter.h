#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Events/WandEvents.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Prelude.h"
#include "game/UpgradeSystem/Upgradeable.h"
#include "platform/Cameras/VirtualCamera.h"
#include "platform/Core/Event.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// The character's wand, which fires by itself from the first tap on. Upgrades set its base stats, and its
/// upgrade resource is the player's money.
class PlayerShooter final : public Upgradeable {
public:
    static constexpr char VibrationKey[] = "toggleShootHaptic";

    /// Its turn about the vertical axis is the angle that the side shots spread around.
    Ref<SceneObject> shooter;
    Ref<Wand> currentWand;
    Ref<SceneObject> bulletSpawnPos;
    Ref<SceneObject> bulletContainer;
    Ref<SceneObject> secondHand;
    PlayerData* playerData = nullptr;
    float baseFireDistance = 1.0f;
    float baseFireRate = 1.0f;
    float baseDamage = 1.0f;
    /// How far the follow camera moves to the left for the second wand.
    float cameraOffsetX = 0.9f;
    Ref<VirtualCamera> followCamera;
    /// The catalogue index of the wand to start with.
    int wandLevel = 0;
    bool isOnStartStage = true;

    /// Raised when the shot mode or the second wand changes.
    Event<> OnWandStateChanged;

    /// Groups of shots in each cycle. All but the first are plus shots, which deal 1.
    int QuickShootAmount() const { return _quickShootAmount; }
    void SetQuickShootAmount(int amount) { _quickShootAmount = amount; }
    bool IsTripleShoot() const { return _isTripleShoot; }
    void SetIsTripleShoot(bool isOn) { _isTripleShoot = isOn; }
    bool IsDoubleShoot() const { return _isDoubleShoot; }
    void SetIsDoubleShoot(bool isOn) { _isDoubleShoot = isOn; }
    bool HasDualWand() const { return _hasDualWand; }
    void SetHasDualWand(bool hasIt) { _hasDualWand = hasIt; }

    int DamageLevel() const;
    /// For display only.
    float PlayerDps() const;
    float FinalDistance() const { return _finalDistance; }
    int FinalDamage() const { return _finalDamage; }
    float FinalCooldown() const { return _finalCooldown; }

    float UpgradeResourceCount() const override;
    void SetUpgradeResourceCount(float value) override;

    /// These limit the value to the caps of `playerData`, and leave the finals alone.
    void SetBaseFireDistance(float value);
    void SetBaseDamage(float value);
    void SetBaseFireRate(float value);

    /// Works out the finals from the base stats, the wand and `playerData`.
    void SetShootingStats();
    void AddFireDistance(float fireDistanceAddition);
    void AddFireRate(float fireRateAddition);
    void AddDamage(int damageAddition);

    void ChangeWand(int index, bool isCalledFromStart);
    void IncreaseWandLevelByOne() { IncreaseWandLevelByValue(1); }
    void IncreaseWandLevelByValue(int additionLevel);

    void SetSingleShoot();
    void SetDoubleShoot();
    void SetTripleShoot();
    void GiveTemporaryDualWand();
    void SetDualWandActive();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void OnLevelStarted();
    void OnWandPicked(Sender sender, const PickWandEvent& event);
    void OnSecondWandEquipped();

    float FireRate() const { return baseFireRate + currentWand->WandFireRate(); }
    float ScaledDamage() const;
    void UpdateFinalDistance();
    void UpdateFinalDamage();
    void UpdateFinalCooldown();
    void AnnounceDps();
    void Animate(int trigger);
    void ArmSecondHand();

    Routine Fire();
    void ShootGroup(bool isPlusShot);
    void Shoot(float rotation, bool isPlusShot);

    PrefsEntryBool _isBoughtDoubleWand{"DoubleWandBought"};
    float _finalCooldown = 0.0f;
    float _finalDistance = 0.0f;
    int _finalDamage = 0;
    Vector3 _dualWandModeCameraOffset{0.0f};
    bool _isVibrationOpened = true;
    int _quickShootAmount = 1;
    bool _isTripleShoot = false;
    bool _isDoubleShoot = false;
    bool _hasDualWand = false;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game

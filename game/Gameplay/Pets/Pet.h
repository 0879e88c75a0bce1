#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/WallClock.h"

namespace Korvale::Game {

class PetShooter;
class PetSkill;
struct PlayerData;

enum class PetType { LEGENDARY, RARE, COMMON };
enum class EggType { BASIC, REALISTIC };

/// "LEGENDARY", "RARE" or "COMMON".
std::string_view PetTypeName(PetType type);

/// A kind of pet: what it is like, and how far the player has got with it. All that changes is stored under
/// its id and never cached, so the catalogue's template and every copy of it agree.
class Pet final : public Component {
public:
    static constexpr char PetLevelPrefsPrefix[] = "PET_LV";
    static constexpr char PetAcquirePrefsPrefix[] = "PET_OPENED";
    static constexpr char IsTakenFromBossKey[] = "IsTakenFromBoss";
    static constexpr char HatchStartedKeyTime[] = "HatchStarted";
    static constexpr char LastCollectedKey[] = "LastCollectedStarted";
    static constexpr char DateTimeFormat[] = "MM/dd/yyyy HH:mm:ss";
    /// The hearts that a duplicate pays.
    static constexpr int CommonHearthValue = 500;
    static constexpr int RareHearthValue = 1000;
    static constexpr int LegendaryHearthValue = 2000;
    static constexpr int MaxHeartGeneration = 600;
    static constexpr int StatsMultiplierForUI = 10;
    static constexpr int UpgradeCostEachLv = 100;
    /// Far beyond play, and low enough for its refund to fit an int.
    static constexpr int kMaxLevel = 6000;

    PlayerData* playerData = nullptr;
    Material eggMaterial;
    /// Its size beside the character.
    float scaleAmount = 1.0f;
    std::string petName;
    std::string uniqueID;
    /// Pictures of it and of its egg, for the offers and gifts that show it.
    Sprite portrait;
    Sprite eggPortrait;
    PetType petType = PetType::COMMON;
    EggType eggType = EggType::BASIC;
    float heartGenerationPerSeconds = 0.0f;
    float hatchingHours = 24.0f;
    /// At level 0.
    float fireRate = 0.0f;
    float damage = 0.0f;
    float distance = 0.0f;
    float fireRateAdditionEachLevel_ = 0.1f;
    float damageAdditionEachLevel_ = 0.1f;
    float distanceAdditionEachLevel_ = 0.1f;
    /// The shown level from which the traits after the first apply.
    int secondTraitOpenLevel = 20;
    /// Found when it is enabled.
    std::vector<Ref<PetSkill>> skills;

    bool IsSameAs(const Pet& other) const { return uniqueID == other.uniqueID; }

    // Level and stats

    /// From 0; the player sees `ShownLevel`.
    int PetLevel() const;
    void SetPetLevel(int level);
    int ShownLevel() const { return PetLevel() + 1; }
    float CalculatedFireRate() const { return Scaled(fireRate, fireRateAdditionEachLevel_); }
    float CalculatedDamage() const { return Scaled(damage, damageAdditionEachLevel_); }
    float CalculatedDistance() const { return Scaled(distance, distanceAdditionEachLevel_); }
    float PetDps() const { return CalculatedDamage() * CalculatedFireRate(); }
    int FireRateShown() const { return RoundToInt(CalculatedFireRate() * StatsMultiplierForUI); }
    int DamageShown() const { return RoundToInt(CalculatedDamage()); }
    int DistanceShown() const { return RoundToInt(CalculatedDistance()); }
    bool IsSecondTraitOpened() const { return ShownLevel() >= secondTraitOpenLevel; }
    void ApplySkills();
    /// Arms its shooter, which fires at once when `isInRunner`, and otherwise from the first tap on.
    void SetShooterStats(SceneObject& shootingPos, bool isInRunner);

    // Upgrades

    int UpgradeCost() const { return ShownLevel() * UpgradeCostEachLv; }
    bool CanGetUpgrade() const;
    /// What all its upgrades have cost.
    int TotalConsumedHearth() const { return PetLevel() * ShownLevel() / 2 * UpgradeCostEachLv; }
    bool TryUpgradePet();
    /// Pays nothing; `PetManager::RefundPetLevel` does.
    void RefundPetLevels() { SetPetLevel(0); }

    // Hearts

    int HeartGenerationPerHour() const;
    /// Stores the present time when none is stored.
    DateTime LastCollectedTime() const;
    void SetLastCollectedTime(DateTime time);
    int ProducedHeartAmount() const;
    float ProducedHeartPercentage() const;
    void Collect() { SetLastCollectedTime(WallClock::UtcNow()); }
    void SetCollectedTimeIfNotCollectedYet() { LastCollectedTime(); }

    // Ownership

    bool IsAcquired() const;
    /// False, and nothing happens, when it is owned already.
    bool Acquire();
    /// Acquires it, or pays for the duplicate.
    void AcquireInGameWithRewarded();
    void GiveAccordingHeartWhenPetIsAlreadyAcquired();
    void GiveAccordingHeartWhenPetIsAlreadyTakenFromBoss();
    int DuplicateHearts() const;

    // The egg

    bool IsTakenFromBoss() const;
    void SetIsTakenFromBoss(bool isTaken);
    /// Reading starts the hatching, so ask `IsHatchingStarted` first.
    DateTime HatchStartedTime() const;
    void SetHatchStartedTime(DateTime time);
    bool IsHatchingStarted() const;
    /// In seconds.
    double PassedTime() const { return SecondsBetween(HatchStartedTime(), WallClock::UtcNow()); }
    double TotalHatchingTime() const;
    bool IsHatchSucceed() const { return IsHatchingStarted() && PassedTime() >= TotalHatchingTime(); }
    std::string RemainingHatchingTimeInHourMinuteSecondFormat() const;

private:
    void OnEnabled() override;

    std::string Key(std::string_view prefix) const { return std::string(prefix) + uniqueID; }
    float Scaled(float base, float step) const { return base + step * static_cast<float>(PetLevel()); }
    void PayForDuplicate();

    Ref<PetShooter> _petShooter;
};

} // namespace Korvale::Game

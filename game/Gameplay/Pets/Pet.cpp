/*
 * Derives a pet's stats, costs, hearts and hatching from entries stored under a prefix and its id.
 * Hearts and hatching need no running timer: both are worked out from a stored start time and the
 * present time whenever they are asked for. `OnEnabled` finds the shooter and the skills, so it
 * must have run before `SetShooterStats` and `ApplySkills` are of use.
 */
#include "game/Gameplay/Pets/Pet.h"

#include <algorithm>
#include <stdexcept>

#include "framework/EventBus/EventBus.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Core/StoredDefault.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/PetShooter.h"
#include "game/Gameplay/Pets/PetSkill.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

void StoreTime(const std::string& key, DateTime time) {
    PrefsEntryString(key).SetValue(FormatDate(time, Pet::DateTimeFormat));
}

/// A time that is missing or damaged becomes the present one.
DateTime ReadTime(const std::string& key) {
    const PrefsEntryString entry(key);
    if (const auto time = ParseDate(entry.Value(), Pet::DateTimeFormat)) return *time;
    if (entry.HasValue()) Log::Warning("The stored time \"{}\" cannot be read, and counts from now", key);

    // The format keeps whole seconds only, so the fraction is cut here to make this result equal
    // to what later reads return.
    const DateTime now = std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow());
    StoreTime(key, now);
    return now;
}

} // namespace

std::string_view PetTypeName(PetType type) {
    switch (type) {
        case PetType::LEGENDARY: return "LEGENDARY";
        case PetType::RARE: return "RARE";
        case PetType::COMMON: return "COMMON";
    }
    throw std::out_of_range("Unknown pet type");
}

int Pet::PetLevel() const {
    // A stored 7000 reads as 6000 and a negative level as 0, which keeps the costs and stats in
    // range.
    return std::clamp(ReadOrStoreDefault(PrefsEntryInt(Key(PetLevelPrefsPrefix))), 0, kMaxLevel);
}

void Pet::SetPetLevel(int level) {
    PrefsEntryInt(Key(PetLevelPrefsPrefix)).SetValue(level);
}

void Pet::ApplySkills() {
    for (const Ref<PetSkill>& skill : skills) {
        skill->Apply();
        // The first skill applies at every level. With an opening level of 20, the rest need a
        // stored level of at least 19, which is shown as 20.
        if (!IsSecondTraitOpened()) break;
    }
}

void Pet::SetShooterStats(SceneObject& shootingPos, bool isInRunner) {
    _petShooter->SetStats(CalculatedFireRate(), CalculatedDamage(), CalculatedDistance(), shootingPos,
                          isInRunner);
    _petShooter->SetEnabled(true);
}

bool Pet::CanGetUpgrade() const {
    return HeartManager::Instance().CollectedHeartAmount() >= UpgradeCost() && PetLevel() < kMaxLevel;
}

bool Pet::TryUpgradePet() {
    if (!CanGetUpgrade()) return false;
    // The hearts go first because the cost follows the level: from level 0 the step costs 100, but
    // after the level is raised `UpgradeCost` would say 200.
    HeartManager::Instance().SpendHearts(UpgradeCost());
    SetPetLevel(PetLevel() + 1);
    return true;
}

int Pet::HeartGenerationPerHour() const {
    return RoundToInt(heartGenerationPerSeconds * kSecondsPerHour);
}

DateTime Pet::LastCollectedTime() const {
    return ReadTime(Key(LastCollectedKey));
}

void Pet::SetLastCollectedTime(DateTime time) {
    StoreTime(Key(LastCollectedKey), time);
}

int Pet::ProducedHeartAmount() const {
    const double hearts =
        SecondsBetween(LastCollectedTime(), WallClock::UtcNow()) * heartGenerationPerSeconds;
    // At 0.05 hearts a second, an hour gives 180, and the limit of 600 is reached after 12000
    // seconds. A clock that was set back gives a negative span, which counts as 0.
    return ToInt(std::clamp(hearts, 0.0, double{MaxHeartGeneration}));
}

float Pet::ProducedHeartPercentage() const {
    return static_cast<float>(ProducedHeartAmount()) / MaxHeartGeneration;
}

bool Pet::IsAcquired() const {
    return PrefsEntryBool(Key(PetAcquirePrefsPrefix)).Value();
}

bool Pet::Acquire() {
    if (IsAcquired()) return false;
    // Ownership is stored before the event goes out, so listeners that ask already see the pet as
    // owned.
    PrefsEntryBool(Key(PetAcquirePrefsPrefix)).SetValue(true);
    EventBus<NewPetAcquiredEvent>::Emit(this, {});
    return true;
}

void Pet::AcquireInGameWithRewarded() {
    // The payment depends on a failed `Acquire`, because after a first win the pet is owned too
    // and would be paid for as a duplicate.
    if (!Acquire()) GiveAccordingHeartWhenPetIsAlreadyAcquired();
}

void Pet::GiveAccordingHeartWhenPetIsAlreadyAcquired() {
    if (IsAcquired()) PayForDuplicate();
}

void Pet::GiveAccordingHeartWhenPetIsAlreadyTakenFromBoss() {
    if (IsTakenFromBoss()) PayForDuplicate();
}

int Pet::DuplicateHearts() const {
    switch (petType) {
        case PetType::LEGENDARY: return LegendaryHearthValue;
        case PetType::RARE: return RareHearthValue;
        case PetType::COMMON: return CommonHearthValue;
    }
    throw std::out_of_range("Unknown pet type");
}

bool Pet::IsTakenFromBoss() const {
    return ReadOrStoreDefault(PrefsEntryBool(Key(IsTakenFromBossKey)));
}

void Pet::SetIsTakenFromBoss(bool isTaken) {
    PrefsEntryBool(Key(IsTakenFromBossKey)).SetValue(isTaken);
}

DateTime Pet::HatchStartedTime() const {
    return ReadTime(Key(HatchStartedKeyTime));
}

void Pet::SetHatchStartedTime(DateTime time) {
    StoreTime(Key(HatchStartedKeyTime), time);
}

bool Pet::IsHatchingStarted() const {
    return PrefsEntryString(Key(HatchStartedKeyTime)).HasValue();
}

double Pet::TotalHatchingTime() const {
    return double{hatchingHours} * kSecondsPerHour;
}

std::string Pet::RemainingHatchingTimeInHourMinuteSecondFormat() const {
    // With 24 hours in total and 5000 seconds passed, 81400 seconds are left, which gives "22 h 36
    // m 40 s".
    const int seconds = ToInt(TotalHatchingTime() - PassedTime());
    return Format("{0} h {1} m {2} s", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void Pet::OnEnabled() {
    _petShooter = Object().Get<PetShooter>();
    // The shooter stays off until `SetShooterStats` has given it its stats and its shooting
    // position.
    _petShooter->SetEnabled(false);
    const std::vector<PetSkill*> traits = Object().FindAll<PetSkill>();
    skills.assign(traits.begin(), traits.end());
    // This read stores the present time if there is none, so that production has a start to count
    // from.
    SetCollectedTimeIfNotCollectedYet();
}

void Pet::PayForDuplicate() {
    HeartManager::Instance().AddHearts(DuplicateHearts());
    // Adding hearts tells no screen, so the change is announced here.
    EventBus<HeartMetaChangedEvent>::Emit(this, {false});
}

} // namespace Korvale::Game

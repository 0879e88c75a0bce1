/*
 * Builds stores for three stages of progress, each laid over the one before: the late game amends
 * the middle one, and the veteran amends the late game. Keys that a later stage does not name
 * carry over, so a change to an early save reaches those built on it. The two later stages also
 * add keys from asset tables, one per entry, and so follow those tables as they grow.
 */
#include "tests/soak/Saves.h"

#include "platform/Data/Assets.h"

namespace Testing::Saves {
namespace {

using namespace Platform;

constexpr char kLevelKey[] = "Korvale.Varnel.Common__LastSuccessfulLevelIndex";
constexpr char kVirtualLevelKey[] = "Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex";

/// `changes`, and the rest from `base`.
Store Amend(Store base, Store changes) {
    // merge moves over only the keys that `changes` lacks, so on a clash the change wins: Damage
    // is 5 in the middle save and 20 in the late one.
    changes.merge(base);
    return changes;
}

} // namespace

// The type of each literal is part of the save, because Device::Save picks the setter by it.
// PlayerMoney needs its decimal form: a plain 3000 would be stored as an integer.
Store MidGame() {
    return {
        {kLevelKey, 6},
        {kVirtualLevelKey, 6},
        {"PlayerMoney", 3000.0f},
        {"Damage", 5},
        {"Fire Rate", 5},
        {"Range", 5},
        {"skipIt", 6.0f},
        {"Collected_Cookie", 35},
        {"TotalHeart", 2500},
        {"PET_OPENEDChick", 1},
        {"PET_OPENEDFrog", 1},
        {"PET_OPENEDFox", 1},
        {"CHOSEN_PET_UNIQUE_ID", "Frog"},
        {"LastCollectedStartedChick", "01/04/2026 09:00:00"},
        {"IsTakenFromBossDragon", 1},
        {"HatchStartedDragon", "01/04/2026 09:00:00"},
    };
}

Store LateGame() {
    // The opened pets, the chosen pet and the start times are not repeated here and come from the
    // middle save.
    Store save = Amend(MidGame(), {
                                      {kLevelKey, 11},
                                      {kVirtualLevelKey, 27},
                                      {"Korvale.Varnel.Common__DidCompleteAtLeastOnce", 1},
                                      {"PlayerMoney", 45000.0f},
                                      {"Damage", 20},
                                      {"Fire Rate", 24},
                                      {"Range", 16},
                                      {"Wand", 0},
                                      {"Triple Shot", 0},
                                      {"DoubleWandBought", 1},
                                      {"CHOOSEN_WAND_INDEX", 6},
                                      {"IsWandBoughtAtIndex_6", 1},
                                      {"PassedBossAmount", 3},
                                      {"BestScore", 180.0f},
                                      {"BottleUpgradeLv", 2},
                                      {"Collected_Cookie", 160},
                                      {"Gift_Purse1", 1},
                                      {"PET_LVFrog", 6},
                                      {"IsTakenFromBossWhale", 1},
                                      {"IS_CLEARED_WAND_WARNING", 1},
                                      {"IS_CLEARED_PETS_WARNING", 1},
                                      {"IsMuted", 0},
                                      {"IsHapticTurnedOff", 0},
                                      {"nRateUsShown", 1},
                                      {"userHasRated", 0},
                                      {"isEndGame", 0},
                                      {"skipItInf", 0},
                                      {"activePlayTime", 45},
                                  });
    // Each field of the table becomes a key with the param_ prefix, stored as a float even where
    // the table holds a whole number.
    for (const auto& [name, value] : Assets::Json("tables/DevMode").Fields())
        save["param_" + name] = value.As<float>();
    return save;
}

Store Veteran() {
    // Only the virtual level index jumps, from 27 to 200, while the plain level index stays at the
    // late game's 11.
    Store save =
        Amend(LateGame(), {{kVirtualLevelKey, 200}, {"PassedBossAmount", 40}, {"BottleUpgradeLv", 3}});
    // Pets that the earlier saves had already opened are simply set to 1 again.
    for (const DataNode& pet : Assets::Json("tables/Pets").Items())
        save["PET_OPENED" + pet["id"].As<std::string>()] = 1;
    return save;
}

} // namespace Testing::Saves

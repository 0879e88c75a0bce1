/*
 * Checks the pop-ups that offer a wand, a bottle size, a pet or hearts for a watched advert. The
 * tests bring up an offer by arriving on its level or by emitting the event behind it, then answer
 * through Decline or CancelThenWatch. Both build button names from the name of the offer, such as
 * TakeWand and DeclineWand, so the name passed in must match the buttons. Levels are reloaded
 * between the steps to see what has been remembered.
 */
#include <functional>
#include <string>

#include "framework/LevelManagement/Events/LevelEvents.h"
#include "game/Events/BossEvents.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/UI/Offers/BossPetPopUp.h"
#include "game/UI/WandListUI/WandLevelPopUp.h"
#include "tests/game/MetaTest.h"

namespace Testing {
namespace {

class OffersTest : public MetaTest {
protected:
    /// The offer must have just opened.
    void CancelThenWatch(const std::string& offer, const std::string& placement,
                         const std::function<bool()>& isGranted) {
        Heard<RewardedRequestedEvent> requests;
        // The decline button comes later than the offer, which is why the offer must be fresh when
        // this is called.
        EXPECT_FALSE(game->CanTap("Decline" + offer));
        game->Tap("Take" + offer);
        CancelAdvert();
        EXPECT_FALSE(isGranted());
        game->Tap("Take" + offer);
        WatchAdvert();
        EXPECT_TRUE(isGranted());
        EXPECT_FALSE(game->CanTap("Take" + offer));
        // The first request belongs to the cancelled advert, so index 1 is the watched one. at()
        // throws if cancelling had kept a second request from being made.
        EXPECT_EQ(requests.events.at(1).description, placement);
    }

    void Decline(const std::string& offer) {
        game->UntilTappable("Decline" + offer, 3.0f);
        game->Tap("Decline" + offer);
        game->Wait(0.5f);
        EXPECT_FALSE(game->CanTap("Take" + offer));
    }

    void BeatBoss() {
        Play("tap Road");
        // Stands in for the fight, and the egg is then given up to four seconds to appear.
        EventBus<BossWinEvent>::Emit(nullptr, {});
        game->UntilTappable("TakeEgg", 4.0f);
        game->Wait(0.3f);
    }

    static Pet& PetAt(std::size_t index) { return *The<PetManager>().pets.at(index); }

    void WinWithFoundPet(std::size_t index) {
        Play("tap Road");
        EventBus<DeployPetEvent>::Emit(nullptr, {PetAt(index), true, kForward * 30.0f});
        CompleteLevel(true);
        game->Wait(0.5f);
    }

    static int Hearts() { return The<HeartManager>().CollectedHeartAmount(); }
};

TEST_F(OffersTest, AWandIsOfferedOnTheFirstAndThirdLevelAfterItOpensUntilItIsTaken) {
    Arrive(25);
    // Reload runs after the body has moved on, so the loop looks at the start screens of 25, 26
    // and 27 and leaves with that of 28 showing, where the wand is offered again.
    for (; LevelNumber() < 28; Reload()) {
        EXPECT_EQ(game->CanTap("TakeWand"), LevelNumber() == 26) << LevelNumber();
        if (LevelNumber() == 26) Decline("Wand");
        EXPECT_TRUE(game->CanTap("Road"));
        ActiveLoader().LoadNextLevel();
    }
    Play("expect text Coralcrook");
    CancelThenWatch("Wand", "Wand level Popup",
                    [] { return Shooter().currentWand->wandName == "Coralcrook"; });
    Reload();
    EXPECT_FALSE(game->CanTap("TakeWand"));
    Play("expect pref CHOOSEN_WAND_INDEX 10");
}

TEST_F(OffersTest, NothingIsOfferedWithoutAnAdvertNorOnceTheRunHasBegun) {
    SetSave(R"({"BottleUpgradeLv": 1})");
    options.isOffline = true;
    OpenLevel(14);
    Play("wait 1\n expect no-text New wand!\n expect no-text Bigger");

    // As the next test shows, skipIt is spent in place of an advert, so being offline need not
    // hold an offer back here. What has to hold it back is the run, started two frames after the
    // reload.
    Prefs::SetFloat("skipIt", 1.0f);
    Prefs::SetInt("BottleUpgradeLv", 2);
    ActiveLoader().ReloadCurrentLevel();
    game->Frames(2);
    Play("tap Road\n wait 1\n until LevelPlayState 0\n expect no-text Unlock");
}

TEST_F(OffersTest, ThreeWindowsOnOneStartScreenAreAnsweredFromTheTop) {
    SetSave(R"({"BottleUpgradeLv": 1, "nRateUsShown": 0, "skipIt": 2.0})");
    OpenLevel(14);
    // Three windows are due, but just the top one may be answered.
    EXPECT_THAT(game->Buttons(), testing::UnorderedElementsAre("Rate", "CloseRateUs"));
    Play("tap CloseRateUs");
    // The loading bar has hidden these two, so their no-thanks buttons take longer.
    EXPECT_THAT(game->Buttons(), testing::ElementsAre("TakeWand"));

    // The second tap of a hasty finger lands while the pop-up shrinks.
    game->Tap("TakeWand");
    // Calls the handler directly, since the button may no longer take a tap. One unit may be spent
    // for the two: skipIt goes from 2 to 1, where a double grant would leave 0.
    The<WandLevelPopUp>().OnWatchAdClicked();
    Play("wait 0.5\n expect pref skipIt 1\n expect text 6 to 8");
    Decline("Bottle");
    Play("expect pref BottleUpgradeLv 1\n tap Road\n until LevelPlayState 1");
}

TEST_F(OffersTest, ABottleSizeIsOfferedByAPopUpOnItsLevelAndByAButtonAfterwards) {
    SetSave(R"({"BottleUpgradeLv": 0})");
    Arrive(7);
    const auto size = [] { return Prefs::GetInt("BottleUpgradeLv"); };
    Play("expect text 4 to 6");
    CancelThenWatch("Bottle", "Bottle Size Upgrade Popup", [&] { return size() == 1; });
    EXPECT_FALSE(game->CanTap("UpgradeBottle"));

    // Puts the size back and goes on from level 7 to 9, where the pop-up no longer opens and the
    // button is the remaining way to the upgrade.
    Prefs::SetInt("BottleUpgradeLv", 0);
    for (int level = 0; level < 2; ++level) ActiveLoader().LoadNextLevel();
    Reload();
    Play("expect no-text 4 to 6\n tap UpgradeBottle");
    WatchAdvert();
    EXPECT_EQ(size(), 1);
    // Leaving the home tab and returning must not bring the button back.
    OpenTab("WandsTab");
    OpenTab("HomeTab");
    EXPECT_FALSE(game->CanTap("UpgradeBottle"));
}

TEST_F(OffersTest, TheBossEggCompletesTheLevelOnceWhateverTheAnswerAndADuplicatePaysHearts) {
    Arrive(5);
    Heard<LevelCompletedEvent> completions;
    // Looks the pop-up up on each call, because the level is reloaded between the eggs.
    const auto egg = [] { return The<BossPetPopUp>().OfferedPet(); };
    BeatBoss();
    EXPECT_TRUE(completions.events.empty());
    Decline("Egg");
    EXPECT_FALSE(egg()->IsTakenFromBoss());
    EXPECT_EQ(completions.events.size(), 1U);

    Reload();
    BeatBoss();
    EXPECT_EQ(egg()->petType, PetType::LEGENDARY);
    CancelThenWatch("Egg", "Keep Pet Rewarded", [&] { return egg()->IsTakenFromBoss(); });
    // A late no-thanks after the egg was taken must not complete the level again: the count is 2,
    // one for each boss beaten.
    The<BossPetPopUp>().OnNoThanksClikced();
    EXPECT_EQ(completions.events.size(), 2U);
    Play("until LevelSuccessState 0\n expect pref PassedBossAmount 2");
    EXPECT_EQ(Hearts(), 100);

    // Leaves the legendary pet as the one already taken, so the next egg repeats it and pays 2000
    // hearts on top of 100.
    for (const Ref<Pet>& pet : The<PetManager>().pets)
        pet->SetIsTakenFromBoss(pet->petType == PetType::LEGENDARY);
    Reload();
    BeatBoss();
    Play("expect text DUPLICATE EGG\n expect text Turn It Into Hearts?");
    CancelThenWatch("Egg", "Keep Pet Rewarded", [] { return Hearts() == 2100; });
}

TEST_F(OffersTest, AFoundPetIsOfferedUnlessItIsTheFirstAndADuplicatePaysHearts) {
    Arrive(5);
    // The first pet brings no offer, so the payout screen is there at once. For the second pet
    // that screen has to wait until the offer is answered.
    WinWithFoundPet(0);
    EXPECT_TRUE(game->CanTap("Multiply"));

    Reload();
    WinWithFoundPet(1);
    EXPECT_FALSE(game->CanTap("Multiply"));
    Decline("Pet");
    EXPECT_FALSE(PetAt(1).IsAcquired());
    EXPECT_TRUE(game->CanTap("Multiply"));

    Reload();
    WinWithFoundPet(1);
    CancelThenWatch("Pet", "Keep Pet Rewarded", [] { return PetAt(1).IsAcquired(); });

    Reload();
    WinWithFoundPet(1);
    Play("expect text DUPLICATE PET");
    CancelThenWatch("Pet", "Keep Pet Rewarded", [] { return Hearts() == 100 + PetAt(1).DuplicateHearts(); });
}

TEST_F(OffersTest, TheRoomsTreatPaysForOneWatchedAdvertALevelAndFollowsANoWithAnInterstitial) {
    SetSave(R"({"PET_OPENEDChick": 1})");
    SetRemote(R"({"interstitialCooldown": 0})");
    Arrive(5);
    OpenTab("PetsTab");
    // Kept as a script because a cancelled advert leaves the treat in the room, and the same steps
    // must work again.
    const std::string take = "tap Treat\n wait 0.5\n tap TakeHearts";

    Play(take);
    CancelAdvert();
    EXPECT_EQ(Hearts(), 100);
    Play("wait 0.1\n" + take);
    WatchAdvert();
    Play("wait 0.1\n expect text 200\n expect no-text A treat!");
    EXPECT_FALSE(game->CanTap("Treat"));

    // Loading the level again brings the treat back. Declining it then shows the interstitial and
    // leaves the hearts at 200.
    Reload();
    OpenTab("PetsTab");
    Play("tap Treat\n wait 0.5\n tap DeclineHearts");
    game->UntilText("You may close this at any time", 1.0f);
    EXPECT_EQ(Hearts(), 200);
}

} // namespace
} // namespace Testing

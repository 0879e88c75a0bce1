/*
 * Measures the character's shooting by the events it emits and the health that chests lose, then
 * checks the wand catalogue, the advert offers and the switches. Most tests open a level, change
 * the shooter and start the run; the cycle helpers then cut out one full firing cycle, using the
 * animation trigger as its end. Tuning data is changed in place and is shared with the shooter, so
 * a change acts on the running game.
 */
#include <string>
#include <utility>
#include <vector>

#include "content/Level/Tables.h"
#include "game/Core/Levels.h"
#include "game/Events/AnimationEvents.h"
#include "game/Events/ShooterEvents.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "platform/Audio/Sound.h"
#include "platform/Scene/Scenes.h"
#include "tests/game/RunTest.h"
#include "tests/support/RecordingVibrator.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// NextCycle needs a run that has already started, while DamageOfOneCycle places its chest and
// starts the run itself.
class ShooterTest : public RunTest {
protected:
    /// The shots between two ends of a firing cycle.
    std::vector<ShootEvent> NextCycle() {
        Heard<TriggerAnimationEvent> triggers;
        const auto endCycle = [&] {
            // Cleared first, or a trigger from an earlier cycle would end the wait at once.
            triggers.events.clear();
            game->Until([&] { return !triggers.events.empty(); }, "the end of a cycle", 2.0f);
        };
        // The first wait only brings us to the end of a cycle already under way. Listening starts
        // there, so the second wait covers one whole cycle and no part of another.
        endCycle();
        Heard<ShootEvent> shots;
        endCycle();
        return shots.events;
    }

    std::vector<float> AnglesOfNextCycle() {
        std::vector<float> angles;
        for (const ShootEvent& shot : NextCycle()) angles.push_back(shot.rotation);
        return angles;
    }

    /// The health that a chest in the character's lane loses to one firing cycle.
    int DamageOfOneCycle() {
        // 1000 health is far more than a cycle takes, so the chest survives and the loss can be
        // read in full.
        const Chest& chest = PlaceChest({0.0f, 0.0f, 12.0f}, 1000);
        Heard<TriggerAnimationEvent> triggers;
        StartRun();
        const int attack = Shooter().playerData->Attack;
        // Other animations trigger too, so the wait goes on until the latest one is the attack.
        game->Until([&] { return triggers.events.back().hash == attack; }, "the end of a cycle", 2.0f);
        // The shooter is stopped at once so that no second cycle begins; the 0.6 seconds let
        // projectiles in the air still land.
        Shooter().SetEnabled(false);
        game->Wait(0.6f);
        return 1000 - chest.health;
    }
};

TEST_F(ShooterTest, EachModeSpreadsItsShots) {
    OpenLevel();
    StartRun();
    EXPECT_THAT(AnglesOfNextCycle(), ElementsAre(0.0f));
    const float narrow = Content::Tables::Shooter().doubleShootDegree;
    const float wide = Content::Tables::Shooter().tripleShootDegree;
    Shooter().SetDoubleShoot();
    // The order counts as well as the angles: the positive side is fired first, and a triple shot
    // begins with the middle one.
    EXPECT_THAT(AnglesOfNextCycle(), Pointwise(FloatNear(0.01f), {narrow, -narrow}));
    Shooter().SetTripleShoot();
    EXPECT_THAT(AnglesOfNextCycle(), Pointwise(FloatNear(0.01f), {0.0f, wide, -wide}));
}

TEST_F(ShooterTest, AShotLandsOneProjectileOfItsOwnAndOneForTheHand) {
    OpenLevel();
    const int damage = Shooter().FinalDamage();
    EXPECT_EQ(DamageOfOneCycle(), 2 * damage);
}

TEST_F(ShooterTest, TheSecondHandAddsAProjectileAndPlusShotsDealOne) {
    OpenLevel();
    Shooter().GiveTemporaryDualWand();
    Shooter().SetQuickShootAmount(3);
    const int damage = Shooter().FinalDamage();
    // Each of the three shots lands one projectile of full damage and one of 1 for each of the two
    // hands. With a damage of 4 that makes 3 * 6 = 18.
    EXPECT_EQ(DamageOfOneCycle(), 3 * (damage + 1 + 1));
    EXPECT_EQ(FindComponents<Wand>().size(), 2U);
}

TEST_F(ShooterTest, ProjectilesStopAtTheirRangeAndAtTheFirstTarget) {
    OpenLevel();
    // Standing still keeps the distances to the chests fixed, so range alone decides what is hit.
    The<PlayerRunController>().moveForwardSpeed = 0.0f;
    const float range = Shooter().FinalDistance();
    const Chest& far = PlaceChest({0.0f, 0.0f, range + 6.0f}, 1000);
    Play("steer 0\n wait 2");
    EXPECT_EQ(far.health, 1000);

    // This chest is within range, so it would lose health if the one in front did not stop the
    // projectiles.
    const Chest& hidden = PlaceChest({0.0f, 0.0f, range}, 1000);
    const Chest& front = PlaceChest({0.0f, 0.0f, 6.0f}, 1000);
    Play("wait 1");
    // Read after a second, since projectiles already beyond the front chest when it appeared may
    // still land here.
    const int healthBehind = hidden.health;
    Play("wait 2");
    EXPECT_LT(front.health, 1000);
    EXPECT_EQ(hidden.health, healthBehind);

    Shooter().SetEnabled(false);
    Play("wait 1");
    // With nothing new fired, projectiles that hit or reached their range must all be gone.
    EXPECT_THAT(FindComponents<Bullet>(), testing::IsEmpty());
}

TEST_F(ShooterTest, StatsKeepToTheirCapsAndRoundHalvesToEven) {
    OpenLevel();
    PlayerShooter& shooter = Shooter();
    PlayerData& tuning = *shooter.playerData;
    const auto wandDamage = static_cast<float>(shooter.currentWand->WandDamage());
    tuning.maxDamage = 25.0f;
    // Cancels the wand's share, so that the final damage depends on the base alone.
    tuning.damageAddition = -wandDamage;
    // 0.4 would round to 0 but at least 1 is dealt; 2.5 and 3.5 both go to the even neighbour, 2
    // and 4; 30 is held at the cap of 25.
    for (const auto& [base, final] : {std::pair{0.4f, 1}, {2.5f, 2}, {3.5f, 4}, {30.0f, 25}}) {
        shooter.SetBaseDamage(base);
        shooter.SetShootingStats();
        EXPECT_EQ(shooter.FinalDamage(), final) << base;
    }

    tuning.maxFireRate = 17.0f;
    tuning.fireRateDiminishing = 5.0f;
    shooter.SetBaseFireRate(16.0f);
    // Above the cap of 17 only a fifth counts. 16 + 6 = 22 is 5 over, so 17 + 5 / 5 = 18; one more
    // adds 0.2, and -99 stops at 1. Each row starts from the result of the one before.
    for (const auto& [addition, rate] :
         {std::pair{6.0f, 18.0f}, {1.0f, 18.2f}, {0.0f, 18.2f}, {-99.0f, 1.0f}}) {
        shooter.AddFireRate(addition);
        EXPECT_FLOAT_EQ(shooter.baseFireRate, rate) << addition;
        EXPECT_FLOAT_EQ(shooter.FinalCooldown(), 1.0f / (rate + shooter.currentWand->WandFireRate()));
    }
}

TEST_F(ShooterTest, RemoteStatsAreAddedAtTheFirstTapUnlessTheyAreNotThreeNumbers) {
    OpenLevel();
    // Reloads the level so that the new text is picked up, then compares the stats just before and
    // after the first tap. The difference leaves out whatever the character had to begin with.
    const auto gainFrom = [this](const char* text) {
        SetParameter("playerStats", text);
        ActiveLoader().ReloadCurrentLevel();
        Play("until LevelStartState");
        const auto stats = [] {
            return Vector3{Shooter().baseDamage, Shooter().baseFireRate, Shooter().baseFireDistance};
        };
        const Vector3 before = stats();
        StartRun();
        return stats() - before;
    };
    // Fractions are cut off, 2.9 to 2. The double space in the next text counts as a wrong format,
    // and one bad word rejects all three numbers, not just its own.
    EXPECT_EQ(gainFrom("2.9 1 3"), Vector3(2.0f, 1.0f, 3.0f));
    EXPECT_EQ(gainFrom("2  1 3"), Vector3(0.0f));
    EXPECT_EQ(gainFrom("2 many 3"), Vector3(0.0f));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("playerStats")));
}

TEST_F(ShooterTest, ANewWandGoesIntoTheHandAndIsNamedOnABanner) {
    OpenLevel();
    StartRun();
    const std::string last = The<WandManager>().GetWandAt(The<WandManager>().GetWandAmount() - 1).wandName;
    // Far more levels than there are wands, so the climb has to stop at the last one.
    Shooter().IncreaseWandLevelByValue(1000);
    Play("wait 0.5\n expect text " + last);
    // One wand in the scene means the old one was taken out of the hand.
    ASSERT_EQ(FindComponents<Wand>().size(), 1U);
    EXPECT_EQ(The<Wand>().wandName, last);
    Play("wait 2\n expect no-text " + last);
    EXPECT_EQ(The<WandManager>().ChosenIndex(), 0) << "it lasts for the run only";
}

TEST_F(ShooterTest, TheCatalogueTellsEachWandsStatus) {
    // An index below zero must fall back to the first wand, which is expected as chosen below.
    SetSave(R"({"CHOOSEN_WAND_INDEX": -3})");
    OpenLevel(3);
    auto& wands = The<WandManager>();
    for (int i = 0; i < wands.GetWandAmount(); ++i) wands.GetWandAt(i).openAtLevel = i;
    // The opening levels were just changed, so the last opened index has to be worked out again
    // before any status is asked for.
    wands.CalculateLastOpenedIndex();
    wands.SetWandAsBought(12);

    using enum WandStatus;
    // At level 3, wand 1 is open, wand 3 can be had for an advert, 4 and 8 are shown ahead of time
    // and 9 is hidden. Wand 12 lies further still, but having been bought outweighs its level.
    for (const auto& [index, status] : {std::pair{0, Chosen},
                                        {1, Opened},
                                        {3, OpenWithAd},
                                        {4, Seen},
                                        {8, Seen},
                                        {9, Hidden},
                                        {12, Opened}}) {
        EXPECT_EQ(wands.StatusOfWandAtIndex(index), status) << index;
    }
}

TEST_F(ShooterTest, AdvertsGiveDoubleAndThenTripleShotFromTheFourthLevel) {
    OpenLevel(3);
    Play("steer 0\n wait 2");
    EXPECT_FALSE(game->CanTap("DoubleShotOffer"));
    // Moves on to the fourth level, the first with the offers.
    ActiveLoader().LoadNextLevel();
    Play("until LevelStartState\n steer 0");

    // The order matters, as the triple shot is offered after the double one has been taken. Each
    // offer must vanish once its advert is over.
    for (const char* offer : {"DoubleShotOffer", "TripleShotOffer"}) {
        game->UntilTappable(offer, 5.0f);
        Play(fmt::format("wait 0.5\n tap {}", offer));
        game->UntilTappable("AdContinue");
        Play("tap AdContinue\n wait 0.1");
        EXPECT_FALSE(game->CanTap(offer));
    }
    EXPECT_TRUE(Shooter().IsTripleShoot());
}

TEST_F(ShooterTest, ShotsVibrateOnceVibrationIsSwitchedOnAndTheSwitchesAreStored) {
    OpenLevel();
    RecordingVibrator vibrator;
    Play("steer 0\n wait 1");
    // Vibration is off until the player switches it on, so a second of shooting leaves no pattern.
    EXPECT_THAT(vibrator.patterns, testing::IsEmpty());

    // The switches are on the start screen, so the level is loaded again to reach them.
    ActiveLoader().ReloadCurrentLevel();
    // The haptic value is stored inverted: 0 means that vibration is on. The prompt to drag must
    // still show afterwards, which proves that tapping a switch does not start the run.
    Play(R"(until LevelStartState
            tap VibrationSwitch
            tap SoundSwitch
            expect pref IsHapticTurnedOff 0
            expect pref IsMuted 1
            expect text Drag to play
            steer 0
            wait 1)");
    EXPECT_THAT(vibrator.patterns, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Audio::GlobalVolume(), 0.0f);
}

} // namespace

} // namespace Testing

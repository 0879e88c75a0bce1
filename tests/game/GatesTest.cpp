/*
 * Lays short tracks from JSON, steers the character along them and checks what gates, covers,
 * pick-ups and floor pieces do to money, weapon and movement. Pieces are placed along z, and RunTo
 * stops short of or past them, so each check belongs to the position reached just before it. Shots
 * can change a gate's value on the way, which is why perHit is 0 or fire is held where an exact
 * payout is expected.
 */
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Collideables/Door.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Obtacles/Obstacle.h"
#include "tests/playtest/TrackTest.h"

namespace Testing {
namespace {

class GatesTest : public TrackTest {
protected:
    static std::string Shown(const Door& door) {
        return door.Object().Get<CollideableVisualController>().valueText->Text();
    }
    static bool LooksLikeLoss() { return FindWithTag("Negative") && !FindWithTag("Positive"); }
};

TEST_F(GatesTest, ShowsItsValueRoundedToEvenAndGivesItUnrounded) {
    Lay(R"({"kind": "gate", "z": 30, "stat": "money", "value": 2, "perHit": 0.5})");
    Door& door = The<Door>();
    // Ties go to the even number: 2.5 shows +2, 3 shows +3 and 3.5 shows +4. Each hit adds 0.5
    // however large its damage, and the payout below is the unrounded 3.5.
    for (const auto* shown : {"+2", "+3", "+4"}) {
        door.OnHit(100);
        EXPECT_EQ(Shown(door), shown);
    }
    Steer(0.0f);
    // A single shot on the way would add another 0.5 to the gate and break the exact amount.
    HoldFire();
    RunTo(35.0f);
    EXPECT_FLOAT_EQ(Money(), 3.5f);
    EXPECT_EQ(FindComponent<Door>(), nullptr);
}

TEST_F(GatesTest, EachStatReachesTheShooter) {
    // Damage is cut to a whole number towards zero, so 2.9 adds 2 and -1.5 takes 1. Fire rate and
    // range count in tenths: 15 adds 1.5 and -20 takes 2.
    Lay(R"({"kind": "gate", "z": 30, "stat": "damage", "value": 2.9, "perHit": 0},
           {"kind": "gate", "z": 35, "stat": "damage", "value": -1.5, "perHit": 0},
           {"kind": "gate", "z": 40, "stat": "fireRate", "value": 15, "perHit": 0},
           {"kind": "gate", "z": 45, "stat": "range", "value": -20, "perHit": 0})");
    const Vector3 before{Shooter().baseDamage, Shooter().baseFireRate, Shooter().baseFireDistance};
    Steer(0.0f);
    RunTo(50.0f);
    EXPECT_FLOAT_EQ(Shooter().baseDamage, before.x + 2.0f - 1.0f);
    EXPECT_FLOAT_EQ(Shooter().baseFireRate, before.y + 1.5f);
    EXPECT_FLOAT_EQ(Shooter().baseFireDistance, before.z - 2.0f);
}

TEST_F(GatesTest, ATrialGateOnlyLogsWhatItWouldGive) {
    Lay(R"({"kind": "gate", "z": 30, "stat": "money", "value": 7341, "perHit": 0, "logsOnly": true})");
    Steer(0.0f);
    RunTo(35.0f);
    EXPECT_EQ(Money(), 0.0f);
    EXPECT_TRUE(log.Contains("7341"));
}

TEST_F(GatesTest, ShotsTurnALossIntoAGain) {
    Lay(R"({"kind": "gate", "z": 40, "stat": "money", "value": -3})");
    EXPECT_TRUE(LooksLikeLoss());
    Steer(0.0f);
    RunTo(38.0f);
    EXPECT_FALSE(LooksLikeLoss());
    RunTo(45.0f);
    EXPECT_GT(Money(), 3.0f);
}

TEST_F(GatesTest, ARowPaysOnceEvenBetweenTwoGates) {
    Lay(R"({"kind": "gates", "z": 30, "left": {"stat": "money", "value": 100, "perHit": 0},
                                      "right": {"stat": "money", "value": 100, "perHit": 0}})");
    // The middle line touches both gates, yet the money must be 100 and not 200, and both gates
    // must be gone afterwards.
    Steer(0.0f);
    RunTo(35.0f);
    EXPECT_EQ(Money(), 100.0f);
    EXPECT_EQ(FindComponent<Door>(), nullptr) << "the other gate is left in the camera's way";
}

TEST_F(GatesTest, EveryCoverShieldsItsGateUntilItBreaks) {
    for (const auto* cover : {"chains", "mirror", "bricks", "planks", "vines", "branches"}) {
        SCOPED_TRACE(cover);
        // Doubled braces are how fmt writes a literal brace; the single pair takes the name of the
        // cover.
        Lay(fmt::format(
            R"({{"kind": "gate", "z": 40, "stat": "money", "value": 10, "cover": "{}", "health": 5}})",
            cover));
        const Ref<Obstacle> obstacle = The<Obstacle>();
        Steer(0.0f);
        game->Until([&] { return obstacle->Health() < 3; }, "the cover cracking");
        // The cover has taken hits by now while the gate still shows its first value. Shots after
        // the cover breaks then raise the payout above 10.
        EXPECT_EQ(Shown(The<Door>()), "+10");
        RunTo(45.0f);
        EXPECT_EQ(bumps, 0);
        EXPECT_GT(Money(), 10.0f);
        game->Wait(2.0f);
    }
}

TEST_F(GatesTest, RammingACoverForfeitsItsGate) {
    Lay(R"({"kind": "gate", "z": 20, "stat": "money", "value": 10, "cover": "bricks", "health": 999})");
    Steer(0.0f);
    RunTo(25.0f);
    EXPECT_EQ(bumps, 2);
    EXPECT_EQ(Money(), 0.0f);
}

TEST_F(GatesTest, MovesAtItsOwnMoment) {
    // The first gate slides between 2 and -2 on its own, the second waits below the road until the
    // character is near, and the third moves only when hit.
    Lay(R"({"kind": "gate", "x": 2, "z": 60, "stat": "money", "value": 0, "move": "slide", "seconds": 2},
           {"kind": "gate", "x": 3, "z": 70, "stat": "money", "value": 0, "move": "rise", "when": "near"},
           {"kind": "gate", "z": 200, "stat": "money", "value": 0, "move": "retreat", "when": "hit", "distance": 2, "seconds": 0.5})");
    const auto doors = FindComponents<Door>();
    const auto place = [&](int index) { return doors[index]->Object().Position(); };
    game->Until([&] { return place(0).x < -1.9f; }, "sliding across");
    game->Until([&] { return place(0).x > 1.9f; }, "sliding back");
    EXPECT_LT(place(1).y, -6.0f);

    // Each hit moves the gate 2 further, from 200 to 202 and 204; waiting a second outlasts the
    // half second of movement.
    for (const float z : {202.0f, 204.0f}) {
        doors[2]->OnHit(1);
        game->Wait(1.0f);
        EXPECT_FLOAT_EQ(place(2).z, z);
    }
    Steer(0.0f);
    RunTo(55.0f);
    EXPECT_NEAR(place(1).y, 0.0f, 1e-4f);
}

TEST_F(GatesTest, PickUpsAndWandGatesChangeTheWeapon) {
    SetRemote(R"({"multiShotGateTextEnabled": 0})");
    // Wands are numbered from 1 on the track but from 0 in the shooter, so wand 7 becomes index 6.
    Lay(R"({"kind": "doubleShot", "z": 20}, {"kind": "dualWand", "z": 30}, {"kind": "wandGate", "z": 40, "wand": 7})");
    EXPECT_FALSE(FindWithName("doubleShot")->Child("Text").IsActiveSelf());
    Steer(0.0f);
    RunTo(25.0f);
    EXPECT_TRUE(Shooter().IsDoubleShoot());
    EXPECT_FALSE(Shooter().HasDualWand());
    RunTo(45.0f);
    EXPECT_TRUE(Shooter().HasDualWand());
    EXPECT_EQ(Shooter().currentWand->wandIndex, 6);
}

TEST_F(GatesTest, ATreadmillSetsThePaceOnlyUnderfoot) {
    Lay(R"({"kind": "treadmill", "z": 20, "speed": 0.5, "length": 10})");
    Steer(0.0f);
    for (const auto& [z, pace] : {std::pair{18.0f, 1.0f}, {25.0f, 0.5f}, {32.0f, 1.0f}}) {
        RunTo(z);
        EXPECT_EQ(Runner().moveForwardSpeedMultiplier, pace) << z;
    }
}

TEST_F(GatesTest, ADividerHoldsTheCharacterWhileShotsLeaveIt) {
    // A character at 0.5 is held at 0.75, and one exactly in the middle goes to the left side at
    // -0.75. Steering to -4 times that place, such as -3 for 0.75, aims across the divider and
    // must not get through. Past its end at 40 the usual limits return.
    for (const auto& [x, heldAt] : {std::pair{0.5f, 0.75f}, {0.0f, -0.75f}}) {
        Lay(R"({"kind": "divider", "z": 20, "length": 20})");
        Steer(x);
        RunTo(36.0f);
        Steer(-4.0f * heldAt);
        RunTo(39.0f);
        EXPECT_NEAR(Here().x, heldAt, 0.05f);
        RunTo(42.0f);
        EXPECT_EQ(Runner().platformLimits, Vector2(-4.5f, 4.5f));
    }
}

TEST_F(GatesTest, APortalCarriesTheCharacterAndItsShots) {
    Lay(R"({"kind": "portal", "x": -3, "z": 30, "exit": [3, 100]},
           {"kind": "gate", "x": 3, "z": 115, "stat": "money", "value": 0},
           {"kind": "wall", "z": 65, "of": "ice", "health": 30, "width": 10})");
    Steer(-3.0f);
    RunTo(28.0f);
    // The character is still in front of the portal at 30, so only shots carried through it can
    // have raised the gate at 115 from 0; the wall at 65 would stop the direct way.
    EXPECT_GT(The<Door>().initialValue, 3.0f);
    game->Wait(0.5f);
    EXPECT_GT(Here().z, 100.0f);
    EXPECT_NEAR(Here().x, 3.0f, 0.15f);
    EXPECT_EQ(bumps, 0) << "what stands between the two is skipped";
}

} // namespace
} // namespace Testing

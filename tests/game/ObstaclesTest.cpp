/*
 * Checks how the pieces of a track behave when they are shot, approached or run into. A test lays
 * a few pieces from JSON, then either strikes them directly or steers a run past them, and reads
 * health, positions, money or the count of bumps. FindComponents is relied on to return the
 * obstacles in the order in which they were laid, since the tests pick them by index. Pieces that
 * vanish during a test are held by a Ref, which turns false once they are gone.
 */
#include "game/Gameplay/Collideables/CollectableMoney.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Collideables/Door.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/LiquidSystem/Cauldron.h"
#include "game/Obtacles/Destruction.h"
#include "game/Obtacles/GarbageCan.h"
#include "game/Obtacles/Obstacle.h"
#include "game/Obtacles/Props/BookObstacle.h"
#include "game/Obtacles/Props/FairyObstacle.h"
#include "game/Obtacles/Props/Spider.h"
#include "game/Obtacles/Props/VineTrap.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/TrackTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class ObstaclesTest : public TrackTest {};

TEST_F(ObstaclesTest, CountsHitsShedsPartsAndDiesOnce) {
    Lay(R"({"kind": "wall", "z": 30, "of": "bricks", "health": 4})");
    const Ref<Obstacle> wall = The<Obstacle>();
    // This and the label are plain references, so they are read only before the wait that sees the
    // wall destroyed.
    const auto& bricks = The<BrickDestruction>();
    const auto& label = *wall->Object().Get<CollideableVisualController>().valueText;
    int deaths = 0;
    wall->onDestroy.Add([&] { ++deaths; });
    ASSERT_EQ(bricks.PartsLeft(), 10);
    EXPECT_EQ(label.Text(), "4");

    // The parts go in steps although 1000 is passed each time, so that number is not taken off the
    // health of 4. The fifth hit strikes a wall that is already down and must not count as a
    // second death.
    for (const int left : {7, 4, 2, 0, 0}) {
        wall->OnHit(1000);
        EXPECT_EQ(bricks.PartsLeft(), left);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(label.Object().IsActiveInHierarchy());

    game->Wait(2.1f);
    EXPECT_FALSE(wall);
    // The ten bricks outlive their wall under the GarbageCan, which has to be empty three seconds
    // later.
    EXPECT_EQ(GarbageCan::Instance().Object().ChildCount(), 10);
    game->Wait(3.0f);
    EXPECT_EQ(GarbageCan::Instance().Object().ChildCount(), 0);
}

TEST_F(ObstaclesTest, EveryWallPushesBackTwiceAndThenOpens) {
    for (const auto* material : {"bricks", "planks", "branches", "vines", "ice", "chains", "mirror"}) {
        SCOPED_TRACE(material);
        Lay(fmt::format(R"({{"kind": "wall", "z": 12, "of": "{}", "health": 999}})", material));
        Steer(0.0f);
        // The count has to start from zero after each Lay, or this wait for exactly one bump would
        // fail from the second material on.
        game->Until([this] { return bumps == 1; }, "the first bump");
        game->Wait(0.5f);
        EXPECT_LT(Here().z, 8.0f);
        RunTo(25.0f);
        EXPECT_EQ(bumps, 2);
        // A health of 999 keeps the wall from being shot down, so it is the second bump that
        // clears it away.
        EXPECT_EQ(The<Obstacle>().Object().FindInChildren<MeshRenderer>(), nullptr);
    }
}

TEST_F(ObstaclesTest, AWallMovesOnceWhenHitOrApproached) {
    Lay(R"({"kind": "wall", "x": 3, "z": 100, "of": "ice", "health": 99, "move": "retreat", "when": "hit", "seconds": 1},
           {"kind": "wall", "x": 3, "z": 50, "of": "ice", "health": 99, "move": "approach", "when": "near", "seconds": 1})");
    const auto walls = FindComponents<Obstacle>();
    // Three hits, each with time for a full move, must still shift the wall by one step, from 100
    // to 110.
    for (int i = 0; i < 3; ++i) {
        walls[0]->OnHit(1);
        game->Wait(1.0f);
    }
    EXPECT_FLOAT_EQ(walls[0]->Object().Position().z, 110.0f);
    EXPECT_FLOAT_EQ(walls[1]->Object().Position().z, 50.0f);
    // Keeps the runner out of the way of the wall at x 3, which should come from 50 to 40 because
    // he is near and not because he touches it.
    Steer(-3.0f);
    RunTo(38.0f);
    EXPECT_FLOAT_EQ(walls[1]->Object().Position().z, 40.0f);
}

TEST_F(ObstaclesTest, APillarSinksAndOnlyThenFreesItsPrize) {
    Lay(R"({"kind": "pillar", "z": 40, "health": 4, "holds": {"kind": "locket", "health": 2}})");
    const auto obstacles = FindComponents<Obstacle>();
    Hit(*obstacles[0], 2);
    game->Wait(0.3f);
    // Two of four hits have lowered the pillar by 1, and the prize on it cannot be touched yet.
    // The shots of the run below have to do the rest, or the runner would bump into it.
    EXPECT_FLOAT_EQ(obstacles[0]->Object().Position().y, -1.0f);
    EXPECT_FALSE(obstacles[1]->Object().Get<Collider>().IsEnabled());

    Steer(0.0f);
    RunTo(45.0f);
    EXPECT_EQ(bumps, 0);
    EXPECT_EQ(Shooter().currentWand->wandIndex, 1);
}

TEST_F(ObstaclesTest, AKegBlastsInTwoWavesAroundWhereItStands) {
    Lay(R"({"kind": "keg", "x": 3, "z": 100, "health": 1, "radius": 8, "hits": 15},
           {"kind": "wall", "x": -3, "z": 103, "of": "ice", "health": 30},
           {"kind": "wall", "x": -3, "z": 5, "of": "ice", "health": 30},
           {"kind": "wall", "x": 3, "z": 140, "of": "ice", "health": 30})");
    const auto obstacles = FindComponents<Obstacle>();
    obstacles[0]->OnHit(1);
    // The wall at (-3, 103) is about 6.7 away from the keg, inside the radius of 8. It loses 10 at
    // once and 15 more in the second wave: 30, 20, 5.
    EXPECT_EQ(obstacles[1]->Health(), 20);
    game->Wait(1.5f);
    EXPECT_EQ(obstacles[1]->Health(), 5);
    // This wall stands near the start, so a blast centred on the runner instead of the keg would
    // show here.
    EXPECT_EQ(obstacles[2]->Health(), 30);
    EXPECT_EQ(obstacles[3]->Health(), 29) << "the great rocket";
}

TEST_F(ObstaclesTest, AKegsRocketFliesOnThroughAPortal) {
    Lay(R"({"kind": "keg", "z": 40, "health": 1}, {"kind": "portal", "z": 60, "exit": [3, 100]},
           {"kind": "wall", "x": 3, "z": 110, "of": "ice", "health": 30})");
    const auto obstacles = FindComponents<Obstacle>();
    obstacles[0]->OnHit(1);
    game->Wait(1.5f);
    // The keg stands at x 0 and the wall at x 3, in line with the exit of the portal. The one lost
    // point shows that the rocket came out there and kept going.
    EXPECT_EQ(obstacles[1]->Health(), 29);
}

TEST_F(ObstaclesTest, ABatteryFiresAFreshVolleyEachTime) {
    Lay(R"({"kind": "battery", "z": 50, "health": 2, "tires": true},
           {"kind": "wall", "z": 64, "of": "ice", "health": 30, "width": 10})");
    const auto obstacles = FindComponents<Obstacle>();
    // Each volley costs the wall 3. The battery comes back with twice the health, 2, then 4, then
    // 8, which is why the second round needs four hits.
    for (const auto& [hits, health] : {std::pair{2, 27}, {4, 24}}) {
        Hit(*obstacles[0], hits);
        game->Wait(1.0f);
        EXPECT_EQ(obstacles[1]->Health(), health);
        EXPECT_EQ(obstacles[0]->Health(), 2 * hits);
    }
}

TEST_F(ObstaclesTest, APiggyDropsToEachSideInTurnAndItsCoinsPay) {
    Lay(R"({"kind": "piggy", "x": 3, "z": 30, "health": 3, "money": 1})");
    Hit(The<Obstacle>(), 3);
    game->Wait(1.0f);
    std::vector<float> places;
    for (const auto* coin : FindComponents<CollectableMoney>()) places.push_back(coin->Object().Position().x);
    // One coin falls for each of the three hits, to the right, the left and the right again. At 1
    // apiece they make the 3 that the run along x 3 collects.
    EXPECT_THAT(places, ElementsAre(FloatNear(3.5f, 1e-3f), FloatNear(1.8f, 1e-3f), FloatNear(3.5f, 1e-3f)));
    Steer(3.0f);
    RunTo(35.0f);
    EXPECT_EQ(Money(), 3.0f);
}

TEST_F(ObstaclesTest, ABookKeepsPaceAndLeavesOrPays) {
    Lay(R"({"kind": "book", "z": 30, "health": 999, "money": 10})");
    const Ref<BookObstacle> book = The<BookObstacle>();
    Steer(0.0f);
    RunTo(50.0f);
    // The book started at 30, so at 50 it would lie behind the runner if it did not fly ahead of
    // him.
    EXPECT_NEAR(book->Object().Position().z - Here().z, 12.0f, 0.5f);
    RunTo(80.0f);
    EXPECT_FALSE(book);
    EXPECT_EQ(Money(), 0.0f);

    Lay(R"({"kind": "book", "z": 30, "health": 12, "money": 10})");
    Steer(0.0f);
    RunTo(80.0f);
    // A lower bound, as this test does not pin down how much of the 10 is paid.
    EXPECT_GE(Money(), 5.0f);
}

TEST_F(ObstaclesTest, AFairyFleesOnceHitAndCanBeCaughtForHerBottle) {
    Lay(R"({"kind": "fairy", "z": 40, "health": 10}, {"kind": "cauldron", "z": 130})");
    const Ref<FairyObstacle> fairy = The<FairyObstacle>();
    Steer(0.0f);
    RunTo(10.0f);
    // She has not moved from her place at this point, so being on the track with the runner is not
    // enough to make her flee.
    EXPECT_EQ(fairy->Object().Position().z, 40.0f);
    RunTo(120.0f);
    EXPECT_FALSE(fairy);
    // The cauldron at 130 still lies ahead when its fill is read.
    EXPECT_EQ(The<Cauldron>().FillAmount(), 4);
}

TEST_F(ObstaclesTest, ASpiderDropsWhenNearedAndAWizardsHexesSwallowShots) {
    Lay(R"({"kind": "spider", "x": -3, "z": 50, "health": 999},
           {"kind": "wizard", "z": 100, "health": 999, "money": 2})");
    const auto& spider = The<Spider>();
    EXPECT_GT(spider.spider->Position().y, 4.0f);
    EXPECT_FALSE(spider.healthLabel->IsActiveSelf());
    Steer(0.0f);
    RunTo(30.0f);
    EXPECT_EQ(spider.spider->Position().y, 0.0f);
    EXPECT_TRUE(spider.healthLabel->IsActiveSelf());

    RunTo(88.0f);
    // The collider has to be seen enabled first, or a hex that is not flying yet would pass for
    // one that was stopped.
    game->Until([] { return FindWithName("Hex") && FindWithName("Hex")->Get<Collider>().IsEnabled(); },
                "a hex");
    const Ref<SceneObject> hex = FindWithName("Hex");
    game->Until([&] { return !hex->Get<Collider>().IsEnabled(); }, "the hex stopping");
    // The hex ended well ahead of the character, so it was a shot and not the character that
    // stopped it.
    EXPECT_GT(hex->Position().z, Here().z + 1.5f);
}

TEST_F(ObstaclesTest, ASnareHoldsTheCharacterForItsTime) {
    Lay(R"({"kind": "snare", "x": 1, "z": 20, "seconds": 2})");
    Steer(0.0f);
    RunTo(19.0f);
    game->Wait(1.5f);
    // The runner was steering along x 0, so the snare has pulled him over to its own x of 1.
    EXPECT_EQ(Here(), Vector3(1.0f, 1.91f, 20.0f));
    game->Wait(1.0f);
    EXPECT_GT(Here().z, 22.0f);
    EXPECT_EQ(FindComponent<VineTrap>(), nullptr);
}

TEST_F(ObstaclesTest, ASnareLetsGoOfWhoIsThrownOutOfItAndBackIn) {
    Lay(R"({"kind": "snare", "z": 20, "seconds": 2})");
    Steer(0.0f);
    RunTo(19.0f);
    // Throws the runner out to 15 and puts him back at 20 while the two seconds are still running.
    // The hold must end all the same.
    for (const float z : {15.0f, 20.0f}) {
        game->Wait(0.5f);
        Runner().Object().SetPosition({0.0f, Here().y, z});
    }
    game->Wait(4.0f);
    EXPECT_GT(Here().z, 22.0f);
}

TEST_F(ObstaclesTest, APortcullisDropsOnlyForWhoStepsOnItsPlate) {
    // The runner keeps to x 0, so a plate at x 3 is missed and the gate stays open. With the plate
    // at x 0 it drops and bumps him twice, like a wall.
    for (const auto& [plateX, expectedBumps] : {std::pair{3, 0}, {0, 2}}) {
        Lay(fmt::format(R"({{"kind": "portcullis", "z": 30, "health": 999, "plate": [{}, 15]}})", plateX));
        Steer(0.0f);
        RunTo(35.0f);
        EXPECT_EQ(bumps, expectedBumps);
    }
}

TEST_F(ObstaclesTest, ACarouselKeepsItsRidersOppositeAndMoving) {
    Lay(R"({"kind": "carousel", "z": 50, "speed": 90, "riders": [{"kind": "locket", "health": 1}, {"kind": "locket", "health": 1}]})");
    const auto riders = FindComponents<Obstacle>();
    const Vector3 start = riders[1]->Object().Position();
    game->Wait(2.0f);
    // At a speed of 90, two seconds make half a turn of 180 degrees. The first rider is then where
    // the second began, and the second is a full diameter of 5.8 away.
    EXPECT_NEAR(glm::distance(riders[0]->Object().Position(), start), 0.0f, 0.1f);
    EXPECT_NEAR(glm::distance(riders[1]->Object().Position(), start), 5.8f, 0.1f);
}

TEST_F(ObstaclesTest, AChestOnTheTrackFailsTheRun) {
    // The high health keeps the shots from clearing the chest before the runner reaches it.
    Lay(R"({"kind": "chest", "z": 20, "health": 9999})");
    Steer(0.0f);
    Playtest::UntilState(*game, "LevelFailState", 10.0f);
}

} // namespace
} // namespace Testing

/*
 * Steers the runner with simulated touches and scripted input, and checks its path, speed and
 * pauses. Input goes in through the game driver, frames then pass, and the result is read from the
 * run controller, the player's position or the time scale. A level has to be open before input is
 * sent, and a value to compare with is read before the step that may change it.
 */
#include <optional>

#include "game/Core/Levels.h"
#include "game/Events/RunEvents.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Portal/EntrancePortal.h"
#include "game/Portal/Portal.h"
#include "platform/Audio/Sound.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"
#include "tests/game/RunTest.h"

namespace Testing {
namespace {

class SteeringTest : public RunTest {
protected:
    static PlayerRunController& Runner() { return The<PlayerRunController>(); }

    // Frames must pass before the controller's target reflects the move.
    float TargetAfterMoving(float screenX) {
        game->Move({screenX, 0.42f});
        game->Frames();
        return Runner().TargetPosX();
    }
};

TEST_F(SteeringTest, TheFingerThatStartsTheRunSteersAndTurnsBackAtTheEdgeAtOnce) {
    OpenLevel();
    Heard<TappedToPlayEvent> taps;
    game->Wait(1.0f);
    EXPECT_EQ(PlayerPosition().z, 0.0f);

    // The view is 2.7 inches wide, and an inch is 5.5 units.
    game->Press({0.4f, 0.42f});
    game->Frames();
    // The finger moved 0.2 of the width: 0.2 * 2.7 * 5.5 = 2.97 units from the middle.
    EXPECT_NEAR(TargetAfterMoving(0.6f), 2.97f, 0.01f);
    EXPECT_EQ(TargetAfterMoving(1.0f), 4.5f);
    // The way back counts from the edge, not from the 8.91 units the finger has covered, so 0.1 of
    // the width gives 4.5 - 1.485 = 3.015 at once.
    EXPECT_NEAR(TargetAfterMoving(0.9f), 4.5f - 1.485f, 0.01f);
    EXPECT_EQ(TargetAfterMoving(0.0f), -4.5f);
    game->Release({0.0f, 0.42f});
    Play("wait 1\n tap 0.5 0.42");

    EXPECT_NEAR(PlayerPosition().x, -4.5f, 0.01f);
    EXPECT_GT(PlayerPosition().z, 8.0f);
    EXPECT_EQ(taps.events.size(), 1U);
}

TEST_F(SteeringTest, APushBackStopsTheRunAndThenRestoresTheSpeedOfTheStart) {
    OpenLevel();
    StartRun();
    const float speed = Runner().MoveForwardSpeed();
    Runner().MultiplyForwardSpeed(2.0f);
    const float z = PlayerPosition().z;
    // Stays empty if the callback is not called, which fails the match below just as a wrong
    // distance would.
    std::optional<float> zAtEnd;

    Runner().PushBack([&] { zAtEnd = PlayerPosition().z; }, false);
    Play("steer 3\n wait 0.6");

    EXPECT_THAT(zAtEnd, testing::Optional(testing::FloatNear(z - 4.0f, 0.01f)));
    EXPECT_NEAR(PlayerPosition().x, 3.0f, 0.05f);
    EXPECT_EQ(Runner().MoveForwardSpeed(), speed);
}

TEST_F(SteeringTest, APortalSendsOnProjectilesAndTheCharacterAndNarrowsTheRoad) {
    OpenLevel();
    Chest& behindExit = PlaceChest({3.0f, 0.0f, 76.0f}, 1000);
    const SceneObject& pair = Place({0.0f, 0.0f, 12.0f}, [](SceneObject& object) {
        auto& portal = object.Add<Portal>();
        // The exit stands at z 12 + 48 = 60, with the chest 16 units behind it.
        portal.exitPortalTransform = object.AddChild("Exit", {3.0f, 0.0f, 48.0f}).SetActive(false);
        portal.targetLimits = {2.0f, 4.0f};
        object.Add<BoxCollider>(Vector3{3.0f, 8.0f, 0.5f}).SetTrigger(true);
        object.Add<EntrancePortal>().portal = portal;
    });

    StartRun();
    game->Until([&] { return behindExit.health < 1000; }, "a hit through the portal", 1.0f);
    EXPECT_GE(behindExit.health, 998) << "each of the first two projectiles deals 1";
    EXPECT_TRUE(pair.Child("Exit").IsActiveSelf());

    game->Until([] { return PlayerPosition().z >= 60.0f; }, "the teleport", 2.0f);
    EXPECT_NEAR(Runner().TargetPosX(), 3.0f, 0.11f);
    // The portal's limits now hold, so the target stops at 2 on its way to -4.
    Play("steer -4");
    EXPECT_NEAR(Runner().TargetPosX(), 2.0f, 0.05f);
}

TEST_F(SteeringTest, LosingTheFocusPausesOnlyTheRunAndRegainingItAlwaysResumes) {
    OpenLevel();
    // No run is under way yet, so time goes on at full scale.
    Play("focus off\n wait 0.2\n expect no-text Paused");
    EXPECT_EQ(Time::Scale(), 1.0f);

    Play("focus on\n steer 0\n focus off");
    const float z = PlayerPosition().z;
    Play("wait 1\n expect text Paused");
    EXPECT_EQ(PlayerPosition().z, z);
    Play("focus on\n wait 1\n expect no-text Paused");
    EXPECT_GT(PlayerPosition().z, z + 5.0f);

    // The play screen closes while the game is paused.
    Play("focus off");
    CompleteLevel(false);
    // The scale has to return to 1 although the screen that was open at the pause is gone.
    Play("focus on");
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SteeringTest, LosingTheFocusOnTheSuccessScreenPausesItToo) {
    OpenLevel();
    Win();
    Play("focus off\n wait 0.2\n expect text Paused");
    EXPECT_EQ(Time::Scale(), 0.0f);
    Play("focus on\n wait 0.2\n expect no-text Paused");
    EXPECT_EQ(Time::Scale(), 1.0f);
}

} // namespace

} // namespace Testing

/*
 * Checks that level files are read strictly, that signs and gates look right as the character
 * nears them, and that the shipped levels can be won. The first tests lay a short track from JSON
 * text and run to chosen distances on it. The last boots the whole game and goes through the level
 * table, once for each way of steering.
 */
#include "content/Track/Track.h"
#include "game/Core/Levels.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Collideables/Door.h"
#include "platform/Data/Assets.h"
#include "tests/playtest/AutoplayScreens.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/TrackTest.h"

namespace Testing {
namespace {

class LevelsTest : public TrackTest {};

TEST_F(LevelsTest, AWrongFileIsRefusedWithThePlaceInIt) {
    Lay("");
    // Each wrong piece is paired with a part of the message it must cause. It follows a valid
    // bottle, hence the index 1 in the expected places, and the track is 100 long, so z = 500 and
    // an exit at 120 lie beyond its end.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"kind": "gaet", "z": 5})", R"(pieces[1].kind: unknown piece "gaet")"},
        {R"({"kind": "bottle"})", "pieces[1]"},
        {R"({"kind": "bottle", "z": 5, "helth": 1})", "helth"},
        {R"({"kind": "bottle", "z": 500})", "pieces[1].z"},
        {R"({"kind": "wall", "z": 5, "of": "ice"})", "health"},
        {R"({"kind": "wall", "z": 5, "of": "ice", "health": 0})", "pieces[1].health"},
        {R"({"kind": "gates", "z": 5, "left": {"stat": "luck", "value": 1}, "right": {}})",
         "pieces[1].left.stat"},
        {R"({"kind": "pillar", "z": 5, "health": 1, "holds": {"kind": "cauldron"}})", "pieces[1].holds.kind"},
        {R"({"kind": "portal", "z": 50, "exit": [0, 20]})", "pieces[1].exit"},
        {R"({"kind": "portal", "z": 50, "exit": [0, 120]})", "pieces[1].exit"},
        {R"({"kind": "portal", "z": 50, "exit": [0, 70], "limits": [20, 30]})", "pieces[1].limits"},
        {R"({"kind": "wandGate", "z": 5, "wand": 99})", "pieces[1].wand"},
        {R"({"kind": "egg", "z": 5, "health": 1, "pet": "Yeti"})", "unknown pet"},
        {R"({"kind": "egg", "z": 5, "health": 1, "pet": "Dragon"})", "only from a boss"},
        {R"({"kind": "bottle" "z": 5})", "line 1"},
    };
    for (const auto& [piece, complaint] : cases) {
        // Parsing belongs inside the function too, because the last case, which lacks a comma,
        // already fails there.
        const auto build = [&] {
            const auto text = R"({"length": 100, "pieces": [{"kind": "bottle", "z": 5}, )" + piece + "]}";
            SceneObject& track = Runner().Object().AddChild("Track").SetActive(false);
            Content::BuildTrack(track, DataNode::Parse(text, "data/levels/Wrong.json"),
                                WandManager::Instance(), PetManager::Instance());
        };
        EXPECT_THAT(build,
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith("data/levels/Wrong.json"), testing::HasSubstr(complaint))));
    }
}

TEST_F(LevelsTest, ASignShowsOnTheWayToItButNotOnTheStartScreen) {
    // At z = 10 the first sign is 6 ahead and the second 50, too far to show. At z = 50 the first
    // is behind and the second 10 ahead.
    Lay(R"({"kind": "sign", "z": 16, "text": "First"}, {"kind": "sign", "z": 60, "text": "Second"})");
    Play("wait 1\n expect no-text First");
    Steer(3.0f);
    RunTo(10.0f);
    Play("expect text First\n expect no-text Second");
    RunTo(50.0f);
    Play("expect no-text First\n expect text Second");
}

TEST_F(LevelsTest, AGateDissolvesNearTheCameraButItsCoverStaysToBeBumped) {
    Lay(R"({"kind": "gate", "z": 30, "stat": "range", "value": 5, "cover": "planks", "health": 999})");
    const SceneObject& gate = The<Door>().Object();
    // Reads the fading from the alpha of the piece's value text.
    const auto opacityOf = [](const SceneObject& piece) {
        return piece.Get<CollideableVisualController>().valueText->color.a;
    };
    Steer(0.0f);
    RunTo(20.0f);
    EXPECT_EQ(opacityOf(gate), 1.0f);
    // The gate stands at 30, so it is still solid from 10 away and has faded at 2.5, while its
    // cover has not.
    RunTo(27.5f);
    EXPECT_LT(opacityOf(gate), 0.7f);
    EXPECT_EQ(opacityOf(gate.Child("Cover")), 1.0f);
}

/// The parameter is the x at which the character is held; without one it is never steered.
class EveryLevel : public GameTest, public testing::WithParamInterface<std::optional<float>> {};

TEST_P(EveryLevel, IsWonWithoutSteering) {
    Boot();
    Playtest::UntilState(*game, "LevelStartState");
    // Counted from the table, so a level added there is played without a change here.
    const auto levelCount = static_cast<int>(Assets::Json("tables/Levels")["Levels"].Items().size());
    for (int level = 0; level < levelCount; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        ActiveLoader().LoadLevelWithIndex(level, {}, true);
        game->Wait(1.0f);
        Playtest::ClearStartScreen(*game);
        game->Tap("Road");

        // Leaves the loop on any change of state, so the check after it tells a win from a loss. A
        // run that gets stuck fails after 120 seconds of play and names the place.
        for (int second = 0; Playtest::IsInState("LevelPlayState"); ++second) {
            ASSERT_LT(second, 120) << "stuck at z = " << FindWithTag("Player")->Position().z;
            // The first test is whether there is a value at all, so a held x of 0 would also be
            // steered. Steering waits while the road cannot be tapped.
            if (GetParam() && game->CanTap("Road")) Playtest::TrySteer(*game, *GetParam());
            game->Wait(1.0f);
        }
        EXPECT_TRUE(Playtest::IsInState("LevelSuccessState"));
    }
}

// One run without steering and one held at 4.5 to either side.
INSTANTIATE_TEST_SUITE_P(Held, EveryLevel, testing::Values(std::nullopt, -4.5f, 4.5f));

} // namespace
} // namespace Testing

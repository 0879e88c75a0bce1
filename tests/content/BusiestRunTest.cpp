#include <fmt/format.h>

#include "game/Gameplay/Player/PlayerShooter.h"
#include "tests/playtest/AutoplayScreens.h"
#include "tests/playtest/AutoplaySteering.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/GameTest.h"

namespace Testing {
namespace {

using namespace Korvale::Game;

class BusiestRunTest : public GameTest {};

// It also prints what the frames cost without drawing, which is measured here and not judged.
TEST_F(BusiestRunTest, StaysWithinTheBudgetOfDrawCallsAndTriangles) {
    constexpr int kMostDrawCalls = 150;
    constexpr int kMostTriangles = 40'000;
    constexpr int kTurnsBetweenLooks = 12;

    // One boss beaten brings the land with the most triangles.
    SetSave(
        R"({"PassedBossAmount": 1, "Damage": 999, "Fire Rate": 999, "Range": 999, "CHOOSEN_WAND_INDEX": 999,
                "PET_OPENEDDragon": 1, "PET_LVDragon": 999, "CHOSEN_PET_UNIQUE_ID": "Dragon",
                "Korvale.Varnel.Common__LastSuccessfulLevelIndex": 18,
                "Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex": 18})");
    Boot();
    Play("until LevelStartState\n wait 1");
    Playtest::ClearStartScreen(*game);
    Play("steer 0");

    auto& shooter = The<PlayerShooter>();
    shooter.GiveTemporaryDualWand();
    shooter.AddFireRate(shooter.playerData->maxFireRate);
    game->GetMeter().TakeReport();
    for (int turn = 0; shooter.IsEnabled(); ++turn) {
        // Pick-ups and cauldrons on the way would set them lower.
        shooter.SetTripleShoot();
        shooter.SetQuickShootAmount(4);
        Playtest::SteerForWhatPays(*game);
        if (turn % kTurnsBetweenLooks == 0) game->Shot(folder.Path() / "look.png");
        ASSERT_LT(turn, 10'000) << "the run never ended";
    }

    EXPECT_LE(game->GetMeter().MostDrawn().drawCalls, kMostDrawCalls);
    EXPECT_LE(game->GetMeter().MostDrawn().triangles, kMostTriangles);
    fmt::print("{}\n", game->GetMeter().TakeReport());
}

} // namespace
} // namespace Testing

/*
 * Plays levels up to and past the finish line, covering the chest rows, the money and distance
 * they bring, the boss fight, and the scenery and camera around them. Saved and remote values are
 * set before a level is opened or reloaded, because the rows are laid out from them at that point.
 * What the chests hold is noted before a run, and the death events are matched to it by row index.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "content/Level/Tables.h"
#include "content/Level/Treasure.h"
#include "game/Core/Levels.h"
#include "game/Events/BossEvents.h"
#include "game/Events/RunEvents.h"
#include "game/Gameplay/Boss/BossFightController.h"
#include "game/Gameplay/Boss/BossManager.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Finish/FinishManager.h"
#include "game/Gameplay/Player/HandShooter.h"
#include "game/Gameplay/Player/Player.h"
#include "game/UI/MoneyUI.h"
#include "platform/Audio/Sound.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "platform/Text/Format.h"
#include "tests/game/RunTest.h"
#include "tests/playtest/Autoplay.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class EndingTest : public RunTest {
protected:
    /// The chests of the middle lane, from the finish line on.
    static std::vector<Chest*> Rows() {
        std::vector<Chest*> chests = FindComponents<Chest>();
        // The exact comparison works because the middle lane stands at precisely 0; one chest is
        // left for each row, so an index here is a row number.
        std::erase_if(chests, [](const Chest* chest) { return chest->Object().Position().x != 0.0f; });
        return chests;
    }

    // Returns the index of the one active variant. A failed count does not stop the test, and with
    // none active the result is the size of the list.
    static std::ptrdiff_t ShownOf(const std::vector<Ref<SceneObject>>& variants) {
        EXPECT_EQ(std::ranges::count_if(variants, [](const auto& object) { return object->IsActiveSelf(); }),
                  1);
        return std::ranges::find_if(variants, [](const auto& object) { return object->IsActiveSelf(); }) -
               variants.begin();
    }

    static int LiveView() { return The<CameraChange>().currentCameraIndex; }

    void Reload() {
        ActiveLoader().ReloadCurrentLevel();
        Play("until LevelStartState");
    }
};

TEST_F(EndingTest, AChestBeforeTheFinishLosesTheLevelsMoneyAndTheLevelRestarts) {
    SetSave(R"({"PlayerMoney": 100.0})");
    OpenLevel(2);
    Instantiate(Content::CoinTemplate(7), {0.0f, 1.0f, 10.0f});
    // Lies 4 to the side of the steered path and must stay uncollected: 100 + 7 gives the 107
    // shown on failing, and the retry goes back to 100.
    Instantiate(Content::CoinTemplate(50), {4.0f, 1.0f, 10.0f});
    PlaceChest({0.0f, 0.0f, 30.0f}, 100000);

    Play(
        "steer 0\n until LevelFailState 10\n expect text 107\n wait 0.5\n tap Retry\n until LevelStartState");
    Play("wait 0.1\n expect text Level 2\n expect no-text 107\n expect pref PlayerMoney 100");
    EXPECT_EQ(PlayerPosition().z, 0.0f);
}

TEST_F(EndingTest, AChestThatBreaksDuringThePushBackStillEndsTheLevel) {
    OpenLevel();
    Chest& chest = PlaceChest({0.0f, 0.0f, 10.0f}, 100000);
    StartRun();
    game->Until([&] { return chest.chestCollided; }, "the touch", 5.0f);
    // The chest disappears between the touch and the end of the push back, so the failure must not
    // depend on it still being there.
    DestroyImmediate(chest.Object());
    Play("until LevelFailState 1");
}

TEST_F(EndingTest, ARunPastTheFinishStoresTheChestsMoneyAndTheBestDistance) {
    OpenLevel();
    std::vector<int> held;
    for (const Chest* chest : Rows()) held.push_back(chest->MoneyHeld());
    Heard<ChestDiedEvent> deaths;
    EXPECT_EQ(LiveView(), CameraChange::startCameraIndex);
    Win();

    ASSERT_FALSE(deaths.events.empty());
    int paid = 0;
    for (const ChestDiedEvent& death : deaths.events) paid += held.at(static_cast<std::size_t>(death.index));
    EXPECT_EQ(StoredMoney(), static_cast<float>(paid));
    EXPECT_EQ(LiveView(), CameraChange::endingCameraIndex);
    const float best = Prefs::GetFloat("BestScore");
    // Rows are about 10 apart, and the run ends at the row after the last one broken: four deaths
    // put the best distance near 50, counted from the finish line.
    EXPECT_NEAR(best, 10.0f * static_cast<float>(deaths.events.size() + 1), 2.5f);

    game->UntilTappable("NoThanks");
    EXPECT_EQ(The<MoneyUI>().moneyText->Text(), ToText(paid));
    Play("tap NoThanks\n until LevelStartState\n wait 0.1\n expect text Level 2");
    EXPECT_EQ(The<FinishManager>().highScoreTable->Position().z, kFinishZ + best);
}

TEST_F(EndingTest, AStrongSaveBeatsTheBossAndTheNextLevelHasMoreRowsAndOtherScenery) {
    SaveStrongShooter();
    OpenLevel(16);
    EXPECT_EQ(Rows().size(), 15U);
    Heard<BossCinematicStartedEvent> cinematics;
    Heard<BossWinEvent> wins;
    StartRun();

    // A second entry into the boss area must not start a second cinematic.
    game->Until([] { return !Shooter().IsEnabled(); }, "the boss area");
    The<Player>().Object().Translate(kForward * -3.0f);
    game->Until([&] { return !wins.events.empty(); }, "the boss's defeat", 10.0f);
    EXPECT_EQ(LiveView(), CameraChange::BossFightCameraIndex);
    EXPECT_EQ(FindComponent<HandShooter>(), nullptr);
    EXPECT_EQ(The<BossFightController>().wandParent->FindAllInChildren<Wand>().at(0)->wandName,
              Shooter().currentWand->wandName);
    EXPECT_FALSE(The<BossManager>().drosk);
    EXPECT_EQ(ShownOf(The<BossManager>().bosses), 0);
    // Beating the boss is not enough to count it as passed; the amount becomes 1 when the level is
    // completed below.
    EXPECT_EQ(The<BossManager>().PassedBossAmount(), 0);

    Playtest::Autoplay(*game, 1);
    Play("expect pref PassedBossAmount 1");
    EXPECT_EQ(cinematics.events.size(), 1U);
    // One passed boss adds two rows, from 15 to 17, and brings up the road and buildings at index
    // 1.
    EXPECT_EQ(Rows().size(), 17U);
    EXPECT_EQ(ShownOf(The<BossManager>().Roads), 1);
    EXPECT_EQ(ShownOf(The<BossManager>().Buildings), 1);
}

TEST_F(EndingTest, TheLastRowHardlyYieldsInTheFirstFifteenLevels) {
    const auto loss = [](Chest& chest, int damage) {
        const int before = chest.health;
        chest.OnHit(damage);
        return before - chest.health;
    };
    OpenLevel(15);
    Chest& last = *Rows().back();
    // Braces evaluate their elements from left to right, so the hits land in the order written.
    // The last row loses 1 for a hit of 3 and no more than 2 for 8 or 100, while the row before it
    // takes the full 100. From level 16 on, the last row does too.
    EXPECT_THAT((std::array{loss(last, 3), loss(last, 8), loss(last, 100), loss(*Rows()[13], 100)}),
                ElementsAre(1, 2, 2, 100));

    ActiveLoader().LoadNextLevel();
    Play("until LevelStartState");
    EXPECT_EQ(loss(*Rows().back(), 100), 100);
}

TEST_F(EndingTest, RemoteRangesSetHealthStepsAndMoneyUnlessTheyAreNotTwoWholeNumbers) {
    // Enough rows to outrun the written healths.
    SetSave(R"({"PassedBossAmount": 20})");
    OpenLevel();
    const Vector2 usual = Content::Tables::Chests().hpIncreaseRandomness;
    // The upper end is not drawn, so 700 701 can give only 700, and an upper end below the lower
    // one also gives the lower. A double space, a zero, a word or a fraction rejects the text, and
    // the usual range from the table stays in force.
    for (const auto& [range, isUsed] : {std::pair{"700 701", true},
                                        {"700 3", true},
                                        {"700  701", false},
                                        {"0 701", false},
                                        {"700 lots", false},
                                        {"700.5 701", false}}) {
        SetParameter("chestHealthAdditionEveryRow", range);
        SetParameter("chestMoneyDropRange", range);
        Reload();
        const std::vector<Chest*> rows = Rows();
        const int step = rows.back()->health - rows[rows.size() - 2]->health;
        EXPECT_TRUE(isUsed ? step == 700 : step >= ToInt(usual.x) && step <= ToInt(usual.y))
            << range << " gave " << step;
        EXPECT_EQ(rows[0]->MoneyHeld() == 700, isUsed) << range;
    }
}

TEST_F(EndingTest, HealthTextsShowAFewRowsAheadOfTheLastDeath) {
    OpenLevel();
    SetParameter("chestTextTurnOnAmount", 2);
    Reload();
    const std::vector<Chest*> rows = Rows();
    const auto showsText = [&rows](std::size_t row) { return rows[row]->textAnim->Object().IsActiveSelf(); };
    EXPECT_TRUE(showsText(1));
    EXPECT_FALSE(showsText(2));
    // The texts reach up to the last dead row plus the amount of 2: at first rows below 2 show
    // theirs, and after the death of row 3 those below 3 + 2 = 5.
    rows[3]->OnHit(100000);
    EXPECT_TRUE(showsText(4));
    EXPECT_FALSE(showsText(5));
}

TEST_F(EndingTest, AbsurdStoredAndRemoteValuesLeaveALevelThatCanBeWon) {
    // Two rows for each of this many bosses would overflow an int, so the row count has to be
    // capped, and 3e38 is close to the largest float. Even so, the level must be playable to its
    // end.
    SetSave(R"({"PassedBossAmount": 2147483647, "BestScore": -1e30, "PlayerMoney": 3e38})");
    SetRemote(
        R"({"chestHealthAdditionEveryRow": "2147483646 2147483647", "chestMoneyDropRange": "2147483646 2147483647",
                  "chestTextTurnOnAmount": 2147483647, "cameraPreset": -2147483648, "playerStats": "1e30 1e30 1e30"})");
    OpenLevel();
    Reload();
    EXPECT_EQ(std::ssize(Rows()), FinishManager::kMostLines);
    Playtest::Autoplay(*game, 1);

    // A negative amount counts as no boss passed, which gives the basic 15 rows and the first
    // road.
    Prefs::SetInt("PassedBossAmount", -7);
    Reload();
    EXPECT_EQ(Rows().size(), 15U);
    EXPECT_EQ(ShownOf(The<BossManager>().Roads), 0);
}

TEST_F(EndingTest, ARemotePresetMovesTheRunnersViewAndTheSecondWandShiftsThat) {
    OpenLevel();
    const auto& presets = Content::Tables::CameraPresets().presets;
    // Presets are numbered from 1, so 2 picks index 1, while 0 and 4 fall back to the first. The 2
    // has to stay last, because the dual wand check below builds on the preset it leaves in use.
    for (const auto& [number, preset] : {std::pair{0, 0U}, {4, 0U}, {2, 1U}}) {
        SetParameter("cameraPreset", number);
        Reload();
        EXPECT_EQ(Shooter().followCamera->followOffset, presets[preset].followOffset) << number;
    }
    Shooter().GiveTemporaryDualWand();
    EXPECT_EQ(Shooter().followCamera->followOffset,
              presets[1].followOffset - kRight * Shooter().cameraOffsetX);
}

} // namespace

} // namespace Testing

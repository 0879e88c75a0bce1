/*
 * Checks the payout screen after a won level: the arrow that picks a factor, the advert that pays
 * it out and the ways on without one. WinWith stores the starting money and opens a level, then
 * leaves the win itself to WinAgainWith, which a test can call again for the level it has reached
 * since. The tests press the buttons and then compare level and stored money through
 * ExpectNextLevel.
 */
#include <map>
#include <string>

#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "game/Core/Levels.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/UI/MultiplierUI.h"
#include "platform/Audio/Sound.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Text/Format.h"
#include "platform/UI/Label.h"
#include "platform/UI/RectTransform.h"
#include "tests/game/RunTest.h"
#include "tests/playtest/AutoplayScreens.h"

namespace Testing {
namespace {

class MultiplierTest : public RunTest {
protected:
    /// Wins on the spot, with that much money gathered on top of 1000.
    void WinWith(float money, int level = 2) {
        SetSave(R"({"PlayerMoney": 1000.0})");
        OpenLevel(level);
        WinAgainWith(money);
    }

    // The save and the level stay as they are, so money from an earlier win remains part of the
    // later sum.
    void WinAgainWith(float money) {
        game->Wait(3.0f);
        Playtest::ClearStartScreen(*game);
        StartRun();
        MoneyManager::Instance().UpdateMoneyCollectedOnLevel(money);
        CompleteLevel(true);
    }

    void ExpectNextLevel(int number, float money) {
        Play("until LevelStartState 10");
        EXPECT_EQ(LevelNumber(), number);
        EXPECT_EQ(StoredMoney(), money);
    }
};

TEST_F(MultiplierTest, TheAmountIsThatOfTheZoneAboveTheArrow) {
    WinWith(12.5f);
    const auto& panel = The<MultiplierUI>();
    EXPECT_EQ(panel.collectedMoneyText->Text(), "12");
    Play("wait 0.5");

    // A later frame overwrites the text of the same factor, so what remains is one entry for each
    // factor that the arrow passed in 120 frames.
    std::map<float, std::string> amounts;
    for (int frame = 0; frame < 120; ++frame) {
        game->Frames();
        amounts[panel.Multiplier()] = panel.moneyText->Text();
        const float x = FindWithName("Swing")->Child("Arrow").Get<RectTransform>().ScreenPosition().x;
        for (const SceneObject* zone : FindWithName("Gauge")->Children()) {
            if (zone->Name() != "Zone") continue;
            const Rect area = zone->Get<RectTransform>().ScreenRect();
            if (x < area.position.x || x > area.Max().x) continue;
            EXPECT_EQ(zone->FindInChildren<Label>()->Text(), "x" + ToText(panel.Multiplier())) << frame;
        }
    }
    // 12.5 reads 12, 37.5 reads 38 and 62.5 reads 62: halves go to the even neighbour, which
    // neither cutting off nor rounding up would give.
    EXPECT_EQ(amounts, (std::map<float, std::string>{{2.0f, "25"}, {3.0f, "38"}, {5.0f, "62"}}));
}

TEST_F(MultiplierTest, AWatchedAdvertPaysOnTopAndNoThanksCannotCutThePayoutShort) {
    WinWith(50.0f);
    game->UntilTappable("NoThanks");
    Play("tap Multiply");
    // Read after the tap, because the arrow has to stand still from then on. A factor of 3 would
    // end at 1000 + 50 + 150 = 1200.
    const float factor = The<MultiplierUI>().Multiplier();
    game->UntilTappable("AdContinue");
    Play("tap AdContinue\n wait 1");
    EXPECT_FALSE(game->CanTap("NoThanks"));
    EXPECT_EQ(The<MultiplierUI>().Multiplier(), factor);
    ExpectNextLevel(3, 1050.0f + 50.0f * factor);
}

TEST_F(MultiplierTest, ACancelledAdvertLeadsOnWithThePlainMoney) {
    WinWith(50.0f);
    Play("wait 0.5");
    EXPECT_FALSE(game->CanTap("NoThanks"));
    Play("tap Multiply\n wait 1\n tap AdClose");
    ExpectNextLevel(3, 1050.0f);
}

TEST_F(MultiplierTest, WithoutAnAdvertItLeadsOnAndSaysWhy) {
    options.services.advertMode = AdvertMode::None;
    WinWith(50.0f);
    Play("wait 0.5\n tap Multiply");
    ExpectNextLevel(3, 1050.0f);
    Play("wait 0.3\n expect text Ad Not Ready");
}

TEST_F(MultiplierTest, DecliningBringsAnInterstitialFromTheLevelThatTheParameterNames) {
    SetRemote(R"({"interstitialStartAtLevel": 4, "interstitialCooldown": 0})");
    WinWith(50.0f, 3);
    Heard<InterstitialRequestedEvent> requests;
    Play("wait 2.5\n tap NoThanks");
    ExpectNextLevel(4, 1050.0f);
    EXPECT_TRUE(requests.events.empty());

    // This win is on level 4, the one the parameter names, so the game must stay there until the
    // interstitial is closed. The money then goes from 1050 to 1060.
    WinAgainWith(10.0f);
    Play("wait 2.5\n tap NoThanks");
    game->UntilTappable("AdContinue");
    EXPECT_EQ(LevelNumber(), 4);
    Play("tap AdContinue");
    ExpectNextLevel(5, 1060.0f);
}

} // namespace

} // namespace Testing

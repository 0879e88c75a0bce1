/*
 * Taps wands in the menu's list and checks which are explained, unlocked by an advert, equipped
 * and then fired in a run. SetUp brings the player to level 5 with the wand tab open, and the
 * effect of a tap shows in messages, saved values or the stats panel.
 */
#include "game/Gameplay/Wand/Bullet.h"
#include "game/UI/WandListUI/WandMenuUI.h"
#include "game/UI/WandListUI/WandStatsUI.h"
#include "tests/game/MetaTest.h"

namespace Testing {
namespace {

class WandListTest : public MetaTest {
protected:
    void SetUp() override {
        Arrive(5);
        OpenTab("WandsTab");
    }

    // A scale of 0 is a closed panel and 1 a fully open one.
    static float StatsScale() { return The<WandStatsUI>().Object().LocalScale().x; }
};

TEST_F(WandListTest, ListsTheLastWandFirstAndExplainsThoseOutOfReach) {
    const auto& menu = The<WandMenuUI>();
    EXPECT_EQ(menu.content->Child(0).Name(), "Wand15");
    EXPECT_TRUE(menu.levelBar->IsWithin(menu.content->Child("Wand3")));
    EXPECT_EQ(The<WandLevelBar>().levelText->Text(), "5");
    EXPECT_TRUE(game->CanTap("Wand3"));

    TapInList("Wand8");
    game->UntilText("Reach Level 19 Open", 5.0f);
    // Gives the first message time to go before the second wand is tapped.
    game->Wait(3.0f);
    TapInList("Wand9");
    game->UntilText("Progress More To Open", 5.0f);
    Play("expect no-text Stormcoil\n expect pref CHOOSEN_WAND_INDEX 0");
}

TEST_F(WandListTest, OnlyAWatchedAdvertUnlocksAWandWhichTheShooterThenFires) {
    TapInList("Wand3");
    CancelAdvert();
    EXPECT_FALSE(The<WandManager>().GetWandAt(3).IsWandBought());
    game->Tap("Wand3");
    WatchAdvert();
    Play("expect pref IsWandBoughtAtIndex_3 1\n expect pref CHOOSEN_WAND_INDEX 3\n expect text Equipped");
    EXPECT_EQ(The<WandStatsUI>().statsText->Text(), "Damage: 3\nDistance: 3\nFirerate: 12");

    OpenTab("HomeTab");
    Play("tap Road");
    game->Until([] { return FindComponent<Bullet>() != nullptr; }, "a shot", 2.0f);
    // The shot must come from the chosen wand's own template, which Origin identifies.
    EXPECT_EQ(The<Bullet>().Object().Origin(), The<WandManager>().GetWandAt(3).bulletTemplate);
}

TEST_F(WandListTest, TheEquippedWandTogglesTheStatsAndAnotherKeepsThemOpen) {
    EXPECT_EQ(StatsScale(), 0.0f);
    // Wand0 is equipped at first, so its taps open and close the panel. Wand1 then opens it, and
    // going back to Wand0 only equips that one, so closing takes one more tap.
    for (const auto& [wand, scale] :
         {std::pair{"Wand0", 1.0f}, {"Wand0", 0.0f}, {"Wand1", 1.0f}, {"Wand0", 1.0f}, {"Wand0", 0.0f}}) {
        TapInList(wand);
        game->Wait(0.5f);
        EXPECT_NEAR(StatsScale(), scale, 1e-4f) << wand;
    }
    EXPECT_EQ(The<WandStatsUI>().wandNameText->Text(), "Twig");
}

} // namespace
} // namespace Testing

/*
 * Drives the tab bar and its side-scrolling pages with taps and swipes, then checks the game state
 * against the page shown. The two are separate: an open tab changes both, a swipe only the page.
 * Pages count from 0, with the shop at 0, home at 2 and wands at 3. Changes to the save, remote
 * values and tables come before Arrive, so that the level starts with them.
 */
#include <string>

#include "game/Events/RunEvents.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/UI/BottomMenu/ClickBtnBottomMenu.h"
#include "game/UI/BottomMenu/ForceTutorialUI.h"
#include "platform/Data/Assets.h"
#include "tests/game/MetaTest.h"
#include "tests/playtest/AutoplayScreens.h"

namespace Testing {
namespace {

using Playtest::IsInState;

class BottomBarTest : public MetaTest {
protected:
    static int Page() { return The<ScrollPages>().pageIndex; }

    /// Across the title of a page; positive to the right, in shares of its width.
    void Swipe(float distance, float seconds) {
        // The swipe is centred on the page: a distance of -0.3 runs from 0.65 to 0.35 and so pulls
        // in the next page.
        const Vector2 from{0.5f - distance * 0.5f, 0.2f};
        game->Drag(from, from + Vector2(distance, 0.0f), seconds);
        game->Wait(0.5f);
    }

    void NextLevel() {
        ActiveLoader().LoadNextLevel();
        Play("until LevelStartState\n wait 0.5");
        Playtest::ClearStartScreen(*game);
    }
};

TEST_F(BottomBarTest, EveryTabOpensItsScreenAndNoPressOnThemStartsTheRun) {
    Arrive(5);
    The<PetManager>().SetPetAcquired(0);
    Reload();
    Heard<TappedToPlayEvent> starts;
    for (const auto& [tab, state] : {std::pair{"ShopTab", "CustomizationState"},
                                     {"PetsTab", "PetScreenState"},
                                     {"WandsTab", "MainState"},
                                     {"EventsTab", "CustomEventState"}}) {
        SCOPED_TRACE(tab);
        OpenTab(tab);
        EXPECT_TRUE(IsInState(state));
        Play("tap 0.5 0.07\n expect no-text Drag to play");
        OpenTab("HomeTab");
        EXPECT_TRUE(IsInState("LevelStartState"));
        EXPECT_EQ(The<CameraChange>().currentCameraIndex, CameraChange::startCameraIndex);
    }
    EXPECT_TRUE(starts.events.empty());

    Play("tap Road\n until LevelPlayState 1\n expect no-text Wands");
    EXPECT_FALSE(game->CanTap("HomeTab"));
}

TEST_F(BottomBarTest, ALockedTabSaysWhyAndLeadsNowhere) {
    std::string wands = Assets::ReadFile("tables/Wands.json");
    const std::string firstLevel = R"("openAtLevel": 1,)";
    // Raises the last entry that opens at level 1 to level 6, so the wands tab is locked at level
    // 5 and opens after NextLevel. If the text were not found, replace would throw.
    data.Write("tables/Wands.json",
               wands.replace(wands.rfind(firstLevel), firstLevel.size(), R"("openAtLevel": 6,)"));
    SetRemote(R"({"isXmas": 0})");
    Arrive(5);
    for (const auto& [tab, why] : {std::pair{"PetsTab", "Find a pet"},
                                   {"WandsTab", "Reach a higher level"},
                                   {"EventsTab", "No event right now"}}) {
        OpenTab(tab);
        EXPECT_TRUE(game->HasText(why)) << tab;
        game->Wait(3.0f);
        EXPECT_TRUE(IsInState("LevelStartState")) << tab;
        EXPECT_EQ(Page(), 2) << tab;
    }
    NextLevel();
    OpenTab("WandsTab");
    EXPECT_TRUE(IsInState("MainState"));
}

TEST_F(BottomBarTest, AFlingOrALongDragTurnsOnePageAndKeepsTheState) {
    Arrive(5);
    OpenTab("WandsTab");
    struct Case {
        float distance;
        float seconds;
        int page;
    };
    // Starts on page 3. A drag of 0.3 in a second is too short and slow to turn it, but 0.2 in
    // 0.08 seconds is a fling at 2.5 widths a second. Page 4 is the last, so the third swipe stays
    // there. Half a width turns the page even when slow, and 0.9 at high speed still moves just
    // one.
    for (const Case& swipe :
         {Case{-0.3f, 1.0f, 3}, {-0.2f, 0.08f, 4}, {-0.8f, 0.2f, 4}, {0.5f, 2.0f, 3}, {0.9f, 0.1f, 2}}) {
        Swipe(swipe.distance, swipe.seconds);
        EXPECT_EQ(Page(), swipe.page) << swipe.distance << " in " << swipe.seconds;
        EXPECT_TRUE(IsInState("MainState"));
    }
    const auto& bar = The<Navigation_Btn>();
    EXPECT_EQ(bar.TitleButtonBg->Text(), "Home");
    EXPECT_NEAR(bar.ButtonBg->ScreenPosition().x, bar.targetBtn[2]->ScreenPosition().x, 1.0f);
    // The page is home but the state is still MainState, so GoHome has to bring back the level
    // start before the road can begin a run.
    Play("tap GoHome\n wait 0.5\n tap Road\n until LevelPlayState 1");
}

TEST_F(BottomBarTest, TheShopIsEnteredFromItsPageShowsWhatIsHeldAndLeadsHomeEveryTime) {
    SetSave(R"({"skipIt": 3.0, "CHOOSEN_WAND_INDEX": 1})");
    Arrive(5);
    for (int visit = 0; visit < 2; ++visit) {
        OpenTab("WandsTab");
        // Each swipe turns one page, so three lead from wands at 3 to the shop at 0.
        for (int page = 0; page < 3; ++page) Swipe(0.6f, 0.2f);
        Play(R"(tap GoShop
                until CustomizationState 1
                tap ShowWand
                expect text Ember
                tap ShowTickets
                expect text You have 3
                expect no-text Ember
                tap LeaveShop
                until LevelStartState 1
                wait 0.5)");
        EXPECT_EQ(Page(), 2);
        EXPECT_TRUE(game->CanTap("Road"));
    }
}

TEST_F(BottomBarTest, TheShopLeadsOnToOtherTabsAndALockedPageSaysWhy) {
    Arrive(5);
    OpenTab("ShopTab");
    Play("tap MoreWand\n until MainState 1\n wait 0.5");
    EXPECT_EQ(Page(), 3);
    // From 3, two swipes reach the locked pets page at 1; the later swipe the other way reaches
    // home at 2.
    for (int page = 0; page < 2; ++page) Swipe(0.6f, 0.2f);
    Play("expect text Find a pet");
    EXPECT_FALSE(game->CanTap("GoPets"));
    Swipe(-0.6f, 0.2f);
    Play("tap 0.5 0.4\n wait 0.5");
    EXPECT_TRUE(IsInState("LevelStartState"));
}

TEST_F(BottomBarTest, TheBarIsRebuiltFromTheTabsThatRemain) {
    Arrive(5);
    auto& pages = The<ScrollPages>();
    const Navigation_Btn& bar = *pages.NavBtn;
    pages.pageCount = 4;
    pages.RemoveBtnMenu(*bar.targetBtn.front());
    EXPECT_THAT(bar.TitleMenu, testing::ElementsAre("Shop", "Team", "Home", "Album"));

    // The last of the four remaining tabs is Btn-4 by name but page 3, since pages count from 0.
    Play("tap Btn-4\n until CustomEventState 1");
    EXPECT_EQ(Page(), 3);
}

TEST_F(BottomBarTest, TheWandMarkerShowsOnEveryFifthLevelUntilItsTabIsPressed) {
    const auto isMarked = [] { return The<ForceTutorialUI>().warningImage->IsActiveSelf(); };
    OpenLevel(4);
    // The continue still runs NextLevel, so the loop visits each level from 4 to 10 and expects
    // the marker on 5 and 10. The check after Reload makes sure that a pressed tab stays unmarked.
    for (; LevelNumber() <= 10; NextLevel()) {
        EXPECT_EQ(isMarked(), LevelNumber() % 5 == 0) << LevelNumber();
        if (!isMarked()) continue;
        OpenTab("WandsTab");
        EXPECT_FALSE(isMarked());
        Reload();
        EXPECT_FALSE(isMarked());
    }
}

TEST_F(BottomBarTest, APetWonBeforeThereIsABarIsMarkedUntilItsTabIsPressed) {
    const auto isMarked = [] { return The<ForceTutorialUI>().petsWarningImage->IsActiveSelf(); };
    OpenLevel(3);
    EXPECT_FALSE(game->CanTap("HomeTab"));
    // At level 3 there is no bar yet, so the win has to be remembered and marked once the next
    // level brings the bar.
    The<PetManager>().SetPetAcquired(0);
    EXPECT_FALSE(isMarked());
    NextLevel();
    EXPECT_TRUE(isMarked());
    OpenTab("PetsTab");
    EXPECT_FALSE(isMarked());
    NextLevel();
    EXPECT_FALSE(isMarked());
}

} // namespace
} // namespace Testing

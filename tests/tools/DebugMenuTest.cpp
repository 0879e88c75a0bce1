/*
 * Opens the development menu with taps in the top left corner, and checks what it does to time,
 * levels, the other screens and the save. The fixture selects the development flavour before it
 * boots, so each test begins on the start screen with the gesture available. The open menu holds
 * the time scale at 0, and several tests check the scale that is left once it has closed.
 */
#include "framework/DebugMenu/DebugMenu.h"
#include "platform/Scene/TemplateResources.h"
#include "tests/tools/ToolsTest.h"

namespace Testing {
namespace {

class DebugMenuTest : public ToolsTest {
protected:
    DebugMenuTest() {
        options.flavour = Flavour::Development;
        BootToStartScreen();
    }
};

TEST_F(DebugMenuTest, OpensOnceAndGivesBackTheTimeScaleItFound) {
    // A scale other than 1 tells giving back the old value from merely resetting it.
    Time::SetScale(0.5f);
    // Five taps open the menu, so twelve would be enough to open two.
    TapTimes(kTopLeft, 12);
    EXPECT_EQ(FindComponents<DebugMenu>().size(), 1U);
    EXPECT_EQ(Time::Scale(), 0.0f);
    game->Tap("CloseMenu");
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Playtest::IsInState("LevelStartState"));

    // This tap starts the run, so the second opening happens in another state than the first.
    game->Tap(Vector2(0.5f, 0.3f));
    TapTimes(kTopLeft, 4);
    EXPECT_FALSE(IsMenuShown()) << "counting starts afresh";
    TapTimes(kTopLeft, 1);
    EXPECT_TRUE(IsMenuShown());
    EXPECT_TRUE(Playtest::IsInState("LevelPlayState"));
}

TEST_F(DebugMenuTest, DoesNotBringBackAPauseThatEndedBehindIt) {
    // Losing focus pauses the game, so the menu finds a scale of 0. That pause ends while the menu
    // is open, and closing it must leave 1 rather than the 0 it found.
    Play("steer 0\n focus off");
    ASSERT_EQ(Time::Scale(), 0.0f);
    TapTimes(kTopLeft);
    Play("focus on\n tap CloseMenu");
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(DebugMenuTest, JumpsBetweenLevelsAndClosesWithTheScene) {
    const auto jump = [&](std::string_view script) {
        TapTimes(kTopLeft);
        const int loads = Scenes::LoadCount();
        Play(script);
        EXPECT_EQ(Scenes::LoadCount(), loads + 1);
        EXPECT_FALSE(IsMenuShown());
        EXPECT_EQ(Time::Scale(), 1.0f);
        return std::pair(Loader().CurrentLevelIndex(), Loader().VirtualCurrentLevelIndex());
    };
    // Option4 has index 4 and is shown as 5. The virtual index does not follow the chosen level
    // here but is 1, and the win below raises both by one.
    EXPECT_EQ(jump("tap LevelList\n wait 0.2\n tap Option4\n expect text 5\n tap LoadLevel"),
              std::pair(4, 1));
    EXPECT_EQ(jump("tap ReloadLevel"), std::pair(4, 1));
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());
    EXPECT_EQ(jump("tap WinLevel"), std::pair(5, 2));
    Play("expect pref Korvale.Varnel.Common__LastSuccessfulLevelIndex 4");
}

TEST_F(DebugMenuTest, HidesTheOtherScreensAndDeletesTheSave) {
    TapTimes(kTopLeft);
    Play("tap ToggleUI\n tap CloseMenu\n expect no-text Drag to play");
    TapTimes(kTopLeft);
    Play("tap ToggleUI\n expect text Drag to play");

    ASSERT_TRUE(Prefs::HasKey("installDate"));
    game->Tap("DeleteSaves");
    EXPECT_FALSE(Prefs::HasKey("installDate"));
}

TEST_F(DebugMenuTest, AnOverrideTakesTheMenusPlace) {
    // The template may be empty: a registered one of this name is enough to keep the menu from
    // appearing.
    TemplateResources::Register({"DebugMenuOverride", [](SceneObject&) {}});
    TapTimes(kTopLeft);
    EXPECT_NE(FindWithName("DebugMenuOverride"), nullptr);
    EXPECT_FALSE(IsMenuShown());
}

} // namespace
} // namespace Testing

/*
 * Tests the taps in the upper corners that open the developer menu on the left and the cheat menu
 * on the right: how many it takes, how near and how quick they must be, and which version the
 * cheat menu accepts. The enabled version is set either before the boot or, through
 * SetEnabledVersion, in the running game. One test walks through the screens to see that no
 * control lies within reach of the gestures, and the order of versions is tested without an
 * engine.
 */
#include "content/Tools/DeveloperTools.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/Packages/TalvaneCheats/CheatMenuCreator.h"
#include "framework/Packages/TalvaneCheats/Version.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/UI/Element.h"
#include "tests/tools/ToolsTest.h"

namespace Testing {
namespace {

using Korvale::Common::Cheat::CheatMenuCreator;
using Korvale::Common::Cheat::Version;
using Korvale::Common::Cheats::CheatMenu;

class GesturesTest : public ToolsTest {
protected:
    static void SetEnabledVersion(std::string version) {
        The<GameParameterTable>().SetValue("cheatMenuLastVersion", std::move(version));
    }

    /// The controls on screen, covered or not, that reach into the circle of either gesture.
    static std::vector<std::string> ControlsInTheCorners() {
        std::vector<std::string> names;
        Element::ForEach([&](const Element& element) {
            if (!element.object->Has<Control>()) return;
            const Rect rect = element.VisibleRect();
            // Here y counts upwards, so these are the two upper corners. Clamping a corner into
            // the rectangle gives the rectangle's nearest point: for the corner (0, 100) and a
            // control from (30, 40) to (60, 60) that is (30, 60), at a distance of 50.
            for (const Vector2& corner : {Vector2(0.0f, Screen::Size().y), Screen::Size()}) {
                const float distance = glm::distance(corner, glm::clamp(corner, rect.position, rect.Max()));
                if (distance < Content::kGestureRadius) names.push_back(element.object->Name());
            }
        });
        return names;
    }
};

TEST_F(GesturesTest, AsShippedAPlayerOpensNeitherMenu) {
    BootToStartScreen();
    TapTimes(kTopRight, 6);
    EXPECT_EQ(log.Count("Current version: " + Application::Version()), 1) << "a sixth tap checks nothing";
    TapTimes(kTopLeft);
    EXPECT_FALSE(IsMenuShown());
    // Inactive objects are searched too, so a menu that was made but kept hidden would be found.
    EXPECT_EQ(FindComponent<CheatMenu>(Inactive::Include), nullptr);
    EXPECT_EQ(Time::Scale(), 1.0f);

    // Without the table the check falls back on a built-in version, which must not match the
    // running one either.
    DestroyImmediate(The<GameParameterTable>().Object());
    EXPECT_FALSE(The<CheatMenuCreator>().CheatMenuCheckVersion()) << "the built-in version";
}

TEST_F(GesturesTest, TheCheatMenuOpensOnTheStartScreenAndInARunWhichItHolds) {
    EnableCheatsFor(Application::Version());
    BootToStartScreen();
    TapTimes(kTopRight, 4);
    EXPECT_FALSE(IsMenuShown());
    TapTimes(kTopRight, 1);
    // Neither the taps in the corner nor the one that closes the menu may pass for the touch that
    // starts a run.
    Play("tap CloseMenu\n wait 2");
    EXPECT_TRUE(Playtest::IsInState("LevelStartState"));

    Play("steer 0\n wait 1");
    TapTimes(kTopRight);
    const Vector3 position = The<Player>().Object().Position();
    // The player must stay in place for all that time, so getting the focus back must not set
    // going what the menu holds.
    Play("wait 1\n focus off\n focus on\n wait 1");
    EXPECT_TRUE(The<CheatMenu>().IsMenuOpen());
    EXPECT_EQ(The<Player>().Object().Position(), position);

    Play("tap CloseMenu\n wait 1");
    EXPECT_FALSE(IsMenuShown());
    EXPECT_GT(The<Player>().Object().Position().z, position.z);
    EXPECT_EQ(FindComponents<CheatMenu>().size(), 1U);
}

TEST_F(GesturesTest, TapsCountOnlyInsideTheCircleAndWithinTwoSeconds) {
    EnableCheatsFor(Application::Version());
    options.size = {1024, 2048};
    BootToStartScreen();
    // At 0.7 seconds apart, five taps span 4 * 0.7 = 2.8 seconds, so even eight never have five
    // within two seconds.
    TapTimes(kTopRight, 8, 0.7f);
    EXPECT_FALSE(IsMenuShown());

    // Lets the earlier taps expire, so that they cannot count together with the next ones.
    game->Wait(2.0f);
    // Dividing by the reference width turns the radius into a share of the screen's width, the
    // unit of TapTimes. The taps then fall 2% outside the circle and 2% inside it, the latter
    // spanning 4 * 0.35 = 1.4 seconds.
    const float radiusShare = Content::kGestureRadius / Screen::kReferenceWidth;
    TapTimes({1.0f - radiusShare * 1.02f, 0.0f});
    EXPECT_FALSE(IsMenuShown());
    TapTimes({1.0f - radiusShare * 0.98f, 0.0f}, 5, 0.35f);
    EXPECT_TRUE(IsMenuShown());
}

TEST_F(GesturesTest, OnlyAnEqualVersionOpensTheCheatMenu) {
    BootToStartScreen();
    const Version running = Version::Parse(Application::Version());
    // Waits until the taps of the previous call have expired, and closes a menu that did open, so
    // that every call starts alike.
    const auto opens = [&](std::string version) {
        SetEnabledVersion(std::move(version));
        game->Wait(2.0f);
        TapTimes(kTopRight);
        const bool isShown = IsMenuShown();
        if (isShown) game->Tap("CloseMenu");
        return isShown;
    };
    // Leading zeros, blanks, a plus sign and a fourth part do not matter: 1.2.3 is written as "01.
    // 002 .+3.beta" here. The next two show that neither a newer nor an older version will do.
    EXPECT_TRUE(opens(fmt::format("0{}. 00{} .+{}.beta", running.major, running.minor, running.iteration)));
    EXPECT_FALSE(opens(fmt::format("{}.{}.{}", running.major, running.minor, running.iteration + 1)));
    EXPECT_FALSE(opens(fmt::format("{}.{}.{}", running.major - 1, running.minor, running.iteration)));

    // Too few numbers, an empty one, a letter and one that overflows 32 bits. Each attempt must
    // log a single error.
    for (const char* malformed : {"", "1.0", "1..0", "1.0.x", "1.0.99999999999"}) {
        EXPECT_FALSE(opens(malformed)) << malformed;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("three whole numbers"))) << malformed;
    }
    EXPECT_EQ(Time::Scale(), 1.0f);
}

// The later numbers point the other way in the first and third case, so comparing them first would
// fail. Equal versions are not newer.
TEST(VersionTest, EarlierNumbersOutweighLaterOnes) {
    EXPECT_TRUE(Version(2, 0, 0).NewerThan({1, 9, 9}));
    EXPECT_TRUE(Version(1, 2, 4).NewerThan({1, 2, 3}));
    EXPECT_FALSE(Version(1, 1, 9).NewerThan({1, 2, 0}));
    EXPECT_FALSE(Version(1, 2, 3).NewerThan({1, 2, 3}));
}

TEST_F(GesturesTest, NoButtonStandsInTheCorners) {
    // Both menus are made available, so that each corner opens one in the loop below.
    options.flavour = Flavour::Development;
    EnableCheatsFor(Application::Version());
    SetSave(R"({"Korvale.Varnel.Common__LastSuccessfulLevelIndex": 6,
                "Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex": 6})");
    Boot();
    const auto expectFree = [&](std::string_view screen) {
        game->Wait(1.0f);
        EXPECT_THAT(ControlsInTheCorners(), testing::IsEmpty()) << screen;
    };
    Play("autoplay 1");
    expectFree("start screen");
    for (const Vector2& corner : {kTopLeft, kTopRight}) {
        TapTimes(corner);
        expectFree("developer menu");
        game->Tap("CloseMenu");
    }
    for (const char* tab : {"PetsTab", "WandsTab", "EventsTab", "HomeTab", "ShopTab"}) {
        game->Tap(tab);
        expectFree(tab);
    }
    Play("tap LeaveShop\n until LevelStartState\n steer 0");
    expectFree("run");
    InterfaceBus<IAdvertisement>::Get()->ShowRewardedAd({});
    // Waits for the advert's own close button, so that it is among the controls measured.
    game->UntilTappable("AdClose", 2.0f);
    expectFree("advert");
}

} // namespace
} // namespace Testing

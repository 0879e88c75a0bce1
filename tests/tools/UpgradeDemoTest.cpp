/*
 * Plays the upgrade demo scene from purchase to effect, checking the cart, the coins, the cards
 * and the stored stages against each other. One name such as DemoSize serves as the tap target,
 * the card's object and the preference key. Tests that need earlier progress write the save before
 * booting, so the scene starts from it. The last test needs no scene and only parses upgrade data.
 */
#include "framework/Packages/UpgradeSystem/Demo/Player.h"
#include "framework/Packages/UpgradeSystem/UpgradeManager.h"
#include "tests/playtest/GameTest.h"

namespace Testing {
namespace {

using namespace Korvale::Varnel::UpgradeSystem;
using testing::Contains;
using testing::Not;

class UpgradeDemoTest : public GameTest {
protected:
    void BootDemo() {
        Boot("UpgradeDemo");
        game->Wait(1.5f);
    }

    static Demo::Player& Cart() { return The<Demo::Player>(); }
    static float Coins() { return The<UpgradeResource>().GetValue(); }
    static UI::UpgradeButton& Card(std::string_view name) {
        return FindWithName(name)->Get<UI::UpgradeButton>();
    }
};

TEST_F(UpgradeDemoTest, SellsEachNextStageUntilTheLast) {
    BootDemo();
    const UI::UpgradeButton& card = Card("DemoSize");
    Play("tap DemoSize\n expect pref DemoSize 1\n expect text Last step +0.25\n expect text Lvl 1");
    EXPECT_EQ(Cart().Size(), 1.25f);
    EXPECT_EQ(Coins(), 100.0f);
    EXPECT_EQ(card.priceLabels.at(0)->Text(), "200");
    EXPECT_FLOAT_EQ(card.curentLevelFillImage->fillAmount, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(card.nextLevelFill->fillAmount, 2.0f / 3.0f);
    EXPECT_THAT(game->Buttons(), Not(Contains("DemoSize")));
    EXPECT_TRUE(card.disableDarkTint->IsActiveAndEnabled());

    // The 100 coins left plus those earned make exactly the 200 on the price label, so the balance
    // ends at zero.
    Play("tap EarnCoins\n tap DemoSize\n expect text fully upgraded");
    EXPECT_EQ(Cart().Size(), 1.5f);
    EXPECT_EQ(Coins(), 0.0f) << "the exact price suffices";

    // With coins in hand again, a missing button can only mean that no stage is left, not that the
    // price is too high.
    Play("tap EarnCoins\n tap EarnCoins");
    EXPECT_THAT(game->Buttons(), Not(Contains("DemoSize")));
    // Applying the upgrade directly bypasses the button, yet the stage must stay at 2.
    The<UpgradeManager>().ApplyUpgrade(card.upgradeID);
    Play("expect pref DemoSize 2\n tap DemoSteering");
    EXPECT_EQ(Cart().AngularSpeed, 220.0f);
    EXPECT_FALSE(Prefs::HasKey("DemoSteering")) << "it is not persistent";
}

TEST_F(UpgradeDemoTest, OnlyAWatchedAdvertRaisesAStageThatIsTooDear) {
    SetSave(R"({"DemoCoins": 10.0, "DemoSpeed": 3})");
    BootDemo();
    Play("tap DemoSpeed\n tap Refuse\n wait 1.5");
    EXPECT_EQ(Cart().Speed, 7.0f);

    Play("tap DemoSpeed/Content/WatchAdvert\n tap QuickWatch\n expect pref DemoSpeed 4");
    EXPECT_EQ(Cart().Speed, 9.0f);
    EXPECT_EQ(Coins(), 10.0f);
    EXPECT_FALSE(game->CanTap("DemoSpeed/Content/WatchAdvert")) << "nothing is left to offer";

    // No event is fired, so the card has to notice the new balance by itself within the wait.
    The<UpgradeResource>().SetValue(1000.0f, /*fireEvent=*/false);
    game->Wait(0.3f);
    EXPECT_THAT(game->Buttons(), Contains("DemoSize")) << "redrawn without a notice";
}

// A huge stage falls back to the last, whose speed is 9, and a negative one to the first, of size
// 1. Text in place of a number also leaves the starting value.
TEST_F(UpgradeDemoTest, AStoredStageThatDoesNotExistCountsAsTheNearest) {
    SetSave(R"({"DemoSpeed": 2147483647, "DemoSize": -4, "DemoSteering": "many"})");
    BootDemo();
    EXPECT_EQ(Cart().Speed, 9.0f);
    EXPECT_EQ(Cart().Size(), 1.0f);
    EXPECT_EQ(Cart().AngularSpeed, 150.0f);
    Play("expect text fully upgraded");
}

TEST_F(UpgradeDemoTest, TheCartTurnsTowardTheDragAndDrivesWhileItLasts) {
    BootDemo();
    SceneObject& cart = Cart().Object();
    const Quaternion start = cart.Rotation();
    game->Drag({0.5f, 0.4f}, {0.51f, 0.4f});
    EXPECT_EQ(cart.Position(), Vector3()) << "too short a drag";

    game->Press({0.5f, 0.4f});
    game->Move({0.5f, 0.2f});
    game->Wait(0.5f);
    // At the starting 150 degrees per second, half a second turns the cart by 75; the tolerance
    // allows for frame timing.
    EXPECT_NEAR(Angle(start, cart.Rotation()), 75.0f, 3.0f);
    game->Wait(1.0f);
    game->Release({0.5f, 0.2f});
    // Lets the release take effect before the resting place is recorded.
    game->Frames();
    const Vector3 stop = cart.Position();
    game->Wait(1.0f);
    EXPECT_NEAR(cart.Forward().z, 1.0f, 1e-4f);
    EXPECT_GT(stop.z, 1.5f);
    EXPECT_EQ(cart.Position(), stop);
}

TEST(ScriptableUpgradeTest, RefusesAnUpgradeWithNothingToHandOut) {
    // Both an empty stage list and a stage without values must be refused.
    for (const char* stages : {"[]", R"([{"values": []}])"}) {
        const auto json =
            fmt::format(R"({{"name": "a", "title": "A", "resource": "r", "stages": {}}})", stages);
        EXPECT_THROW(DataNode::Parse(json, "upgrade").As<ScriptableUpgrade>(), DataError) << stages;
    }
}

} // namespace
} // namespace Testing

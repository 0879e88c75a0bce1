/*
 * Buys upgrades from the cards shown before a run and checks what is paid, what is saved and how
 * the shooter changes. Saves and service options are set before the level opens, so that the cards
 * and the shooter start from them. A tap on a card pays with money, a ticket or a watched advert,
 * and the outcome is read from the stored counts and the card's animator state.
 */
#include <string>
#include <string_view>
#include <vector>

#include "content/Level/Tables.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "game/Core/Levels.h"
#include "game/Events/ShooterEvents.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Managers/SkipItManager.h"
#include "game/Gameplay/Upgrades/StatUpgrades.h"
#include "game/UpgradeSystem/FloatBasedUpgrade.h"
#include "game/UpgradeSystem/UpgradeButton.h"
#include "platform/Audio/Sound.h"
#include "platform/Core/Math.h"
#include "platform/Data/DataNode.h"
#include "platform/Rendering/Passes/Card.h"
#include "platform/Scene/Scenes.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Storage/Prefs.h"
#include "platform/Text/Culture.h"
#include "tests/game/RunTest.h"

namespace Testing {
namespace {

class UpgradeTest : public RunTest {
protected:
    // The card must be in the open scene, since the lookup is dereferenced at once.
    static UpgradeButton& Card(std::string_view name) { return FindWithName(name)->Get<UpgradeButton>(); }
    static std::string LookOf(std::string_view name) { return Card(name).animator->CurrentState(); }
};

TEST(FloatBasedUpgradeTest, FillsItsStagesWhenReadAndKeepsThemAtEachInit) {
    const auto upgrade = ReadStatUpgrade(DataNode::Parse(R"({
        "type": "DamageUpgrade", "name": "Damage", "initialValue": 1,
        "stages": [{"value": 2.5, "price": 100}, {"value": 7, "price": 300}],
        "fill": {"stageCount": 5, "valueStep": 2, "priceStep": 50}})",
                                                         "test"));
    Culture::SetCurrent(Culture::Invariant());

    // The first pass sees the stages as read and the second those after an Init, which must not
    // append the filled ones again. Two stages are given, so three are filled to reach five, the
    // first with 7 + 2 = 9 for 300 + 50 = 350.
    for (int inits = 0; inits < 2; ++inits) {
        std::vector<Vector2> stages;
        for (const auto& stage : upgrade->upgradeStage) stages.emplace_back(stage.UpgradedValue, stage.Price);
        EXPECT_EQ(stages, (std::vector<Vector2>{{2.5f, 100}, {7, 300}, {9, 350}, {11, 400}, {13, 450}}));
        upgrade->Init();
    }
    // The first stage adds 2.5 - 1 = 1.5 to the initial value. The last adds 13 - 11 = 2, which
    // prints without decimals. The culture set above fixes the decimal point.
    EXPECT_EQ(upgrade->GetIncreaseAmountString(0), "1.50");
    EXPECT_EQ(upgrade->GetIncreaseAmountString(4), "2");
}

TEST_F(UpgradeTest, ThePanelIsHiddenOnTheFirstLevel) {
    SetSave(R"({"PlayerMoney": 9999.0})");
    OpenLevel(1);
    EXPECT_FALSE(game->CanTap("DamageUpgrade"));
}

TEST_F(UpgradeTest, MoneyBuysAStageThatCountsFromTheFirstShot) {
    OpenLevel(2);
    const float price = Card("DamageUpgrade").GetNextStagePrice();
    const int damage = Shooter().FinalDamage();
    // Exactly the price is added, so the balance must end at 0.
    MoneyManager::Instance().AddMoney(price);
    Play("wait 0.3");
    EXPECT_EQ(LookOf("DamageUpgrade"), "Purchaseable");

    Heard<ConfigurableEvent> reports;
    Play("tap DamageUpgrade\n expect pref Damage 1\n expect pref PlayerMoney 0\n expect text Lvl 1");
    EXPECT_EQ(LookOf("DamageUpgrade"), "Rewarded");
    ASSERT_EQ(reports.events.size(), 1U);
    EXPECT_EQ(reports.events[0].parameters, (ConfigurableEvent::Parameters{{"resource_name", "coin"},
                                                                           {"change_amount", ToInt(price)},
                                                                           {"balance", 0.0f},
                                                                           {"context", "Upgrade Button"}}));

    // Listening begins before the run, so that the first shot is caught.
    Heard<ShootEvent> shots;
    StartRun();
    EXPECT_GT(shots.events.at(0).damage, damage);
}

TEST_F(UpgradeTest, StoredCountsAreLimitedToTheStages) {
    // A count beyond the last stage is held to it, while a negative one and one that is no number
    // act as 0, so a single purchase takes both of those to 1.
    SetSave(R"({"Damage": 2147483647, "Range": -4, "Fire Rate": "many", "PlayerMoney": 9999.0})");
    OpenLevel(2);
    const auto& damage = dynamic_cast<const FloatBasedUpgrade&>(*Card("DamageUpgrade").upgrade);
    EXPECT_EQ(Shooter().baseDamage, damage.upgradeStage.back().UpgradedValue);
    EXPECT_EQ(LookOf("DamageUpgrade"), "FullyUpgraded");
    EXPECT_FALSE(Card("DamageUpgrade").button->IsInteractable());
    Play("tap RangeUpgrade\n tap FireRateUpgrade\n expect pref Range 1\n expect pref \"Fire Rate\" 1");
}

TEST_F(UpgradeTest, TripleShotIsPaidOnceAndLastsForOneRun) {
    SetSave(R"({"PlayerMoney": 9999.0})");
    OpenLevel(2);
    Play("tap TripleShotUpgrade");
    EXPECT_TRUE(Shooter().IsTripleShoot());
    EXPECT_TRUE(Card("TripleShotUpgrade").IsFullyUpgraded());

    ActiveLoader().ReloadCurrentLevel();
    // The bonus must be gone once the level has loaded again and waits for its start.
    Play("until LevelStartState");
    EXPECT_FALSE(Shooter().IsTripleShoot());
}

TEST_F(UpgradeTest, WithoutMoneyATicketPaysAndThenAnAdvertThatIsWatchedToItsEnd) {
    SetSave(R"({"skipIt": 1.0})");
    OpenLevel(2);
    Heard<RewardedRequestedEvent> requests;
    Play("wait 3");
    EXPECT_EQ(LookOf("RangeUpgrade"), "SkipIt");
    Play("tap RangeUpgrade\n expect pref Range 1\n expect pref skipIt 0");
    EXPECT_NE(FindWithName("SpentTicket"), nullptr);

    // The first advert is closed early and leaves the count at 1. The last tap opens another,
    // which is watched until its button to continue can be tapped.
    Play(
        "wait 2\n tap RangeUpgrade\n wait 1\n tap AdClose\n wait 5\n expect pref Range 1\n tap RangeUpgrade");
    EXPECT_EQ(FindWithName("SpentTicket"), nullptr);
    game->UntilTappable("AdContinue");
    Play("tap AdContinue\n wait 0.1\n expect pref Range 2");
    EXPECT_EQ(requests.events.back().description, "Upgrade Range to 2");
}

TEST_F(UpgradeTest, WithoutMoneyOrAnAdvertItSaysSo) {
    options.services.advertMode = AdvertMode::None;
    OpenLevel(2);
    Play("tap RangeUpgrade\n wait 0.3\n expect text Ad Not Ready\n wait 2\n expect no-text Ad Not Ready");
    // A refused purchase must not even write a count.
    EXPECT_FALSE(Prefs::HasKey("Range"));
}

TEST_F(UpgradeTest, TicketsAreSpentWhileAnyStockIsLeftAndAnUnlimitedStockStays) {
    SetSave(R"({"skipIt": 1.5})");
    OpenLevel();
    auto& tickets = The<SkipItManager>();
    EXPECT_EQ(tickets.GetNumberOfSkipIts(), 1);
    // The stock goes from 1.5 to 0.5 to -0.5: anything above 0 pays, even less than the cost, and
    // the third call finds nothing left.
    for (const bool succeeds : {true, true, false}) EXPECT_EQ(tickets.SpendSkipIt(1.0f), succeeds);

    tickets.skipItResource->SetInfinity(true, true);
    EXPECT_TRUE(tickets.SpendSkipIt(1.0f));
    EXPECT_EQ(tickets.GetNumberOfSkipIts(), 100);
    // The unlimited spend took nothing from the stock, which still stands at -0.5.
    Play("expect pref skipIt -0.5\n expect pref skipItInf 1");
}

} // namespace

} // namespace Testing

/*
 * Follows potion from the bottles through the cauldron to the wands it buys. A test lays a track,
 * fills bottles or the cauldron directly, steers into a lane and runs past the gates, then reads
 * the wand, the shots and the bumps. The gates fill from left to right with 8 units each, which
 * the expected numbers rest on. The last two tests cover the bottle sizes and when the next one is
 * offered.
 */
#include "framework/EventBus/EventBus.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "game/LiquidSystem/Cauldron.h"
#include "game/LiquidSystem/CollectiblePotion.h"
#include "game/LiquidSystem/PotionUpgradeManager.h"
#include "game/Obtacles/Obstacle.h"
#include "tests/playtest/TrackTest.h"

namespace Testing {
namespace {

class PotionsTest : public TrackTest {};

TEST_F(PotionsTest, FullAndPartlyFilledBottlesReachTheNextCauldron) {
    Lay(R"({"kind": "bottle", "z": 30}, {"kind": "bottle", "x": 3, "z": 35}, {"kind": "bottle", "x": -3, "z": 35},
           {"kind": "iceBottle", "z": 50, "health": 3}, {"kind": "cauldron", "z": 90}, {"kind": "cauldron", "z": 150})");
    const auto bottles = FindComponents<CollectiblePotion>();
    // Half-fills the right-hand bottle, which the character does not shoot at on its way down the
    // middle.
    Hit(*bottles[1], 2);
    EXPECT_EQ(bottles[1]->Object().FindInChildren<PotionHeader>()->_tmp->Text(), "2/4");
    Steer(0.0f);
    RunTo(80.0f);
    const auto cauldrons = FindComponents<Cauldron>();
    // The middle bottle gives 4, the half-filled one 2 and the ice bottle 4; breaking the ice adds
    // nothing. All of it goes to the nearest cauldron ahead, and the second gets none.
    EXPECT_EQ(cauldrons[0]->FillAmount(), 4 + 2 + 4);
    EXPECT_EQ(cauldrons[1]->FillAmount(), 0);
    EXPECT_EQ(FindComponents<CollectiblePotion>().size(), 1U) << "the empty bottle stays";
}

TEST_F(PotionsTest, WithoutACauldronABottleIsRemoved) {
    Lay(R"({"kind": "bottle", "z": 30})");
    // Four units fill the bottle completely. With no cauldron to pour into, it still has to leave
    // the track.
    Hit(The<CollectiblePotion>(), 4);
    game->Wait(1.0f);
    EXPECT_EQ(FindComponent<CollectiblePotion>(), nullptr);
}

TEST_F(PotionsTest, EachLaneGivesWhatItsPotionPaidFor) {
    struct Case {
        int units;
        float x;
        int wandLevels;
        int bumps;
    };
    // A gate opens at 8, 16 and 24 units and gives 1, 2 or 3 wand levels. So 7 pays nothing on the
    // left, 23 leaves the right gate shut, and 25 is one more than all three hold. A shut middle
    // or right gate bumps the character three times, a shut left one does not.
    for (const Case& test : {Case{0, -3.0f, 0, 0},
                             {7, -3.0f, 0, 0},
                             {8, -4.5f, 1, 0},
                             {10, 0.0f, 0, 3},
                             {16, -1.4f, 2, 0},
                             {23, 1.6f, 0, 3},
                             {25, 4.5f, 3, 0}}) {
        SCOPED_TRACE(fmt::format("{} units, x = {}", test.units, test.x));
        Lay(R"({"kind": "cauldron", "z": 20})");
        The<Cauldron>().FillCauldron(test.units);
        Steer(test.x);
        RunTo(25.0f);
        EXPECT_EQ(bumps, test.bumps);
        EXPECT_EQ(Shooter().currentWand->wandIndex, test.wandLevels);
        EXPECT_EQ(Shooter().QuickShootAmount(), test.wandLevels + 1);
    }
}

TEST_F(PotionsTest, AnOpenLaneStillPaysAfterABump) {
    Lay(R"({"kind": "cauldron", "z": 20})");
    The<Cauldron>().FillCauldron(8);
    Steer(0.0f);
    // Eight units open the left gate only, so the middle one bumps. Two bumps are one fewer than a
    // shut gate gives in all, which leaves time to change lanes.
    game->Until([this] { return bumps == 2; }, "two bumps");
    Steer(-3.0f);
    RunTo(25.0f);
    EXPECT_EQ(Shooter().currentWand->wandIndex, 1);
}

TEST_F(PotionsTest, GatesShowTheirFillAndTheWandsTheyLeadTo) {
    Lay(R"({"kind": "cauldron", "z": 20})");
    auto& cauldron = The<Cauldron>();
    // 6 + 12 = 18 units: the second filling completes the first gate with 2, fills the next with 8
    // and leaves 2 of 8, or 25 %, in the last.
    for (const int units : {6, 12}) {
        cauldron.FillCauldron(units);
        game->Wait(1.5f);
    }
    for (int lane = 0; const auto* text : {"% 100", "% 100", "% 25"}) {
        EXPECT_EQ(cauldron.gatePercentageTexts[lane]->Text(), text);
        EXPECT_EQ(cauldron.renderers[lane]->Object().IsActiveSelf(), lane < 2);
        // The character holds wand 0, so lane 0 leads to wand 1, lane 1 to wand 2, and so on.
        EXPECT_EQ(cauldron.renderers[lane]->sprite, WandManager::Instance().GetWandAt(lane + 1).wandImage);
        ++lane;
    }
    const auto surface = [&](int lane) {
        const SceneObject& liquid = cauldron.liquidGates[lane]->Object();
        // The height of the liquid is the object's own height plus the offset given to the shader,
        // so the ratio below checks what is drawn and not just the text.
        return liquid.Position().y + liquid.Get<MeshRenderer>().material.GetVector("_FillAmount").y;
    };
    EXPECT_NEAR(surface(2) / surface(0), 0.25f, 0.01f);
}

TEST_F(PotionsTest, BottleSizesStayWithinTheList) {
    Lay("");
    // The sizes run 4, 6, 8, 12. A level below zero counts as the first and one past the end as
    // the last.
    for (const auto& [stored, before, after] :
         {std::tuple{-5, 4, 6}, {2, 8, 12}, {3, 12, 12}, {INT32_MAX, 12, 12}}) {
        Prefs::SetInt("BottleUpgradeLv", stored);
        Lay(R"({"kind": "bottle", "z": 30})");
        EXPECT_EQ(The<CollectiblePotion>().maxFillAmount, before);
        PotionUpgradeManager::Instance().Upgrade();
        EXPECT_EQ(The<CollectiblePotion>().maxFillAmount, after);
        // The stored level changes exactly when the size does. At the last size it stays as it is,
        // so INT32_MAX is never raised by one.
        EXPECT_EQ(Prefs::GetInt("BottleUpgradeLv") == stored, before == after);
    }
}

TEST_F(PotionsTest, TheNextSizePopsUpAtItsLevelAndIsOfferedAfterIt) {
    Lay("");
    std::string offers;
    EventBus<ShowPotionUpgradeEvent>::AddListener([&](Sender, const ShowPotionUpgradeEvent& offer) {
        offers +=
            fmt::format("{}>{} {};", offer.from.amount, offer.to.amount, offer.isPopUp ? "pop-up" : "plain");
    });
    auto& manager = PotionUpgradeManager::Instance();
    // Against the first level: 2 is still ahead and offers nothing, 1 is its own level and pops
    // up, 0 is past and gives a plain offer.
    for (const int level : {2, 1, 0}) {
        manager.bottleUpgradesList[1].showAtLevelX = level;
        manager.ShowUpgrade();
    }
    EXPECT_EQ(offers, "4>6 pop-up;4>6 plain;");
}

} // namespace
} // namespace Testing

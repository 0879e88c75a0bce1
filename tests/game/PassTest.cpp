/*
 * Checks the event pass: cookies fill a bar, the bar reaches gifts, and gifts are claimed in the
 * events tab. The tests start from a stored number of cookies, arrive on a level and compare the
 * bar, the marker, the countdown and the prefs. Claims go through ClaimTwice, so a gift that paid
 * on both taps would show up in the sums. The last test reads gift tables on their own, without a
 * running game.
 */
#include <cstdlib>
#include <limits>
#include <string>

#include "content/Level/Tables.h"
#include "game/CustomEventSystem/CollectibleCookie.h"
#include "game/CustomEventSystem/Gifts.h"
#include "game/Gameplay/Finish/ChestParent.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/UI/BottomMenu/Navigation_Btn.h"
#include "game/UI/ChristmasEventUI/ChristmasSliderUI.h"
#include "game/UI/ChristmasEventUI/ChristmasTimerUI.h"
#include "platform/Data/Assets.h"
#include "platform/Text/Culture.h"
#include "tests/game/MetaTest.h"

namespace Testing {
namespace {

class PassTest : public MetaTest {
protected:
    static ChristmasEventManager& Pass() { return The<ChristmasEventManager>(); }

    static Pet& PetOfThePass() {
        // Relies on the last gift of the table being a pet; the cast to a reference throws if it
        // is of another kind.
        const auto& gift = dynamic_cast<const PetGift&>(*Content::Tables::Gifts().gifts.back());
        return *Ref<Pet>(The<PetManager>().FindPet(gift.pet));
    }

    static std::size_t PetsInRoom() {
        // Starts one level above petsParent and includes inactive objects, so a twin that is
        // hidden or placed beside the parent is counted too.
        return The<PetManager>().petsParent->Parent()->FindAllInChildren<Pet>(Inactive::Include).size();
    }

    void ClaimTwice(std::string_view gift) {
        TapInList(gift);
        game->Wait(0.1f);
        game->Tap(gift);
    }
};

TEST_F(PassTest, TheBarRunsFromTheLastGiftReachedToTheNext) {
    data.Write("tables/Gifts.json", R"([
        {"id": 1, "cookieCost": 10, "kind": "money", "name": "A", "icon": "icons/Coin"},
        {"id": 2, "cookieCost": 25, "kind": "money", "name": "A", "icon": "icons/Coin"},
        {"id": 3, "cookieCost": 50, "kind": "money", "name": "A", "icon": "icons/Coin"}])");
    // A negative store has to count as 0. If -40 were kept, adding 10 would give -30 and not the
    // 10/25 of the second case.
    SetSave(R"({"Collected_Cookie": -40})");
    Arrive(5);
    struct Case {
        int added;
        const char* level;
        const char* count;
        float fill;
    };
    const auto& bar = The<ChristmasSliderUI>();
    // The fill is measured between two gifts: 30 cookies lie 5 into the 25 from gift two to gift
    // three, which gives 0.2. The last case adds the largest int to 50, and the bar must stay at
    // MAX although the plain sum would overflow.
    for (const Case& step : {Case{0, "Lv 0", "0/10", 0.0f},
                             {10, "Lv 1", "10/25", 0.0f},
                             {20, "Lv 2", "30/50", 0.2f},
                             {20, "Lv 3", "MAX", 1.0f},
                             {std::numeric_limits<int>::max(), "Lv 3", "MAX", 1.0f}}) {
        Pass().AddCookie(step.added);
        game->Wait(0.3f);
        EXPECT_EQ(bar.battlePassLevelText->Text(), step.level);
        EXPECT_EQ(bar.amountSlashRemainingText->Text(), step.count);
        EXPECT_FLOAT_EQ(bar.slider->Value(), step.fill) << step.count;
    }
}

TEST_F(PassTest, EachKindOfGiftIsGrantedOnceAndOnlyWhenItIsReached) {
    SetSave(R"({"Collected_Cookie": 140})");
    Arrive(5);
    OpenTab("EventsTab");
    // With 140 cookies the tenth gift is still out of reach. The cancelled advert adds nothing and
    // the watched one adds 10, which makes the 150 it takes.
    TapInList("Gift10");
    game->UntilText("Collect More Gingerbread to Open!", 1.0f);
    EXPECT_FALSE(PetOfThePass().IsAcquired());
    game->Tap("WatchForCookies");
    CancelAdvert();
    game->Wait(0.1f);
    game->Tap("WatchForCookies");
    WatchAdvert();
    Play("expect pref Collected_Cookie 150");

    // The second round claims the same gifts after a reload and expects the same totals, so the
    // claims must have been stored and not just held by the screen.
    for (int level = 0; level < 2; ++level) {
        for (const char* gift : {"Gift10", "Gift1", "Gift2", "Gift3"}) ClaimTwice(gift);
        Play(
            "expect pref PlayerMoney 200\n expect pref TotalHeart 300\n expect pref skipIt 2\n expect pref "
            "Gift_Flurry10 1");
        EXPECT_TRUE(PetOfThePass().IsAcquired());
        EXPECT_EQ(PetsInRoom(), 1U);
        Reload();
        OpenTab("EventsTab");
    }
}

TEST_F(PassTest, TheTabIsMarkedWhileAGiftWaits) {
    const auto isMarked = [] {
        return The<Navigation_Btn>().Object().Child("EventsTab/GiftsMarker").IsActiveSelf();
    };
    SetSave(R"({"Collected_Cookie": 5})");
    Arrive(5);
    EXPECT_TRUE(isMarked());
    OpenTab("EventsTab");
    ClaimTwice("Gift1");
    EXPECT_FALSE(isMarked());
}

TEST_F(PassTest, APetThatIsOwnedAlreadyPaysHeartsInsteadOfATwin) {
    SetSave(R"({"Collected_Cookie": 150})");
    Arrive(5);
    // Takes the pet without the pass, so Gift10 is still unclaimed when it turns out to be a
    // duplicate.
    PetOfThePass().Acquire();
    Reload();
    OpenTab("EventsTab");
    ClaimTwice("Gift10");
    EXPECT_EQ(The<HeartManager>().CollectedHeartAmount(), 100 + PetOfThePass().DuplicateHearts());
    EXPECT_EQ(PetsInRoom(), 1U);
}

TEST_F(PassTest, TheCountdownReadsTheEndTimeAndThePassOutlivesIt) {
    setenv("TZ", "UTC", 1);
    SetSave(R"({"Collected_Cookie": 5})");
    Arrive(5);
    const Culture german{",", ".", "d.M.yyyy"};
    struct Case {
        const Culture& culture;
        const char* end;
        const char* text;
        bool isNoDate = false;
    };
    // The expected texts put the clock just past noon, five days before the first end. 15:08 is
    // then a little under 3 hours 8 minutes further on, and the begun minute is dropped to 07. An
    // end that has passed and one that cannot be read both show Event Ended, but the unreadable
    // one must also log a warning. The form with slashes is such a case under the German culture,
    // while the form that begins with the year is read under both.
    for (const auto& [culture, end, text, isNoDate] :
         {Case{Culture::Invariant(), "2026-01-10 15:08:00", "05d 03h 07m"},
          {Culture::Invariant(), " 1/10/2026 15:08 ", "05d 03h 07m"},
          {Culture::Invariant(), "12/31/2027 23:59:59", "725d 11h 59m"},
          {Culture::Invariant(), "2026-05-09", "123d 11h 59m"},
          {Culture::Invariant(), "2026-01-05 11:00:00", "Event Ended"},
          {Culture::Invariant(), "2030-13-45 10:00:00", "Event Ended", true},
          {german, "31.12.2027 23:59:59", "725d 11h 59m"},
          {german, "2026-05-09", "123d 11h 59m"},
          {german, "12/31/2027 23:59:59", "Event Ended", true}}) {
        Culture::SetCurrent(culture);
        SetParameter("XmasEndTime", end);
        // The log keeps the warnings of earlier cases, so the difference across the reload is
        // compared.
        const int warnings = log.Count("game parameter XmasEndTime");
        Reload();
        EXPECT_EQ(The<ChristmasTimerUI>().dateText->Text(), text) << end;
        EXPECT_EQ(log.Count("game parameter XmasEndTime") - warnings, isNoDate ? 1 : 0) << end;
    }
    // The last case left the event ended, and a gift reached before that must still pay.
    OpenTab("EventsTab");
    Play("tap Gift1\n expect pref PlayerMoney 200");
}

TEST_F(PassTest, CookiesAndSeasonalChestsAreThereOnlyWhileTheEventIsOnAndCookiesFromLevelThree) {
    // Gives all levels the same track, so a change in the cookies comes from the level number or
    // the event and not from the layout. The runner keeps to the middle and collects the group of
    // three, not the piece at x 3.
    for (const std::string& level : Assets::List("levels", ".json")) {
        data.Write("levels/" + level + ".json", R"({"length": 100, "pieces": [
            {"kind": "cookies", "z": 8, "count": 3}, {"kind": "cookies", "x": 3, "z": 8}]})");
    }
    const auto cookiesAfterRun = [this] {
        Play("tap Road\n wait 3");
        return Pass().CollectedCookieAmount();
    };
    Arrive(2);
    EXPECT_EQ(cookiesAfterRun(), 0);
    ActiveLoader().LoadNextLevel();
    Reload();
    EXPECT_EQ(cookiesAfterRun(), 3);
    // Compares addresses: the one chest found must be the seasonal object itself.
    EXPECT_EQ(&The<Chest>(), The<ChestParent>().chestXmas.Get());

    SetParameter("isXmas", 0);
    for (int level = 0; level < 2; ++level) ActiveLoader().LoadNextLevel();
    Reload();
    EXPECT_EQ(FindComponent<CollectibleCookie>(), nullptr);
    EXPECT_EQ(&The<Chest>(), The<ChestParent>().chestNormal.Get());
    OpenTab("WandsTab");
    Play("drag 0.9 0.2 0.1 0.2 0.2\n wait 0.5\n expect text Come back for the next event!");
    EXPECT_FALSE(game->CanTap("WatchForCookies"));
}

TEST(GiftTableTest, AWrongTableIsRefusedWithThePlaceInIt) {
    // A sound first row, left open so that each case can add a second one. The complaints
    // therefore name index 1, counted from zero.
    const std::string first =
        R"([{"id": 1, "cookieCost": 10, "kind": "money", "name": "A", "icon": "icons/Coin"}, )";
    // A cost equal to the one before is refused as well, so costs have to rise from gift to gift.
    // The last case lacks the field that a pet gift needs.
    for (const auto& [gift, complaint] :
         {std::pair{R"("id": 2, "cookieCost": 20, "kind": "socks")", R"([1].kind: unknown gift "socks")"},
          {R"("id": 2, "cookieCost": 10, "kind": "money")", "[1].cookieCost"},
          {R"("id": 1, "cookieCost": 20, "kind": "money")", "[1].id"},
          {R"("id": 2, "cookieCost": 20, "kind": "pet")", "pet"}}) {
        const DataNode table =
            DataNode::Parse(first + R"({"name": "A", "icon": "icons/Coin", )" + gift + "}]", "Gifts.json");
        EXPECT_THAT([&] { GiftTable().Read(table); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Testing

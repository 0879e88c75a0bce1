/*
 * Plays the pet system through the real user interface and checks it against saved values, the
 * meter, and the damage a target records. Each room test writes its save first, then boots the
 * level and opens the room, because the game reads ownership and levels from that save. The egg
 * tests lay a track instead and follow the pet from the broken egg to the success screen. The
 * game's singletons, such as PetManager and HeartManager, are the state shared between scripted
 * taps and direct calls. The last two tests boot nothing and read the data tables alone.
 */
#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/Pets/PetTable.h"
#include "framework/Packages/UpgradeSystem/ResourceChangeEvent.h"
#include "game/Events/BossEvents.h"
#include "game/Gameplay/Pets/EggParent.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Pets/PlayerPetParent.h"
#include "game/Gameplay/Pets/RunnerPetCollect.h"
#include "game/UI/Pets/DpsMeterUI.h"
#include "game/UI/Pets/PetUpgradeUI.h"
#include "platform/Data/Assets.h"
#include "platform/Navigation/NavigationSurface.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/Outline.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/WorldPin.h"
#include "tests/game/RunTest.h"
#include "tests/playtest/TrackTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// The lookup is dereferenced at once, so the id must be one the running PetManager knows, and the
// game must be booted first.
Pet& PetNamed(std::string_view id) {
    return *PetManager::Instance().FindPet(id);
}

int Hearts() {
    return HeartManager::Instance().CollectedHeartAmount();
}

/// Keeps the damage of each hit.
class Target final : public Component, public IHitable {
public:
    std::vector<int> hits;

    void OnHit(int damage) override { hits.push_back(damage); }
};

/// A wide target that keeps ahead of the character.
Target& AddTargetAhead() {
    // As a child of the character the target moves along with it, so the distance stays at 10
    // however long the run lasts. The trigger is 20 wide, which catches shots that leave at an
    // angle.
    SceneObject& object = FindComponent<Player>()->Object().AddChild("Target", kForward * 10.0f);
    object.Add<BoxCollider>(Vector3{20, 8, 1}).SetTrigger(true);
    return object.Add<Target>();
}

// Saves have to be set before OpenRoom, since it boots the game. Carry leaves the finger down so
// that a test can look at the middle of a drag; Drop is the full gesture.
class PetRoomTest : public RunTest {
protected:
    static constexpr int kLevelWithBar = 4;
    /// On the screen, away from the summon spot.
    const Vector2 kLawn{0.5f, 0.45f};

    // Writes one save entry for each id, so repeated calls add up. The doubled braces are format
    // escapes: "Fox" becomes {"PET_OPENEDFox": 1}.
    void Own(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) SetSave(fmt::format(R"({{"PET_OPENED{}": 1}})", id));
    }

    void OpenRoom() {
        // Set ahead of OpenLevel, which boots the game with these options.
        options.isOffline = true;
        OpenLevel(kLevelWithBar);
        Play("tap PetsTab\n until PetScreenState\n wait 1");
    }

    static SceneObject& InRoom(std::string_view id) {
        // The search starts one level above petsParent, so it also finds a pet that is not beneath
        // petsParent itself. The id must be present, as the result is dereferenced.
        return *PetManager::Instance().petsParent->Parent()->FindDescendant(id);
    }

    /// Takes the pet where it is in this very frame, since it may be walking.
    void Carry(std::string_view id, Vector2 to) {
        // A pet can be hidden behind another or behind a button, and a press there would take hold
        // of the wrong thing. The finger stays down at the end, so the caller has to release it.
        game->Until([&] { return game->CanTap(id); }, "a free view of the pet");
        game->Press(game->PlaceOf(id));
        game->Frames(2);
        game->Move(to);
        game->Frames(2);
    }

    void Drop(std::string_view id, Vector2 at) {
        Carry(id, at);
        game->Release(at);
        // Half a second lets the pet settle at its spot before positions are compared.
        game->Wait(0.5f);
    }

    Vector2 Stone() const { return game->PlaceOf("SummonArea"); }
    static std::string Meter() { return The<DpsMeterUI>().dpsText->Text(); }

    static std::string MeterWith(float petDps) {
        // The two rates are added before rounding up, as rounding each alone could differ: 10.4 +
        // 5.3 gives 16, while 11 + 6 gives 17.
        return fmt::format("DPS: {}", CeilToInt(Shooter().PlayerDps() + petDps));
    }
};

TEST_F(PetRoomTest, PetsWanderOnTheMeshOnlyWhileTheRoomIsShown) {
    for (const auto& entry : Content::Tables::Pets().pets) Own({entry.id});
    OpenRoom();
    // With several pets owned and no choice saved, none is deployed, so all of them are free to
    // walk.
    EXPECT_FALSE(PetManager::Instance().chosenPet);

    const auto pets = PetManager::Instance().petsParent->CopyOfChildren();
    ASSERT_EQ(pets.size(), Content::Tables::Pets().pets.size());
    std::map<std::string, Vector3> last;
    std::map<std::string, float> walked;
    // 900 looks of 4 frames each make 3600 frames, time enough for each pet to set out more than
    // once.
    for (int look = 0; look < 900; ++look) {
        game->Frames(4);
        for (const Ref<SceneObject>& pet : pets) {
            const Vector3 here = pet->Position();
            // Checked at each look rather than at the end, so a pet that leaves the mesh for a
            // moment is caught too.
            ASSERT_TRUE(Navigation::NearestPoint(here, 0.05f)) << pet->Name();
            // The length of the path is summed, not the distance from the start, so a pet that
            // returns to its first spot still counts as walking. The first look has no earlier
            // position to measure from.
            if (look > 0) walked[pet->Name()] += glm::distance(here, last[pet->Name()]);
            last[pet->Name()] = here;
        }
    }
    for (const auto& [name, distance] : walked) EXPECT_GT(distance, 5.0f) << name;

    Play("tap HomeTab\n until LevelStartState");
    // Taken once the home screen is up, so that a last step made during the switch does not count.
    const Vector3 asleep = pets[0]->Position();
    Play("wait 10");
    EXPECT_EQ(pets[0]->Position(), asleep);
}

// As they wander, the pets crowd together at times, and their tags would then cover each other.
TEST_F(PetRoomTest, TheTagsOfEveryPetStayApartAndOnTheScreen) {
    for (const auto& entry : Content::Tables::Pets().pets) Own({entry.id});
    OpenRoom();

    struct Tag {
        std::string pet;
        Ref<WorldPin> pin;
    };
    std::vector<Tag> tags;
    for (const Ref<SceneObject>& pet : PetManager::Instance().petsParent->CopyOfChildren())
        tags.push_back({pet->Name(), pet->FindDescendant("Tag")->Get<WorldPin>()});
    const Rect view{{0.0f, 0.0f}, Screen::Size()};
    int shiftedLooks = 0;
    for (int look = 0; look < 450; ++look) {
        game->Frames(4);
        // The other tags, and the buttons over the room.
        std::vector<std::pair<std::string, Rect>> taken;
        // The list starts with the active buttons and grows by each tag already checked. So each
        // tag meets all the buttons, and each pair of tags is compared once.
        for (const SceneObject* button : tags[0].pin->covers->Children()) {
            if (button->IsActiveInHierarchy())
                taken.emplace_back(button->Name(), button->Get<RectTransform>().ScreenRect());
        }
        bool isShifted = false;
        for (const Tag& tag : tags) {
            const Rect box = tag.pin->footprint->ScreenRect();
            ASSERT_TRUE(view.Contains(box.position) && view.Contains(box.Max())) << tag.pet << " at " << look;
            isShifted |= tag.pin->Shift() != Vector2(0.0f);
            for (const auto& [name, other] : taken) {
                // The comparisons are strict, so boxes that only share an edge do not meet: one
                // that ends at x = 100 and one that begins there pass.
                const bool meet = box.position.x < other.Max().x && other.position.x < box.Max().x &&
                                  box.position.y < other.Max().y && other.position.y < box.Max().y;
                ASSERT_FALSE(meet) << tag.pet << " and " << name << " at " << look;
            }
            taken.emplace_back(tag.pet, box);
        }
        shiftedLooks += isShifted ? 1 : 0;
    }
    // Otherwise the pets never met, and this proved nothing.
    EXPECT_GT(shiftedLooks, 0);
}

// Follows one drag after another: Fox onto the stone, Bee in its place, then Bee out onto the
// lawn. The steps build on each other, so their order matters.
TEST_F(PetRoomTest, DraggingDeploysSwapsAndWithdraws) {
    Own({"Fox", "Bee"});
    OpenRoom();
    const PetManager& pets = PetManager::Instance();
    const PlayerPetParent& holder = The<PlayerPetParent>();
    const Outline& stoneRim = pets.Object().Get<Outline>();
    const Vector2 stone = Stone();
    // Both values are read while no pet is deployed, as the baseline for what the traits add.
    const int damage = Shooter().FinalDamage();
    const float cooldown = Shooter().FinalCooldown();
    EXPECT_FALSE(game->CanTap("PetStats"));

    Carry("Fox", stone);
    // The finger is still down here: both rims light up while the pet hovers over the stone,
    // before anything is deployed.
    EXPECT_TRUE(stoneRim.IsEnabled() && InRoom("Fox").Get<Outline>().IsEnabled());
    game->Release(stone);
    Play("wait 0.5\n expect pref CHOSEN_PET_UNIQUE_ID Fox");
    EXPECT_FALSE(stoneRim.IsEnabled());
    EXPECT_EQ(InRoom("Fox").Position(), pets.spawnPos->Position());
    EXPECT_EQ(Shooter().FinalDamage(), damage + 2);
    EXPECT_EQ(Shooter().FinalCooldown(), cooldown) << "the second trait is still closed";
    EXPECT_EQ(Meter(), MeterWith(PetNamed("Fox").PetDps()));
    EXPECT_TRUE(game->CanTap("PetStats") && game->CanTap("TagUpgrade"));

    // Kept as a Ref because it turns false once the object is gone. That tells a kept copy from a
    // new one here, and proves below that the swap removed Fox's copy.
    const Ref<Pet> follower = holder.current;
    Play("tap Fox");
    EXPECT_TRUE(follower && holder.current == follower) << "deploying it again keeps its copy";

    Drop("Bee", stone);
    EXPECT_EQ(holder.current->uniqueID, "Bee");
    EXPECT_FALSE(follower);
    EXPECT_LT(Shooter().FinalCooldown(), cooldown);
    EXPECT_EQ(Meter(), MeterWith(PetNamed("Bee").PetDps()));
    // The pet that was replaced must land on the mesh again, or it could not go on walking.
    EXPECT_TRUE(Navigation::NearestPoint(InRoom("Fox").Position(), 0.1f));

    Carry("Bee", kLawn);
    // The rim goes out as soon as the pet leaves the stone, still before the release.
    EXPECT_FALSE(stoneRim.IsEnabled());
    game->Release(kLawn);
    game->Wait(0.5f);
    // Withdrawing has to clear the choice, the copy beside the character and the stored key
    // together; a key left behind would bring the pet back at the next start.
    EXPECT_FALSE(pets.chosenPet || holder.current || Prefs::HasKey(PetManager::ChosenPrefsKey));
    EXPECT_EQ(Meter(), MeterWith(0.0f));
    EXPECT_FALSE(game->CanTap("PetStats") || game->CanTap("TagUpgrade"));
}

TEST_F(PetRoomTest, AnInterruptedDragChangesNothingAndAWithdrawnPetWalksAgain) {
    Own({"Chick"});
    OpenRoom();
    const PetManager& pets = PetManager::Instance();
    ASSERT_TRUE(pets.chosenPet) << "an only pet is deployed unasked";

    Carry("Chick", kLawn);
    // Finger 1 goes down and up while the first finger still holds the pet. If its release ended
    // the drag, the pet would be back at spawnPos or withdrawn.
    game->Press({0.3f, 0.5f}, 1);
    game->Release({0.3f, 0.5f}, 1);
    game->Frames(2);
    EXPECT_NE(InRoom("Chick").Position(), pets.spawnPos->Position()) << "a second finger is ignored";
    // Losing focus ends the drag without a drop, so the pet returns to the stone and stays chosen.
    Play("focus off\n focus on\n wait 0.2");
    ASSERT_TRUE(pets.chosenPet);
    EXPECT_EQ(InRoom("Chick").Position(), pets.spawnPos->Position());

    Play("tap HomeTab\n wait 1\n tap PetsTab\n wait 1");
    Drop("Chick", kLawn);
    const Vector3 start = InRoom("Chick").Position();
    // The pet must get more than 1 unit from where it was dropped within 30 seconds; it may rest
    // before it sets out, hence the long limit.
    game->Until([&] { return glm::distance(InRoom("Chick").Position(), start) > 1.0f; }, "a walk", 30.0f);
}

TEST_F(PetRoomTest, UpgradesAndRefundsBalanceAndReachThePetInTheRun) {
    Own({"Snail"});
    SetSave(R"({"TotalHeart": 1099})");
    OpenRoom();
    Play("tap TagUpgrade\n until PetInfoScreenState\n wait 0.5\n expect text Unlocked at level 5");
    const PetUpgradeUI& panel = The<PetUpgradeUI>();
    // At level 0 nothing has been spent, so there is nothing to refund.
    EXPECT_FALSE(panel.refundButton->IsEnabled());

    const auto upgradeFourTimes = [&] {
        for (int i = 0; i < 4; ++i) Play("tap UpgradePet");
    };
    upgradeFourTimes();
    // Four upgrades take 1000 hearts together, so 1099 - 1000 leaves 99. The button and a direct
    // call must then both refuse.
    EXPECT_EQ(Hearts(), 99);
    EXPECT_FALSE(panel.upgradeButton->IsEnabled() || PetNamed("Snail").TryUpgradePet());
    // A refund returns the whole 1000 and stores level 0. The levels on screen count from one:
    // stored level 4 is shown as level 5, where the second trait opens.
    Play("expect text Second Trait\n tap RefundPet\n wait 2\n expect text 1099\n expect pref PET_LVSnail 0");
    EXPECT_EQ(Hearts(), 1099);
    EXPECT_EQ(Meter(), MeterWith(5.0f));

    upgradeFourTimes();
    Play("tap HomeTab\n until LevelStartState\n wait 0.5");
    const Target& target = AddTargetAhead();
    StartRun();
    // The character's own shots would also hit the target, so its firing is stopped and the last
    // hit is the pet's.
    Shooter().StopAllRoutines();
    game->Wait(3.0f);
    // Four levels raise the hit from 5 to 9. Reading the last hit needs at least one, and the
    // three seconds leave time for it.
    EXPECT_EQ(target.hits.back(), 9);
}

TEST_F(PetRoomTest, TheSecondTraitAppliesFromItsLevel) {
    Own({"Frog", "Fox"});
    SetSave(R"({"CHOSEN_PET_UNIQUE_ID": "Frog", "PET_LVFrog": 3})");
    OpenLevel();
    const PlayerData& tuning = *Shooter().playerData;
    // Stored level 3 is one below the second trait, so only the first, range, is in effect.
    EXPECT_EQ(tuning.distanceAddition, 2.0f);
    EXPECT_EQ(tuning.damageAddition, 0.0f);

    PetNamed("Frog").SetPetLevel(4);
    // The new level shows in the tuning once the skills are applied again.
    PetManager::Instance().chosenPet->ApplySkills();
    EXPECT_EQ(tuning.damageAddition, 1.0f);
}

TEST_F(PetRoomTest, DamagedValuesGiveNothingAndBreakNothing) {
    Own({"Chick", "Frog", "Fox"});
    // Mixes an unknown id, a negative and a huge level, text or a number where a date belongs, and
    // a date that cannot exist. TotalHeart is 47 short of INT_MAX.
    SetSave(R"({"CHOSEN_PET_UNIQUE_ID": "Nobody", "TotalHeart": 2147483600, "PET_LVChick": -7,
        "PET_LVFrog": 2147483647, "LastCollectedStartedChick": "yesterday", "LastCollectedStartedFrog": 12,
        "LastCollectedStartedFox": "01/01/0001 00:00:00", "PET_OPENEDDragon": "no", "IsTakenFromBossDragon": 1,
        "HatchStartedDragon": "13/45/2026 99:00:00"})");
    OpenRoom();
    PetManager& pets = PetManager::Instance();
    EXPECT_FALSE(pets.chosenPet);
    // Level -7 is priced like the first upgrade.
    EXPECT_EQ(PetNamed("Chick").UpgradeCost(), 100);
    // Adding up the cost of that many levels must not overflow into a negative refund.
    EXPECT_GT(PetNamed("Frog").TotalConsumedHearth(), 0);
    EXPECT_FALSE(PetNamed("Frog").TryUpgradePet());
    // The total equals the cap of a single pet: Fox's very old start is cut to the maximum, and
    // the two unreadable starts add nothing.
    EXPECT_EQ(pets.GetTotalCollectedHeart(), Pet::MaxHeartGeneration);
    // An unreadable start is replaced by the present time, so that the pet can earn again.
    EXPECT_THAT(Prefs::GetString("LastCollectedStartedChick"), testing::StartsWith("01/05/2026"));

    Play("tap CollectHearts\n expect text 3 h 59 m\n clock 4\n wait 1.5\n tap HatchEgg");
    // The collected hearts would pass INT_MAX, so the amount stops there instead of wrapping to a
    // negative number.
    EXPECT_EQ(Hearts(), INT_MAX);
    EXPECT_TRUE(PetNamed("Dragon").IsAcquired());
}

TEST_F(PetRoomTest, DuplicatesPayByTypeAndGrantsAddHearts) {
    Own({"Chick", "Fox"});
    OpenLevel();
    PetManager& pets = PetManager::Instance();
    const Heard<NewPetAcquiredEvent> acquired;
    EXPECT_EQ(Hearts(), 100);

    PetNamed("Chick").AcquireInGameWithRewarded();
    PetNamed("Fox").AcquireInGameWithRewarded();
    PetNamed("Frog").AcquireInGameWithRewarded();
    // Two duplicates pay 1500 together, 100 + 1500 = 1600. Frog is new, so it raises the event and
    // pays nothing.
    EXPECT_EQ(Hearts(), 1600);
    EXPECT_EQ(acquired.events.size(), 1U);
    // The first egg of Whale is kept as an egg and pays nothing; the second is a duplicate and
    // pays 2000.
    pets.GiveEgg(PetNamed("Whale"));
    EXPECT_EQ(Hearts(), 1600);
    pets.GiveEgg(PetNamed("Whale"));
    EXPECT_EQ(Hearts(), 3600);
    EventBus<ResourceChangeEvent>::Emit(this, {"Coin", -3.5f});
    // The half is dropped from the change: 3600 - 3 = 3597.
    EXPECT_EQ(Hearts(), 3597);

    std::set<std::string> drawn;
    // A set keeps each id once and in order, so the check does not depend on the order of the
    // draws. Fifty draws make it very unlikely that one of two pets is missed.
    for (int i = 0; i < 50; ++i) drawn.insert(pets.ChooseRandomPetWithType(PetType::LEGENDARY)->uniqueID);
    EXPECT_THAT(drawn, testing::ElementsAre("Dragon", "Whale"));
    std::erase_if(pets.pets, [](const Ref<Pet>& pet) { return pet->petType == PetType::RARE; });
    // With no pet of the type left, the draw answers null, which callers have to expect.
    EXPECT_EQ(pets.ChooseRandomPetWithType(PetType::RARE), nullptr);
}

TEST_F(PetRoomTest, AnEggThatHasBegunKeepsItsTurn) {
    SetSave(R"({"IsTakenFromBossDragon": 1, "IsTakenFromBossWhale": 1,
        "HatchStartedWhale": "01/05/2026 11:00:00"})");
    OpenLevel();
    // Both eggs are held, but only Whale has a start time. It must keep the place, and Dragon must
    // not start beside it, as one egg hatches at a time.
    EXPECT_EQ(PetManager::Instance().hatchingPet->uniqueID, "Whale");
    EXPECT_FALSE(PetNamed("Dragon").IsHatchingStarted());
}

TEST_F(PetRoomTest, TheMeterCanBeSwitchedOff) {
    SetRemote(R"({"toggleDps": 0})");
    OpenLevel();
    Play("autoplay 1\n expect no-text DPS");
}

// A save has to be set before LayEgg, and BreakEgg comes after it, since it steers down the middle
// and waits for the pet to come out.
class PetEggTest : public TrackTest {
protected:
    void LayEgg() { Lay(R"({"kind": "egg", "z": 40, "pet": "Snail", "health": 3})"); }

    void BreakEgg() {
        Steer(0.0f);
        game->Until([] { return FindComponent<RunnerPetCollect>() != nullptr; }, "the egg's breaking", 10.0f);
    }
};

TEST_F(PetEggTest, TheFirstPetIsOwnedAtOnceJoinsAndShootsUntilTheLevelEnds) {
    LayEgg();
    BreakEgg();
    const PlayerPetParent& holder = The<PlayerPetParent>();
    EXPECT_TRUE(holder.isFirstPet && PetNamed("Snail").IsAcquired());
    // The pet is owned when the egg breaks, yet it joins only when the character reaches it, so
    // there is no follower so far.
    EXPECT_FALSE(holder.current);

    // Without the character's own shots, each hit on the target is the pet's.
    HoldFire();
    RunTo(45.0f);
    ASSERT_TRUE(holder.current);
    EXPECT_EQ(FindComponent<RunnerPetCollect>(), nullptr);
    EXPECT_EQ(holder.Object().FindAllInChildren<Pet>().size(), 1U);
    Target& target = AddTargetAhead();
    // The pet hits once a second; the extra 0.1 makes sure of the third hit without leaving room
    // for a fourth.
    game->Wait(3.1f);
    EXPECT_THAT(target.hits, testing::ElementsAre(5, 5, 5));

    Play("until LevelSuccessState\n wait 1\n expect no-text Keep");
    // Cleared after the success screen is up, so that only shots fired after the end of the level
    // would show.
    target.hits.clear();
    game->Wait(3.0f);
    EXPECT_THAT(target.hits, testing::IsEmpty());
}

TEST_F(PetEggTest, APetHatchedEarlierInTheLevelLeavesTheEggsPetAGift) {
    SetSave(R"({"IsTakenFromBossWhale": 1})");
    LayEgg();
    PetManager& pets = PetManager::Instance();
    // Hatches Whale after the level has begun and before the egg breaks. The egg's pet must still
    // count as the first, so that cannot be judged by what is owned at the moment of breaking.
    pets.SpawnPet(*pets.hatchingPet);
    ASSERT_TRUE(PetNamed("Whale").IsAcquired());

    BreakEgg();
    EXPECT_TRUE(The<PlayerPetParent>().isFirstPet && PetNamed("Snail").IsAcquired());
    Play("until LevelSuccessState\n wait 1\n expect no-text Keep");
}

TEST_F(PetEggTest, ALaterPetIsOnlyOfferedAndLeavesTheDeployedOneInPlace) {
    SetSave(R"({"PET_OPENEDChick": 1})");
    LayEgg();
    BreakEgg();
    RunTo(45.0f);
    const PlayerPetParent& holder = The<PlayerPetParent>();
    // Chick is the only pet owned and therefore deployed; passing the egg must not swap it for
    // Snail.
    EXPECT_EQ(holder.current->uniqueID, "Chick");
    EXPECT_FALSE(holder.isFirstPet || PetNamed("Snail").IsAcquired());

    Play("until LevelSuccessState\n wait 1\n expect text Keep Dawdle?");
    // The follower must be gone when the boss scene starts.
    EventBus<BossCinematicStartedEvent>::Emit(this, {});
    EXPECT_FALSE(holder.current);
}

TEST(PetTableTest, EveryPetHasOneRoadToThePlayer) {
    std::map<std::string, int> roads;
    for (const DataNode& gift : Assets::Json("tables/Gifts").Items()) {
        if (gift.Has("pet")) ++roads[gift["pet"].As<std::string>()];
    }
    std::set<std::string> inEggs;
    for (const std::string& level : Assets::List("levels", ".json")) {
        int eggs = 0;
        for (const DataNode& piece : Assets::Json("levels/" + level)["pieces"].Items()) {
            // A piece can hold another one, and the pet is then named inside "holds"; otherwise
            // the piece itself is searched.
            if (const auto pet = piece.Find("holds").value_or(piece).Find("pet")) {
                inEggs.insert(pet->As<std::string>());
                ++eggs;
            }
        }
        EXPECT_LE(eggs, 1) << level;
    }
    for (const auto& pet : Content::Tables::Pets().pets) {
        // Each road counts as 1 and the sum must be exactly 1. A legendary pet that also sits in
        // an egg gives 0 + 1 + 1 = 2 and fails, as does a pet with no road at 0. Eggs in several
        // levels count once, but each gift counts.
        EXPECT_EQ(roads[pet.id] + inEggs.contains(pet.id) + (pet.type == PetType::LEGENDARY), 1) << pet.id;
    }
}

TEST(PetTableTest, RefusesAWrongEntryWithItsPlace) {
    const std::string table = Assets::ReadFile("tables/Pets.json");
    // Each case holds the text to replace, the wrong text, and the part of the message that names
    // the place.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("id": "Frog")", R"("id": "Chick")", "[1].id"},
        {R"("pets/Chick")", R"("pets/Yeti")", "unknown model"},
        {R"(, {"stat": "range", "plus": 1})", "", "[0].traits"},
        {R"("times": 1.05)", R"("times": 1.05, "plus": 1)", "[0].traits[0]"},
        {"[2, 0.5]", "[2]", "[0].damage"},
    };
    for (const auto& [right, wrong, complaint] : cases) {
        std::string text = table;
        // Only the first match is replaced, in a fresh copy, so the cases do not add up. The text
        // must occur in the table exactly as written, or replace throws out_of_range; a change to
        // the table's wording has to be repeated here.
        text.replace(text.find(right), right.size(), wrong);
        EXPECT_THAT([&] { DataNode::Parse(text, "Pets.json").As<Content::Tables::PetTable>(); },
                    testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Testing

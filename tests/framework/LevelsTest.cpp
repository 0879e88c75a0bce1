/*
 * Checks how levels are chosen, loaded, completed and resumed. `BootLevels` writes a module list
 * from a string of letters, the tests then drive the active loader and progression manager through
 * the service locator, and events, log lines and stored progress show the outcome. Two indices run
 * through all of it: the position in the level list, and a virtual index that goes on counting
 * when the list is used again. The last test carries progress across separate processes through a
 * shared data folder.
 */
#include <climits>
#include <fstream>
#include <set>

#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/LevelManagement/LoadFirstLevelOnInit.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

using Progress = PrefsGateway::LevelManagement;

// Asks the locator at every call, because some tests boot several registries in turn and a kept
// reference would belong to an earlier one.
ILevelLoader& Loader() {
    return LevelServiceLocator::Instance().ActiveLoader();
}

ProgressionManager& Progression() {
    return LevelServiceLocator::Instance().ActiveProgressionManager();
}

/// The list position and the virtual index.
std::pair<int, int> Place() {
    // During the first pass the two are equal. Afterwards they part: with four levels, the virtual
    // index can be 7 while the position is at most 3.
    return {Loader().CurrentLevelIndex(), Loader().VirtualCurrentLevelIndex()};
}

// The win has to be reported first, since it counts for the level that is current at that moment.
void WinAndGoOn() {
    Progression().HandleLevelComplete(true);
    Loader().LoadNextLevel();
}

/// One level scene for each letter of `kinds`: t for a tutorial, n for a normal one.
void BootLevels(ModuleRegistry& registry, std::string_view kinds, const std::string& loaderSettings = {}) {
    std::string levels;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string path = "Levels/L" + std::to_string(i);
        // Tests that boot several times meet the same paths again, so a scene is registered only
        // once.
        if (!Scenes::IndexOf(path)) Scenes::Register(path, {});
        levels += fmt::format(R"({}{{"scene": "{}", "levelType": "{}"}})", i ? "," : "", path,
                              kinds[i] == 't' ? "Tutorial" : "Normal");
    }
    // The locator stands first because the modules after it register themselves there.
    // `loaderSettings` is placed right behind the loader's type and so has to begin with a comma
    // when it is not empty.
    BootModules(registry, R"({"type": "LevelServiceLocator"}, {"type": "SceneLevelLoader")" + loaderSettings +
                              R"(}, {"type": "SceneLevelDatabase", "Levels": [)" + levels +
                              R"(]}, {"type": "ProgressionManager"})");
}

using LevelOrder = FrameworkTest;

TEST_F(LevelOrder, LoadsAreAnnouncedBeforeTheSceneArrives) {
    BootLevels(registry, "tnnnn");
    std::vector<std::string> events;
    EventBus<LevelLoadStartedEvent>::AddListener([&](Sender, const LevelLoadStartedEvent& e) {
        events.push_back(fmt::format("{}>{} {} {}>{}", e.CurrentLevelIndexBeforeLoad,
                                     e.CurrentLevelIndexAfterLoad, e.IsReload, e.VirtualLevelIndexBeforeLoad,
                                     e.VirtualLevelIndexAfterLoad));
    });
    std::string arriving;
    EventBus<LevelLoadCompletedEvent>::AddListener([&](Sender, const LevelLoadCompletedEvent& e) {
        // Records the active scene at the moment of the event: completion is announced while the
        // old scene, "Empty", is still the active one.
        arriving = e.CurrentLevelNameAfterLoad + " in " + Scenes::ActivePath();
    });

    CreateObject("Starter").Add<LoadFirstLevelOnInit>();
    Frames();
    EXPECT_EQ(arriving, "Level_0 in Empty");
    EXPECT_EQ(Scenes::ActivePath(), "Levels/L0");

    Loader().LoadNextLevel();
    Loader().ReloadCurrentLevel();
    // 6 % 5 is 1, the current level, so this counts as a reload and the virtual index stays at 1.
    Loader().LoadLevelWithIndex(6);
    // -3 becomes 0, yet the virtual index still steps forward, from 1 to 2.
    Loader().LoadLevelWithIndex(-3);
    // 9 % 5 is 4. The last argument makes the virtual index take that position, 4, instead of
    // stepping to 3.
    Loader().LoadLevelWithIndex(9, {}, true);
    EXPECT_THAT(events, ElementsAre("-1>0 false -1>0", "0>1 false 0>1", "1>1 true 1>1", "1>1 true 1>1",
                                    "1>0 false 1>2", "0>4 false 2>4"));
    EXPECT_THAT(Warnings(), Contains("SceneLevelLoader (base): Level index too high. Given: 6 LevelCount: 5. "
                                     "Applying modulo operator."));
    EXPECT_THAT(Warnings(),
                Contains("SceneLevelLoader (base): Level index negative. Given: -3. Assuming 0."));
    EXPECT_THAT(InfoLines(), Contains("LevelServiceLocator: Registering level loader (SceneLevelLoader)"));
    EXPECT_EQ(LevelServiceLocator::Instance().ActiveDatabase()[4].Name(), "L4");
}

TEST_F(LevelOrder, ALevelIsCompletedOnceAndOnlyASuccessIsStored) {
    BootLevels(registry, "nnn");
    std::vector<std::string> completions;
    EventBus<LevelCompletedEvent>::AddListener([&](Sender, const LevelCompletedEvent& e) {
        // The stored value is read inside the listener, which shows that a success is saved before
        // it is announced.
        completions.push_back(fmt::format("{} {} {} stored {}", e.LevelIndex, e.VirtualLevelIndex,
                                          e.IsSuccess, Progress::LastSuccessfulLevelIndex().Value()));
    });
    Progression().HandleLevelComplete(true);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("ProgressionManager: Cannot handle level complete, no levels are loaded yet!"));

    Loader().SmartLoad();
    // The current level has not been completed, so a second smart load is refused.
    EXPECT_THROW(Loader().SmartLoad(), VarnelCommonException);
    Progression().HandleLevelComplete(false);
    // The loss has already settled this level, so the win is ignored with a warning and nothing is
    // stored.
    Progression().HandleLevelComplete(true);
    EXPECT_THAT(Warnings(),
                ElementsAre("ProgressionManager: Complete of level 0 already handled! Ignoring."));
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());

    // After a loss the smart load brings level 0 back; after the win that follows, the next one
    // goes on to level 1.
    Loader().SmartLoad();
    Progression().HandleLevelComplete(true);
    Loader().SmartLoad();
    EXPECT_FALSE(Loader().IsInRandomLevelMode());
    // The overrides report a completion of level 2 while level 1 is being played. As 2 is the last
    // of three, the list counts as won and random mode begins, but the current level stays open
    // and the place remains (1, 1).
    Progression().HandleLevelComplete(true, 0, {.levelIndexOverride = 2, .virtualLevelIndexOverride = 12});
    EXPECT_TRUE(Loader().IsInRandomLevelMode());
    EXPECT_FALSE(Progression().DidHandleCompleteForCurrentLevel());
    EXPECT_THAT(completions, ElementsAre("0 0 false stored -1", "0 0 true stored 0", "2 12 true stored 2"));
    EXPECT_EQ(Place(), std::pair(1, 1));
}

TEST_F(LevelOrder, AfterTheLastLevelTheRestAreDrawnWithoutTutorialsOrRepeats) {
    BootLevels(registry, "ttnnn");
    Loader().LoadFirstLevel();
    for (int level = 0; level < 4; ++level) WinAndGoOn();
    ASSERT_EQ(Place(), std::pair(4, 4));

    std::set<std::pair<int, int>> steps;
    // Positions 2, 3 and 4 are the normal levels, which allows six ordered pairs without repeats.
    // A hundred steps give each pair ample chances, and comparing whole sets catches a forbidden
    // pair as well as a missing one.
    for (int level = 0; level < 100; ++level) {
        const int before = Loader().CurrentLevelIndex();
        WinAndGoOn();
        steps.emplace(before, Loader().CurrentLevelIndex());
    }
    EXPECT_EQ(steps, (std::set<std::pair<int, int>>{{2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 3}}));
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 104);
}

TEST_F(LevelOrder, TheLinearOrderRepeatsWithoutTutorials) {
    // This value must have no effect, since the settings below make the virtual index volatile; it
    // starts at 0.
    Progress::LastSuccessfulVirtualLevelIndex().SetValue(40);
    BootLevels(registry, "tntn",
               R"(, "LevelLoadMethodAfterCompletion": "Linear", "VirtualLevelIndexPersistence": "Volatile")");
    Loader().LoadFirstLevel();
    std::string order;
    // The step expression wins and moves on after each digit. The tutorials at 0 and 2 appear in
    // the first pass only, so 0123 is followed by 1313 and so on, and seven wins bring the virtual
    // index to 7.
    for (int level = 0; level < 7; ++level, WinAndGoOn())
        order += std::to_string(Loader().CurrentLevelIndex());
    EXPECT_EQ(order, "0123131");
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 7);
}

TEST_F(LevelOrder, DamagedProgressStillLeadsToALevel) {
    for (const int stored : {INT_MIN, -7, 3, 1000, INT_MAX}) {
        // Each round needs its own registry, which ends with the round, because a second locator
        // is not accepted beside the first.
        ModuleRegistry modules;
        Progress::LastSuccessfulLevelIndex().SetValue(stored);
        Progress::LastSuccessfulVirtualLevelIndex().SetValue(stored);
        BootLevels(modules, "nnn");
        Loader().LoadFirstLevel();
        // The next level is the one after the stored one, wrapped to three levels: 3 gives 4 % 3 =
        // 1 and 1000 gives 1001 % 3 = 2. The sum is made in `long long` since INT_MAX + 1 would
        // overflow an int.
        EXPECT_EQ(Loader().CurrentLevelIndex(), stored < 0 ? 0 : (stored + 1LL) % 3);
        // The virtual index is limited before one is added, so -7 leads to 0 and INT_MAX to
        // 1,000,000,001.
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), std::clamp(stored, -1, 1'000'000'000) + 1);
    }

    // Marks the list as won, so the level is drawn. The only normal level is at 2, which makes the
    // result certain whatever random state replaces the unusable one.
    Progress::DidCompleteAtLeastOnce().SetValue(true);
    for (const char* state : {"", "{", R"({"s0":0,"s1":0,"s2":0,"s3":0})"}) {
        ModuleRegistry modules;
        Prefs::SetString("level_loader_random_state", state);
        BootLevels(modules, "ttn");
        Loader().LoadFirstLevel();
        EXPECT_EQ(Loader().CurrentLevelIndex(), 2);
    }
    EXPECT_EQ(log.Count("The stored random state is unusable"), 3);
}

TEST_F(LevelOrder, LoadsThatCannotBeDoneLeaveTheLoaderUsable) {
    BootLevels(registry, "");
    Loader().LoadFirstLevel();
    Loader().LoadNextLevel();
    Loader().ReloadCurrentLevel();
    const auto refusal = HasSubstr("The level list is empty");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SceneLevelDatabase (base): Level count is 0. Did you forget "
                                              "to register your levels on the level database?",
                                              refusal, refusal, refusal));

    // The reference stays valid because no further level is added to the vector; later steps only
    // change this one.
    SceneLevel& level = SceneLevelDatabase::Instance().Levels.emplace_back();
    level.sceneReference = "Nowhere";
    EXPECT_THROW(Loader().LoadFirstLevel(), std::out_of_range);
    // The failed load must not leave the loader busy, or the reload below would be refused.
    EXPECT_FALSE(Loader().IsLoading());

    level.sceneReference = "Empty";
    // Asks for another load from within the completion event, when the loader still counts as
    // loading. The request is refused with an error.
    EventBus<LevelLoadCompletedEvent>::AddListener([] { Loader().LoadNextLevel(); });
    Loader().ReloadCurrentLevel();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("SceneLevelLoader (base): Already loading a level! Ignoring load request."));

    // With the list won, tutorials are left out, and this one is all there is. The search for a
    // level could never end, so it throws.
    level.levelType = LevelType::Tutorial;
    Progress::DidCompleteAtLeastOnce().SetValue(true);
    EXPECT_THROW(Loader().LoadNextLevel(), PossibleInfiniteLoopException);
    EXPECT_THROW(Loader().LoadFirstLevel(), PossibleInfiniteLoopException);
}

TEST_F(LevelOrder, AdditiveLevelsReplaceOnlyEachOther) {
    BootLevels(registry, "nn", R"(, "LevelSceneLoadMode": "Additive")");
    Loader().LoadFirstLevel();
    Frames();
    Loader().LoadNextLevel();
    Frames();
    Loader().ReloadCurrentLevel();
    Frames();
    // The starting scene stays loaded next to the levels, while the first level goes when the
    // second arrives.
    EXPECT_TRUE(Scenes::IsLoaded("Empty"));
    EXPECT_FALSE(Scenes::IsLoaded("Levels/L0"));
    EXPECT_TRUE(Scenes::IsLoaded("Levels/L1"));
}

TEST_F(LevelOrder, TemplateLevelsStandAtTheOriginOneAtATime) {
    for (const char* name : {"Cave", "Cliff"}) {
        DataReferences::RegisterTemplate(
            Template(name, [](SceneObject& level) { level.SetLocalPosition(kUp); }));
    }
    BootModules(registry, R"({"type": "LevelServiceLocator"}, {"type": "TemplateLevelLoader"},
        {"type": "TemplateLevelDatabase", "Levels": [{"template": "Cave", "levelAdRelation": "NoRewarded"}, {"template": "Cliff"}]})");
    Loader().LoadFirstLevel();
    const ILevel& cave = TemplateLevelLoader::Instance().CurrentLevelInDatabase();
    EXPECT_TRUE(cave.CanShowInter() && !cave.CanShowRewarded());
    Loader().LoadNextLevel();
    Frames();
    EXPECT_EQ(FindWithName("Cave"), nullptr);
    ASSERT_NE(FindWithName("Cliff"), nullptr);
    EXPECT_EQ(FindWithName("Cliff")->Position(), Vector3(0.0f));

    // Removes the running level without the loader's knowledge. The next load reports that there
    // is nothing to unload and still builds Cave.
    DestroyImmediate(*FindWithName("Cliff"));
    Loader().LoadNextLevel();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("TemplateLevelLoader (base): Skipping unload because previousLevelIndex is 1, "
                            "but previousLevelRuntime is invalid!"));
    EXPECT_NE(FindWithName("Cave"), nullptr);
}

// The places, as position and virtual index, right after the first load and at the end of one
// sitting.
struct Sitting {
    std::pair<int, int> first;
    std::pair<int, int> last;
};

/// Starts the game in a process of its own, wins some levels, loses the next and quits.
Sitting PlayInAnotherProcess(const TempFolder& folder, std::uint32_t seed, int wins) {
    // The child process shares no memory with the test, so it reports through a file in the same
    // folder that holds the game's data.
    const auto report = folder.Path() / "places";
    const auto play = [&] {
        Engine engine({.dataFolder = folder.Path(), .seed = seed});
        ModuleRegistry registry;
        EventBusConfigModule busConfig;
        busConfig.Bootstrap();
        // Thirty levels: a tutorial at 0 and normal ones from 1 to 29.
        BootLevels(registry, "t" + std::string(29, 'n'));
        engine.Start({});

        std::ofstream places(report);
        Loader().LoadFirstLevel();
        places << Place().first << ' ' << Place().second << ' ';
        for (int level = 0; level < wins; ++level) WinAndGoOn();
        Progression().HandleLevelComplete(false);
        places << Place().first << ' ' << Place().second;
    };
    // `play` returns before `_Exit`, so the report is closed and the engine is gone by then;
    // `_Exit` would not flush or destroy anything itself.
    EXPECT_EXIT((play(), std::_Exit(0)), testing::ExitedWithCode(0), "");

    Sitting sitting;
    std::ifstream(report) >> sitting.first.first >> sitting.first.second >> sitting.last.first >>
        sitting.last.second;
    return sitting;
}

TEST(Restarts, BringBackTheLevelThatWasBeingPlayed) {
    const TempFolder folder;
    EXPECT_EQ(PlayInAnotherProcess(folder, 1, 5).last, std::pair(5, 5));

    // Starting at 5, the 25th win completes level 29 and with it the list, so the remaining three
    // steps are draws. The virtual index ends at 5 + 28 = 33.
    Sitting before = PlayInAnotherProcess(folder, 2, 28);
    EXPECT_EQ(before.first, std::pair(5, 5));
    EXPECT_EQ(before.last.second, 33);

    // The list has been won, so these levels are drawn.
    for (std::uint32_t seed = 3; seed < 7; ++seed) {
        // Each start has another seed. If the lost level were drawn again instead of restored,
        // `first` would soon differ from where the last sitting ended.
        const Sitting next = PlayInAnotherProcess(folder, seed, 2);
        EXPECT_EQ(next.first, before.last);
        before = next;
    }
}

} // namespace

} // namespace Testing

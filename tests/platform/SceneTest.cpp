/*
 * Checks what components hear, and in which order, as objects are created, switched, destroyed,
 * copied and carried from scene to scene. Probes append their notices to the shared list `heard`,
 * and TakeHeard empties it, so an expectation covers just what happened since the last take. A
 * test usually gets probes from Running, sets actions on them, runs frames and then compares the
 * list. The later tests turn to loading scenes, singletons, copies and the arithmetic of poses.
 */
#include <map>

#include "platform/Core/Event.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/Singleton.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;

// Leaves an empty list behind, so that no notice is counted in two expectations.
std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

/// Writes down each notice as "<object> <notice>", and then does what the test has set for it.
class Probe final : public Component {
public:
    // Actions by the notice that sets them off, such as "frame" or "poked". A notice without an
    // entry is just written down.
    std::map<std::string, std::function<void()>> on;

    void Poke() { Hear("poked"); }

private:
    void Hear(const std::string& notice) {
        // Written down before the action runs, so whatever the action causes stands after its
        // cause in the list, and an action that throws still leaves its entry.
        heard.push_back(Object().Name() + " " + notice);
        if (on.contains(notice)) on[notice]();
    }

    void OnEdited() override { Hear("edited"); }
    void OnCreated() override { Hear("created"); }
    void OnEnabled() override { Hear("enabled"); }
    void OnFirstFrame() override { Hear("first"); }
    void OnFrame() override { Hear("frame"); }
    void OnQuit() override { Hear("quit"); }
    void OnDisabled() override { Hear("disabled"); }
    void OnDestroyed() override { Hear("destroyed"); }
};

class SceneTest : public EngineTest {
protected:
    /// A probe that is past its first frame.
    Probe& Running(const std::string& name) {
        Probe& probe = CreateObject(name).Add<Probe>();
        // The frame uses up the "first" notice, which is then dropped with those of waking, so a
        // test starts from an empty list.
        Frames();
        TakeHeard();
        return probe;
    }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(SceneTest, ASubtreeIsEditedThenCreatedThenEnabledInHierarchyOrder) {
    SceneObject& top = Spawn([](SceneObject& object) {
        // An inactive object hears only "edited"; it is neither created nor destroyed in the lists
        // below.
        object.AddChild("asleep").SetActive(false).Add<Probe>();
        // Here the object is active and only the component is off, so it is created and later
        // destroyed, but neither enabled nor disabled.
        object.AddChild("off").Add<Probe>().SetEnabled(false);
        object.AddChild("child").Add<Probe>();
        // Added last and still heard first: the order follows the hierarchy, not the order of
        // adding.
        object.SetName("top").Add<Probe>();
    });
    EXPECT_THAT(TakeHeard(),
                ElementsAre("top edited", "asleep edited", "off edited", "child edited", "top created",
                            "off created", "child created", "top enabled", "child enabled"));
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("top first", "child first", "top frame", "child frame"));

    // The second waking brings back "enabled" alone; "created" and "first" are not repeated.
    top.SetActive(false).SetActive(true);
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("top disabled", "child disabled", "top enabled", "child enabled",
                                         "top frame", "child frame"));

    // The whole subtree is disabled before any of it is destroyed, parents ahead of children in
    // both passes.
    DestroyImmediate(top);
    EXPECT_THAT(TakeHeard(), ElementsAre("top disabled", "child disabled", "top destroyed", "off destroyed",
                                         "child destroyed"));
}

TEST_F(SceneTest, AnObjectSwitchedOffWhileItWakesIsNeverEnabled) {
    Spawn([](SceneObject& object) {
        // The top object goes inactive while its child is still waiting to be created, so the
        // child's waking stops at "edited" and the top one gets no "enabled".
        object.SetName("top").Add<Probe>().on["created"] = [&object] { object.SetActive(false); };
        object.AddChild("child").Add<Probe>();
    });
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("top edited", "child edited", "top created"));
}

TEST_F(SceneTest, WhatIsRemovedDuringAFrameMissesItsTurn) {
    Probe& first = Running("first");
    Probe& destroyed = Running("destroyed");
    Probe& disabled = Running("disabled");
    Running("last");
    // The first probe in line removes two that have yet to get their turn, and then itself.
    // Neither of the two may hear "frame", while "last" must still get its own.
    first.on["frame"] = [&] {
        DestroyImmediate(destroyed.Object());
        disabled.SetEnabled(false);
        DestroyImmediate(first.Object());
        // An object destroyed from within its own callback has to stay readable while that
        // callback runs.
        EXPECT_EQ(first.Object().Name(), "first");
    };
    Frames();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("first frame", "destroyed disabled", "destroyed destroyed", "disabled disabled",
                            "first disabled", "first destroyed", "last frame"));
}

TEST_F(SceneTest, DestructionWaitsForItsDelayAndLeavesHandlesStaleForGood) {
    const Ref<Probe> probe = Running("probe");
    Event<> poke;
    poke.Add(*probe, &Probe::Poke);
    // Of two requests the earlier one counts. The later one comes due when the object is already
    // gone and must do no harm.
    Destroy(probe->Object(), 0.5f);
    Destroy(probe->Object(), 0.6f);
    // Half a second is 30 frames of a sixtieth each: after 29 the probe is alive, and the next one
    // takes it.
    Frames(29);
    ASSERT_TRUE(probe);
    Frames();
    EXPECT_FALSE(probe);

    // A new probe may take over the place of the destroyed one. Neither the old handle nor the old
    // listener may then reach it.
    Running("heir to its slot");
    poke();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THROW(probe->Poke(), StaleRefError);
    // Runs to about 0.7 seconds, past the second request at 0.6.
    Wait(0.2f);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    Probe& faulty = Running("faulty");
    Probe& sound = Running("sound");
    // Both notices get the same throwing action, one raised by the frame and one by the event, so
    // two errors are expected in the log.
    faulty.on["frame"] = faulty.on["poked"] = [] { throw std::runtime_error("out of luck"); };
    Event<int> poke;
    poke.Add(faulty, &Probe::Poke);
    poke.Add(sound, &Probe::Poke);

    Frames();
    poke(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("faulty frame", "sound frame", "faulty poked", "sound poked"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of luck"), HasSubstr("out of luck")));
}

TEST_F(SceneTest, AListenerIsRemovedByAnEqualOneAlsoDuringARaise) {
    Probe& a = Running("a");
    Probe& b = Running("b");
    Event<> poke;
    // The second probe is added twice and removed once, which leaves it one call in each raise.
    for (Probe* probe : {&a, &b, &b}) poke.Add(probe, &Probe::Poke);
    // The listener removes itself while the event is going through its list; the one after it must
    // not be skipped. The first raise thus gives a and b, the second only b.
    a.on["poked"] = [&] { poke.Remove(a, &Probe::Poke); };
    poke.Remove(b, &Probe::Poke);
    poke();
    poke();
    EXPECT_THAT(TakeHeard(), ElementsAre("a poked", "b poked", "b poked"));
}

TEST_F(SceneTest, TheLastSceneAskedForReplacesTheOldOneAfterTheFrame) {
    Running("old");
    Probe& survivor = Running("survivor");
    Scenes::KeepAcrossLoads(survivor.Object());
    for (const std::string name : {"skipped", "new"}) {
        // The name is copied into the builder, which runs during a later frame, when the loop's
        // variable is gone.
        Scenes::Register("Scenes/" + name, [name](SceneObject& root) { root.AddChild(name).Add<Probe>(); });
        // The short name is enough to find the scene registered under "Scenes/". The second
        // request replaces the first, so "skipped" is not even built.
        Scenes::Load(name);
    }
    Frames();
    // The old scene finishes its frame before it is taken down, and the new one wakes afterwards,
    // with its own first frame still to come.
    EXPECT_THAT(TakeHeard(), ElementsAre("old frame", "survivor frame", "old disabled", "old destroyed",
                                         "new edited", "new created", "new enabled"));
    EXPECT_EQ(Scenes::ActivePath(), "Scenes/new");

    engine.reset();
    // Everybody hears "quit" before anything is disabled. The scene then goes ahead of the object
    // that was kept across loads.
    EXPECT_THAT(TakeHeard(), ElementsAre("survivor quit", "new quit", "new disabled", "new destroyed",
                                         "survivor disabled", "survivor destroyed"));
}

TEST_F(SceneTest, AnAdditiveSceneComesAndGoesAndABrokenOneChangesNothing) {
    const Ref<Probe> resident = Running("resident");
    Scenes::Register("Extra", [](SceneObject& root) { root.AddChild("extra").SetTag("Extra"); });
    Scenes::Load("Extra", LoadMode::Additive);
    Frames();
    EXPECT_NE(FindWithTag("Extra"), nullptr);
    EXPECT_FALSE(SceneLoader::HasFailed());

    bool isUnloaded = false;
    Scenes::Unload("Extra", [&] { isUnloaded = true; });
    // Asking for a child that does not exist throws halfway through the builder. The scene in
    // place must stay, and the unload requested before it must still be carried out.
    LoadScene([](SceneObject& root) { root.AddChild("half built").Child("missing"); });
    EXPECT_TRUE(isUnloaded);
    EXPECT_EQ(FindWithTag("Extra"), nullptr);
    EXPECT_TRUE(resident);
    EXPECT_TRUE(SceneLoader::HasFailed());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no child \"missing\"")));
}

TEST_F(SceneTest, ASceneSingletonIsFoundBeforeItIsCreatedAndAGlobalOneSurvives) {
    struct Bank final : SceneSingleton<Bank> {
        int money = 0;
    };
    struct Clock final : GlobalSingleton<Clock> {};

    const Ref<Clock> clock = Clock::Instance();
    // The second round, with 7 in place of 5, shows that the bank of the scene now loading is
    // found and not that of the scene before.
    for (const int money : {5, 7}) {
        int seen = 0;
        LoadScene([&](SceneObject& root) {
            // This object is created ahead of the bank, so the bank has to be found before its own
            // turn to be created.
            root.AddChild("early").Add<Probe>().on["created"] = [&] { seen = Bank::Instance().money; };
            root.AddChild("bank").Add<Bank>().money = money;
        });
        EXPECT_EQ(seen, money);
    }
    EXPECT_EQ(&Clock::Instance(), clock.Get());
}

TEST_F(SceneTest, ACopyIsBuiltAgainAndPlacedBeforeItWakes) {
    Vector3 createdAt;
    const SceneObject& original = Spawn([&](SceneObject& object) {
        // The builder runs again for the copy, with `object` now being the copy, so its "created"
        // overwrites what the original noted.
        object.Add<Probe>().on["created"] = [&] { createdAt = object.Position(); };
    });
    SceneObject& parent = CreateObject("parent").SetPosition({0, 5, 0}).SetLocalScale(2.0f);
    EXPECT_EQ(Instantiate(original, {1, 2, 3}, {}, &parent).Parent(), &parent);
    // The position is meant in the world: neither the parent's height of 5 nor its scale of 2
    // shows in it.
    EXPECT_THAT(createdAt, IsNear(Vector3(1, 2, 3)));
    // The parent came from CreateObject without a builder, so there is nothing to run again for a
    // copy.
    EXPECT_THROW(Instantiate(parent), std::logic_error);
}

TEST_F(SceneTest, PosesFollowTheParentAndSurviveReparenting) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = parent.AddChild("child", kForward);
    EXPECT_THAT(child.Position(), IsNear(kForward));
    parent.SetPosition({10, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale(2.0f);
    // Forward, turned by 90 degrees about y, points right; doubled by the scale and moved by 10 it
    // ends at x = 12.
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0)));

    // Without a parent the local pose is the world pose, so position, turn and scale must take
    // over what the parent contributed.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(12, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2.0f)));
    // An object placed below its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(&parent.AddChild("below")), std::invalid_argument);

    // About z first: right goes up, which the turn about x then takes forward and the one about y right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
    // Angles come back from 0 up to 360, so -13 is read as 347.
    EXPECT_THAT(ToEuler(Euler(13, -13, 35)), IsNear(Vector3(13, 347, 35)));
}

} // namespace
} // namespace Testing

/*
 * Drives menus, a state machine, pointer dragging and the splash screen inside a test engine and
 * checks the order of what happens. Callbacks and overrides append short marks to the shared
 * string `trace`, and each test compares that string with the sequence it expects. Time passes
 * only where a test asks for it, through `Frames`, `Wait` or `Time::Advance`, so a mark appears at
 * a known step. The fixtures build their objects first, and the tests then feed them calls,
 * fingers or time.
 */
#include "framework/Basic/DataReferences.h"
#include "framework/Basic/Input/Demo/RunnerController.h"
#include "framework/MenuManagement/Menu.h"
#include "framework/SplashScreen/SplashScreenController.h"
#include "framework/StateMachine/State.h"
#include "platform/Input/Input.h"
#include "platform/Text/Format.h"
#include "platform/Time/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "tests/framework/FrameworkTest.h"

namespace Testing {
namespace {

std::string trace;

// Hands over the marks and leaves the string empty, so that the next expectation sees only what
// happened since this one.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

using Flow = FrameworkTest;

// The letter makes every page a type of its own, which the static `Open`, `Close` and `Instance`
// need to tell the pages apart. It is also the page's mark in the trace.
template <char Name>
struct Page : Menu<Page<Name>> {
    Page() {
        // The object's state is sampled inside the event: it must already be active when opening
        // is announced and already inactive when closing is. A wrong order writes '?' and spoils
        // the comparison.
        this->OpenEvent.Add([](Page& page) { trace += {page.Object().IsActiveSelf() ? '+' : '?', Name}; });
        this->CloseEvent.Add([](Page& page) { trace += {page.Object().IsActiveSelf() ? '?' : '-', Name}; });
    }
};

void BuildPages(SceneObject& root) {
    auto& manager = root.AddChild("Manager").Add<MenuManager>();
    // The active flags are the reverse of the wanted start: B, the initial menu at index 1, is
    // inactive, while A and C are active. The manager has to correct all three.
    manager.menus = {root.AddChild("A").Add<Page<'a'>>(),
                     root.AddChild("B").SetActive(false).Add<Page<'b'>>(),
                     root.AddChild("C").Add<Page<'c'>>()};
    manager.hasInitialMenu = true;
    manager.initialMenuIndex = 1;
    // A second manager in the same scene; the test expects one to be left after the first frames.
    root.AddChild("Rival").Add<MenuManager>();
}

TEST_F(Flow, AtMostOneMenuIsOpen) {
    // With no scene loaded yet, closing passes quietly while opening throws.
    Page<'a'>::Close();
    EXPECT_THROW(Page<'a'>::Open(), StaleRefError);

    // The second round repeats everything in a new scene, so references kept from the first one
    // would show up here.
    for (int scene = 0; scene < 2; ++scene) {
        LoadScene(BuildPages);
        Frames();
        EXPECT_EQ(FindComponents<MenuManager>().size(), 1U);
        EXPECT_THAT(FindComponents<MenuBase>(), ElementsAre(Page<'b'>::Instance()));
        Page<'a'>::Open();
        // From b, the first `Open` gives "-b+a" and the repeated one nothing. `Close` through page
        // c then closes a, the menu that is open, and its repetition again adds nothing.
        Page<'a'>::Open();
        Page<'c'>::Close();
        Page<'c'>::Close();
        EXPECT_EQ(TakeTrace(), "+b-b+a-a");
    }
}

// Checks the order inside a transition: a state is enabled before `OnEnter`, and at `OnExit` it is
// already disabled while the machine already names the successor. Leaving a for c therefore writes
// "-a>c".
struct Stage : State {
    void OnEnter() override { trace += (IsEnabled() ? "+" : "?") + Object().Name(); }
    void OnExit() override {
        trace += (IsEnabled() ? "?" : "-") + Object().Name() + ">" +
                 GetStateMachine().CurrentState()->Object().Name();
    }
};

TEST_F(Flow, StatesFollowEachOther) {
    auto& machine = Spawn([](SceneObject& object) {
                        auto& states = object.Add<StateMachine>().states;
                        for (const char* name : {"a", "b", "c"})
                            states.push_back(object.AddChild(name).Add<Stage>());
                    }).Get<StateMachine>();
    // Nothing is entered until the first frame has run.
    EXPECT_EQ(TakeTrace(), "");
    Frames();
    EXPECT_FALSE(machine.states[1]->IsEnabled());
    machine.TransitionTo(machine.states[2]);
    // c is the last state, so the next one wraps round to a. `TransitionAt(0)` then leaves and
    // enters a again, which gives "-a>a+a".
    machine.TransitionToNextState();
    machine.TransitionAt(0);
    EXPECT_EQ(TakeTrace(), "+a-a>c+c-c>a+a-a>a+a");

    machine.TransitionToNextState();
    EXPECT_THROW(machine.TransitionAt(3), VarnelCommonException);
    EXPECT_THROW(machine.TransitionAt(-1), VarnelCommonException);
    EXPECT_EQ(MessageOf<VarnelCommonException>([&] { machine.TransitionTo(CreateObject("d").Add<Stage>()); }),
              "Given State does not exist in StateMachine!");
    // Switching the machine off and on adds "-b>b+b", and the scene change adds the last "-b>b".
    // Without a successor the current state is still b during its exit. The three refused
    // transitions before this add no mark.
    machine.SetEnabled(false);
    machine.SetEnabled(true);
    LoadScene({});
    EXPECT_EQ(TakeTrace(), "-a>b+b-b>b+b-b>b");
}

struct Steered : Component, ISinglePointerRunnerInputListener {
    void OnInputStart() override { trace += "["; }
    void OnDrag(Vector2 drag) override { trace += Format("({0} {1})", drag.x, drag.y); }
    void OnInputEnd() override { trace += "]"; }
};

class Dragging : public FrameworkTest {
protected:
    using enum PointerInput::Phase;
    static constexpr float kDotsPerInch = 200.0f;

    static void BuildDragArea(SceneObject& canvas) {
        canvas.Add<Canvas>();
        SceneObject& area = canvas.AddChild("Area");
        // Larger than the 540 by 960 screen, so that the fingers' points fall on the area.
        area.Add<RectTransform>().sizeDelta = {2000.0f, 2000.0f};
        area.Add<Image>().blocksPointer = true;
        area.Add<SinglePointerRunnerInputHandler>();
    }

    // Members are initialised before this body, so the drag area already exists when the screen
    // gets its size and density.
    Dragging() { Screen::Resize(540, 960, kDotsPerInch); }

    // Inches are counted from the pixel (100, 100). At 200 dots per inch, (0.5, 1) becomes the
    // pixel (200, 300). The frames run after each event, so it is handled before the next one is
    // queued.
    void Finger(int id, PointerInput::Phase phase, float xInches, float yInches = 0.0f) {
        Input::Queue(PointerInput{phase, id, Vector2(100.0f) + Vector2(xInches, yInches) * kDotsPerInch});
        Frames();
    }

    SinglePointerRunnerInputHandler& handler =
        *Spawn(BuildDragArea).FindInChildren<SinglePointerRunnerInputHandler>();
};

TEST_F(Dragging, OnlyTheFirstFingerIsHeardInInches) {
    auto& listener = CreateObject("Listener").Add<Steered>();
    handler.AddListener(listener);
    Finger(0, Down, 0.0f);
    // The second finger goes down, moves and lifts while the first is held, and none of this may
    // leave a mark.
    Finger(1, Down, 1.0f);
    Finger(1, Move, 2.0f);
    Finger(1, Up, 2.0f);
    Finger(0, Move, 0.5f, 1.0f);
    Finger(0, Up, 0.5f, 1.0f);
    EXPECT_EQ(TakeTrace(), "[(0.5 1)(0.5 1)]");

    Finger(0, Down, 0.0f);
    // Removing a listener during a drag ends the input for it, and adding it again starts a new
    // one. The drag is still measured from where the finger went down, hence (1 0) and not (0.5
    // 0). Deactivating the handler sends a zero drag before the end.
    handler.RemoveListener(listener);
    Finger(0, Move, 0.5f);
    handler.AddListener(listener);
    Finger(0, Move, 1.0f);
    handler.Object().SetActive(false);
    EXPECT_EQ(TakeTrace(), "[][(1 0)(0 0)]");
    EXPECT_FALSE(handler.Input());
}

TEST_F(Dragging, TheDemoRunnerTurnsBackFromTheEdgeAtOnce) {
    const SceneObject& runner = Spawn([&](SceneObject& object) {
        object.Add<Demo::Drag::RunnerController>().singlePointerRunnerInputHandler = handler;
    });
    Finger(0, Down, 0.0f);
    // An inch moves the runner by 5.5 units, and x stops at 4.5. Going back from 1.0 to 0.9 inches
    // gives 4.5 - 0.55 = 3.95 at once; if the overshoot were kept, 0.9 * 5.5 = 4.95 would still
    // hold it at the edge.
    for (const auto& [inches, x] : {std::pair(0.5f, 2.75f), {1.0f, 4.5f}, {0.9f, 3.95f}}) {
        Finger(0, Move, inches);
        Wait(1.0f);
        EXPECT_NEAR(runner.Position().x, x, 0.001f);
    }
}

class Splash : public FrameworkTest {
protected:
    // Registers scenes, template and listener before the controller is spawned. `settings` holds
    // bare JSON fields and must not be empty, because a comma precedes it. "Game" is registered
    // first, as the default behaviour is expected to find it at build index one.
    PanelGroup& Show(const std::string& settings) {
        Scenes::Register("Game", {});
        Scenes::Register("Scenes/Other", {});
        DataReferences::RegisterTemplate(Template("Chime", [](SceneObject&) { trace += "*"; }));
        EventBus<SplashScreenLifetimeEvent>::AddListener([](Sender, const SplashScreenLifetimeEvent& e) {
            trace += std::to_string(static_cast<int>(e.LifetimeStage));
        });
        BootModules(registry, R"({"type": "SplashScreenConfigModule", )" + settings + "}");
        return Spawn([](SceneObject& object) {
                   object.Add<SplashScreenController>().logo = object.Add<PanelGroup>();
               })
            .Get<PanelGroup>();
    }
};

TEST_F(Splash, FadesInHoldsFadesOutAndMovesOn) {
    const PanelGroup& logo = Show(R"("TemplatesToCreateAfterFadeIn": ["Chime"])");
    // The fade-in takes half a second, so alpha is about 0.5 here. At 2.45 s the two-second hold
    // is still on, at 2.8 s the fade-out is past its middle, and at 3.15 s the last stage has been
    // announced.
    Wait(0.25f);
    EXPECT_NEAR(logo.color.a, 0.5f, 0.05f);
    Wait(2.2f);
    EXPECT_EQ(logo.color.a, 1.0f);
    EXPECT_EQ(trace, "01*");
    Wait(0.35f);
    EXPECT_NEAR(logo.color.a, 0.45f, 0.1f);
    Wait(0.35f);
    EXPECT_EQ(trace, "01*23");
    EXPECT_EQ(Scenes::ActivePath(), "Game");
    EXPECT_THAT(InfoLines(), Contains("SplashScreenController: SceneLoadBehaviour is SceneWithBuildIndexOne. "
                                      "Will load scene at Game."));
}

// The engine's real time moves between frames. Here it also moves while the stage runs, as a device's clock
// does, and the stage takes longer than the two seconds of the wait.
TEST_F(Splash, AStageThatOutlastsTheWaitIsFollowedByTheFadeOutAtTheNextFrame) {
    DataReferences::RegisterTemplate(Template("Stall", [](SceneObject&) {
        trace += "*";
        Time::Advance(2.5f);
    }));
    Show(R"("FadeInDuration": 0.1, "TemplatesToCreateAfterFadeIn": ["Stall"])");
    while (trace.find('*') == std::string::npos) Frames();
    EXPECT_EQ(TakeTrace(), "01*");

    Frames();
    EXPECT_EQ(TakeTrace(), "2");
    Wait(0.6f);
    EXPECT_EQ(TakeTrace(), "3");
}

TEST_F(Splash, CanLeadToAnotherScene) {
    Show(
        R"("FadeInDuration": 0, "WaitDuration": 0, "FadeOutDuration": 0, "SceneLoadBehaviour": "CustomScene", "SceneToLoad": "Other")");
    // With all durations at zero a few frames are enough. The short name "Other" has to resolve to
    // the path "Scenes/Other".
    Frames(6);
    EXPECT_EQ(Scenes::ActivePath(), "Scenes/Other");
}

TEST_F(Splash, CanStay) {
    const Ref<PanelGroup> logo = Show(R"("SceneLoadBehaviour": "Disabled")");
    // Longer than the roughly three seconds of the whole sequence, so the logo has faded out and a
    // scene load would have happened by now.
    Wait(4.0f);
    EXPECT_EQ(logo->color.a, 0.0f);
    EXPECT_TRUE(log.Contains("SceneLoadBehaviour is Disabled. Will not perform any scene load operations."));
}

} // namespace

} // namespace Testing

/*
 * Checks the Animator and the ClipPlayer by writing small JSON files, letting frames pass and
 * reading back how the objects have changed. Build makes a Body with a Head, writes the file and
 * adds an Animator that loads it, and Make does this on a spawned object, with kCreature unless
 * given other JSON. The tests then set parameters, wait, and compare poses, states and event
 * counts with values that follow from the JSON.
 */
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Data/Assets.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Hit and Dead have no "from", so they can interrupt other states, whereas Cheer is entered only
// from Idle.
constexpr std::string_view kCreature = R"({
  "parameters": {"Hit": "trigger", "Dead": "trigger", "Cheer": "trigger", "isMoving": "bool", "pace": 1},
  "states": {
    "Idle": {},
    "Walk": {"loop": true, "speedParameter": "pace", "events": [[0, "Step"], [0.5, "Step"]], "length": 1,
             "tracks": {"Body": {"y": {"wave": 2}}, "Head": {"rotationY": {"spin": 100}}, "Tail?": {"x": 1}}},
    "Hit": {"next": "Idle", "tracks": {"Body": {"scale": [[0, 1], [0.25, 2, "Linear"], [0.5, 1]]}}},
    "Cheer": {"length": 1, "next": "Idle"},
    "Dead": {"final": true, "tracks": {"Body/Head": {"alpha": [[0, 1], [1, 0.25]]}}}
  },
  "transitions": [
    {"from": "Idle", "to": "Walk", "when": ["isMoving", "pace >= 0.5"]},
    {"from": "Walk", "to": "Idle", "when": "!isMoving", "fade": 0.5},
    {"from": "Idle", "to": "Cheer", "when": "Cheer"},
    {"to": "Hit", "when": "Hit"},
    {"to": "Dead", "when": "Dead"}
  ]})";

constexpr int kIsMoving = Animator::Hash("isMoving");
constexpr int kPace = Animator::Hash("pace");

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { Assets::SetFolder(folder.Path()); }

    void Build(SceneObject& object, std::string_view json) {
        const std::string name = "Test" + std::to_string(++_files);
        folder.Write("animations/" + name + ".json", json);
        // The rest pose has y at 1 and a scale of 3. The tests expect a position track to add to
        // it and a scale track to multiply it.
        body = object.AddChild("Body", kUp).SetLocalScale(3.0f);
        head = body->AddChild("Head");
        head->Add<MeshRenderer>().material.SetColor("_BaseColor", Color::Hex(0xFF0000));
        animator = object.Add<Animator>(name);
    }

    void Make(std::string_view json = kCreature) {
        Spawn([&](SceneObject& object) { Build(object, json); });
    }

    Ref<SceneObject> body;
    Ref<SceneObject> head;
    Ref<Animator> animator;

private:
    int _files = 0;
};

TEST_F(AnimatorTest, AClipMovesFromRestWritesOnlyItsChannelsAndLetsGo) {
    Make();
    animator->SetBool(kIsMoving, true);
    Tweens::LocalMoveX(*body, 5.0f, 0.25f);
    Tweens::PunchPosition(*body, kUp, 0.2f);
    Wait(1.25f);
    // After 1.25 loops the wave is at its top, so y is 1 + 2. The spin goes on through the loop,
    // 1.25 x 100 degrees. x comes from the tween, as no track writes it.
    EXPECT_THAT(body->LocalPosition(), IsNear({5.0f, 3.0f, 0.0f}));
    EXPECT_NEAR(head->LocalEulerAngles().y, 125.0f, 0.01f);

    animator->SetBool(kIsMoving, false);
    // The fade starts from the pose that was left, y 3, and is now half way to the rest at 1. A
    // wave that ran on would already be back at rest.
    Wait(0.25f);
    EXPECT_NEAR(body->LocalPosition().y, 2.0f, 0.01f) << "half way through the fade";
    Wait(0.5f);
    EXPECT_EQ(body->LocalPosition(), Vector3(5.0f, 1.0f, 0.0f));
    EXPECT_EQ(head->LocalRotation(), Quaternion());

    body->SetLocalPosition({});
    animator->SetTrigger("Hit");
    Wait(0.25f);
    // The track's 2 multiplies the rest scale of 3. The position set just before stays, since Hit
    // has no track for it.
    EXPECT_THAT(body->LocalScale(), IsNear(Vector3(6.0f)));
    EXPECT_EQ(body->LocalPosition(), Vector3());
}

TEST_F(AnimatorTest, EveryEventIsRaisedAtAnySpeedAndNoneWhileDisabled) {
    Make();
    int steps = 0;
    animator->ClipEvent("Step").Add([&] { ++steps; });
    animator->SetBool(kIsMoving, true);
    animator->SetFloat(kPace, 0.4f);
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // At sixty frames a second this is 195 / 60 = 3.25 loops in one frame, which passes the steps
    // at 0, 0.5 and so on up to 3, seven in all.
    animator->SetFloat(kPace, 195.0f);
    Frames();
    EXPECT_EQ(steps, 7);
    for (const float nonsense : {-1.0f, std::nanf("")}) {
        animator->SetFloat(kPace, nonsense);
        Frames();
    }
    animator->SetFloat(kPace, 1.0f);
    animator->SetEnabled(false);
    Wait(1.0f);
    EXPECT_EQ(steps, 7);
    animator->SetEnabled(true);
    // Goes from 0.25 of the loop to 0.55, past the single step at 0.5.
    Wait(0.3f);
    EXPECT_EQ(steps, 8);
}

TEST_F(AnimatorTest, RapidTriggersRestartAFlinchButNeverAfterTheEnd) {
    Make();
    int flinches = 0;
    animator->StateEntered("Hit").Add([&] { ++flinches; });
    // Each hit comes half way through the 0.5 s flinch and starts it again, so Idle is not reached
    // in between.
    for (int hit = 0; hit < 8; ++hit) {
        animator->SetTrigger("Hit");
        Wait(0.25f);
    }
    animator->SetTrigger("Cheer");
    Wait(0.5f);
    EXPECT_EQ(flinches, 8);
    EXPECT_EQ(body->LocalScale(), Vector3(3.0f));
    EXPECT_EQ(animator->CurrentState(), "Cheer") << "it waited for the flinch to end";

    // Dead is final, so the Hit set along with it cannot lead out of it.
    animator->SetTrigger("Dead");
    animator->SetTrigger("Hit");
    animator->SetTrigger("Unknown");
    Wait(2.0f);
    EXPECT_EQ(animator->CurrentState(), "Dead");
    EXPECT_EQ(head->Get<MeshRenderer>().material.GetColor("_BaseColor"), Color::Hex(0xFF0000, 0.25f));
}

TEST_F(AnimatorTest, ATriggerFiredWhileBuildingChoosesTheChildrenOfTheFirstDrawnFrame) {
    LoadScene([this](SceneObject& root) {
        Build(root.AddChild("Frame"), R"({
          "parameters": {"Locked": "trigger", "Opened": "trigger"},
          "states": {"Blank": {}, "Locked": {"tracks": {"Body": {"active": false}}},
                     "Opened": {"tracks": {"Head": {"active": false, "x": 9}}}},
          "transitions": [{"to": "Locked", "when": "Locked"}, {"to": "Opened", "when": "Opened"}]})");
        // Opened has the last word, and Body is left active although Locked hides it.
        animator->SetTrigger("Locked");
        animator->SetTrigger("Opened");
    });
    EXPECT_TRUE(body->IsActiveSelf());
    EXPECT_FALSE(head->IsActiveSelf());
    EXPECT_EQ(head->LocalPosition().x, 9.0f);

    animator->SetTrigger("Locked");
    Frames();
    EXPECT_FALSE(body->IsActiveSelf());
    EXPECT_TRUE(head->IsActiveSelf());
}

TEST_F(AnimatorTest, ListenersMayChangeTheStateOrDestroyTheObject) {
    struct StandStill final : StateBehaviour {
        // Entering Walk gives the reason to leave it, and leaving fires Dead, so both callbacks
        // change parameters while the animator is changing state.
        void OnStateEnter(Animator& animator) override { animator.SetBool(kIsMoving, false); }
        void OnStateExit(Animator& animator) override { animator.SetTrigger("Dead"); }
    };
    Make();
    animator->AddBehaviour<StandStill>("Walk");
    animator->SetBool(kIsMoving, true);
    Frames(3);
    EXPECT_EQ(animator->CurrentState(), "Dead");

    Make();
    int steps = 0;
    animator->ClipEvent("Step").Add([&] {
        ++steps;
        DestroyImmediate(animator->Object());
    });
    animator->Play("Walk");
    // Without this, Walk would be left through its !isMoving transition.
    animator->SetBool(kIsMoving, true);
    // One frame would pass several steps, but the first destroys the animator and no more may
    // come.
    animator->speed = 100.0f;
    Frames(2);
    EXPECT_EQ(steps, 1);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"states": {}})", "at least one state"},
        {R"({"states": {"A": {"next": "B"}}})", "states.A.next: unknown state \"B\""},
        {R"({"states": {"A": {"tracks": {"Body": {"heigth": 1}}}}})", "unknown channel \"heigth\""},
        {R"({"states": {"A": {"tracks": {"Body": {"x": [[1, 0], [0, 1]]}}}}})", "in order of time"},
        {R"({"states": {"A": {"tracks": {"Body": {"x": [[1, 0, "Soft"]]}}}}})", "unknown ease"},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "go"}]})", "unknown parameter \"go\""},
        {R"({"parameters": {"n": 0}, "states": {"A": {}}, "transitions": [{"to": "A", "when": "n > x"}]})",
         "expected a condition"},
    };
    for (const auto& [json, message] : cases) {
        const auto make = [&, json = json] { Build(CreateObject("Wrong"), json); };
        EXPECT_THAT(make, testing::ThrowsMessage<DataError>(HasSubstr(std::string(message))));
    }

    // A missing child is logged once and the other tracks still play, unlike the mistakes above,
    // which refuse the file.
    Make(R"({"states": {"A": {"tracks": {"Body/Wing": {"y": 1}, "Head": {"y": 1}}}}})");
    Frames(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no child \"Body/Wing\"")));
    EXPECT_EQ(head->LocalPosition().y, 1.0f);
    EXPECT_THROW(animator->ClipEvent("Step"), std::invalid_argument);
}

TEST_F(AnimatorTest, AClipPlayerPlaysOnceWhenToldAndHoldsItsLastPose) {
    folder.Write("animations/Fall.json",
                 R"({"events": [[1, "Down"]], "tracks": {"": {"y": [[0, 0], [1, -4]]}}})");
    auto& player = CreateObject("Boss").Add<ClipPlayer>();
    player.clip = &AnimationClip::Load("Fall");
    int landings = 0;
    player.ClipEvent("Down").Add([&] { ++landings; });
    Wait(0.5f);
    // Moved after the player was added but before Play. The clip counts from the position found on
    // Play, so it ends at 1 - 4 = -3.
    player.Object().SetPosition(kUp);
    player.Play();
    Wait(3.0f);
    EXPECT_EQ(player.Object().Position().y, -3.0f);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace Testing

/*
 * Plays tweens on a box, advances time by set amounts and compares positions, scales and
 * completion counts with values worked out by hand. Where no ease is set the tests reckon with
 * out-quad, which has covered three quarters of the way at half time. They cover single tweens
 * first, then sequences, and last the components that play tweens by themselves.
 */
#include "platform/Time/Time.h"
#include "platform/Tween/TweenAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Testing {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return box.Position().x; }

    SceneObject& box = CreateObject("Box");
    int completions = 0;
    Callback<> count = [this] { ++completions; };
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
    // Walks the enum by number, so it relies on the values being contiguous from 0 and on
    // InOutBounce being the last; an ease declared after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float before = 0.0f;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000.0f);
            // At step 0 this compares with 0, which also checks the start.
            ASSERT_NEAR(value, before, 0.02f) << "ease " << ease << " at step " << step;
            before = value;
        }
        EXPECT_EQ(before, 1.0f);
    }
}

TEST_F(TweenTest, StartsFromTheValueAtItsFirstUpdateAndWritesOnlyItsChannel) {
    Tweens::MoveZ(box, 10.0f, 1.0f).SetDelay(0.5f).OnComplete(count);
    Wait(0.25f);
    // Moved during the delay, so the tween has to start from 2 and not from the 0 it was created
    // at. Half way through it stands at 2 + 8 * 0.75 = 8, and the shift in x made meanwhile is
    // kept.
    box.SetPosition({0.0f, 0.0f, 2.0f});
    Wait(0.5f);
    box.Translate(kRight);
    Wait(0.25f);
    EXPECT_THAT(box.Position(), IsNear({1.0f, 0.0f, 8.0f}))
        << "out-quad is three quarters there at half time";
    Wait(0.5f);
    EXPECT_EQ(box.Position().z, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, WithoutDurationItAppliesAtOnceAndOnlyOnce) {
    Tweens::MoveX(box, 3.0f, 0.0f);
    Tweens::MoveX(box, 1.0f, 0.0f).SetRelative().OnComplete(count);
    Tweens::MoveY(box, 1.0f, 0.0f).SetDelay(1.0f);
    // No frame has run yet. The second move adds 1 to 3, so it is applied after SetRelative has
    // been taken into account; the delayed move in y has not begun.
    EXPECT_EQ(box.Position(), Vector3(4.0f, 0.0f, 0.0f));
    box.Translate(kRight);
    Frames();
    // Would be 4 again if the finished tweens wrote once more in the frame.
    EXPECT_EQ(X(), 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsAndSpeed) {
    struct Case {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    };
    for (const Case& test : {Case{LoopType::Restart, 1.0f, 4.0f}, Case{LoopType::BackAndForth, 3.0f, 0.0f},
                             Case{LoopType::Incremental, 5.0f, 8.0f}}) {
        box.SetPosition({});
        // With SetSpeedBased the last number is a speed: 4 units at 4 per second make loops of one
        // second. After 1.25 seconds the second loop is a quarter done, which gives 1, 4 - 1 = 3
        // or 4 + 1 = 5.
        Tweens::MoveX(box, 4.0f, 4.0f).SetSpeedBased().SetEase(Ease::Linear).SetLoops(2, test.type);
        Wait(1.25f);
        EXPECT_NEAR(X(), test.inSecondLoop, 1e-3f);
        Wait(1.0f);
        EXPECT_EQ(X(), test.atEnd);
    }
}

TEST_F(TweenTest, RotatesTheShortWayUnlessRelative) {
    Tweens::Rotate(box, Vector3(0.0f, 270.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Wait(0.5f);
    // From 0 to 270 the short way is 90 degrees backwards, so half of it is -45, or 315.
    EXPECT_NEAR(box.EulerAngles().y, 315.0f, 0.1f);
    // Completing puts the box at 270. Half of the relative full turn adds 180, and 450 is the same
    // as 90; taken as an absolute target, 360 would be no turn at all.
    Tweens::Kill(box, true);
    Tweens::LocalRotate(box, Vector3(0.0f, 360.0f, 0.0f), 1.0f).SetEase(Ease::Linear).SetRelative();
    Wait(0.5f);
    EXPECT_NEAR(box.EulerAngles().y, 90.0f, 0.1f);
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAndOnlyOnce) {
    Tweens::MoveX(box, 1.0f, 1.0f).OnComplete(count).Kill();
    // An endless tween has no end to jump to, so even a completing kill leaves the value alone and
    // calls nothing.
    Tweens::MoveX(box, 2.0f, 1.0f).SetLoops(kForever).OnComplete(count).Kill(true);
    EXPECT_EQ(X(), 0.0f);

    Tween tween = Tweens::MoveX(box, 3.0f, 1.0f);
    // The callback kills its own tween with completion again, which must neither recurse nor count
    // twice.
    tween.OnComplete([&] {
        count();
        tween.Kill(true);
    });
    tween.Kill(true);
    Wait(2.0f);
    EXPECT_EQ(X(), 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsScaledTimeUnlessUnscaled) {
    Time::SetScale(0.0f);
    Tweens::MoveX(box, 1.0f, 0.1f);
    Tweens::MoveY(box, 1.0f, 0.1f).SetUnscaled();
    Wait(0.5f);
    EXPECT_EQ(box.Position(), kUp);
}

TEST_F(TweenTest, SurvivesDestructionAndExceptionsFromInside) {
    SceneObject& doomed = CreateObject("Doomed");
    // The object goes away in the middle of its own tween's update, with a second tween on it
    // still running. Neither may complete or touch it afterwards.
    Tweens::MoveX(doomed, 1.0f, 0.1f).OnUpdate([&] { DestroyImmediate(doomed); }).OnComplete(count);
    Tweens::Scale(doomed, 2.0f, 0.1f).OnComplete(count);
    // Throws at its first call and is dropped then; if it went on through its 0.1 seconds there
    // would be more than one error.
    Tweens::Value(box, 0.0f, 1.0f, 0.1f, [](float) { throw std::runtime_error("broken"); });
    // Starts a tween from within a completion, that is, while tweens are being updated.
    Tweens::MoveX(box, 1.0f, 0.1f).OnComplete([&] { Tweens::MoveX(box, 2.0f, 0.1f); });
    Wait(0.5f);
    EXPECT_EQ(X(), 2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PunchesNeverLeaveAnObjectChanged) {
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        for (int hit = 0; hit < 5; ++hit) Tweens::PunchScale(box, Vector3(0.2f), 0.3f);
        Tweens::PunchRotation(box, kUp * 20.0f, 0.3f);
        Frames();
        largest = std::max(largest, box.LocalScale().x);
    }
    // Five punches of 0.2 added up would reach 2; overlapping ones must not pile up.
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    Tweens::Kill(box);
    EXPECT_EQ(box.LocalScale(), Vector3(1.0f));
    EXPECT_EQ(box.LocalRotation(), Quaternion());

    Tweens::PunchScale(box, Vector3(0.5f), 1.0f);
    Frames(2);
    // Starts while a punch holds the scale away from 1. The relative tween must count from the
    // scale without the punch, so that it ends at exactly 2.
    Tweens::Scale(box, 1.0f, 0.3f).SetRelative();
    Frames(5);
    Tweens::PunchScale(box, Vector3(0.5f), 0.5f);
    Tweens::PunchPosition(box, kUp, 0.5f);
    Frames(2);
    // A punch is an offset that is taken away again, so a move made in the middle of it has to
    // remain.
    box.Translate(kForward);
    Wait(1.5f);
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(box.Position(), kForward);
}

TEST_F(TweenTest, ASequencePlaysInOrderAndLoops) {
    std::vector<float> seen;
    const Sequence sequence = Tweens::StartSequence(box)
                                  .Append(Tweens::MoveX(box, 1.0f, 0.5f))
                                  .Join(Tweens::MoveY(box, 1.0f, 1.0f))
                                  .AppendCallback([&] { seen.push_back(X()); })
                                  .AppendInterval(0.5f)
                                  .Append(Tweens::MoveX(box, 5.0f, 0.0f))
                                  .Append(Tweens::MoveX(box, 2.0f, 0.5f).SetRelative().OnComplete(count));
    sequence.SetLoops(2);
    Wait(1.25f);
    EXPECT_EQ(box.Position(), Vector3(1.0f, 1.0f, 0.0f));
    Wait(1.0f);
    // A quarter second into the second loop, x has gone 0.75 of the way from 0 to 1: the loop
    // starts again from the first start value, not from 7.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
    // Completing plays what is left of the loop, including its callback and the inner OnComplete,
    // so both are counted twice.
    sequence.Kill(true);
    EXPECT_EQ(X(), 7.0f);
    EXPECT_THAT(seen, testing::ElementsAre(1.0f, 1.0f));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AJumpArcsAndAPathPassesItsWaypoints) {
    Tweens::Jump(box, {4.0f, 0.0f, 0.0f}, 5.0f, 1, 1.0f);
    Wait(0.5f);
    EXPECT_THAT(box.Position(), IsNear({2.0f, 5.0f, 0.0f}));
    Wait(0.5f);

    auto& path = box.Add<TweenPath>();
    path.Stop();
    path.Play();
    // Set after Play, so the path must not read its waypoints before its first update. Both legs
    // are equally long, which puts the first waypoint at half time.
    path.waypoints = {{6.0f, 2.0f, 0.0f}, {8.0f, 0.0f, 0.0f}};
    Wait(0.5f);
    EXPECT_THAT(box.Position(), IsNear({6.0f, 2.0f, 0.0f}));
    Wait(0.5f);
    EXPECT_THAT(box.Position(), IsNear({8.0f, 0.0f, 0.0f}));
}

TEST_F(TweenTest, AnAnimationReplaysFromItsFirstStartValue) {
    SceneObject& banner = Spawn([&](SceneObject& object) {
        auto& animation = object.Add<TweenAnimation>();
        animation.create = [](SceneObject& self) { return Tweens::MoveX(self, 2.0f, 0.5f).SetRelative(); };
        animation.onComplete.Add(count);
    });
    auto& animation = banner.Get<TweenAnimation>();
    Wait(1.0f);
    animation.Restart();
    Wait(0.25f);
    // Interrupts the second run, which therefore does not count as completed. The third still ends
    // at 2, as each run starts from the first start value instead of adding to the last.
    animation.Restart();
    Wait(1.0f);
    EXPECT_EQ(banner.Position().x, 2.0f);
    EXPECT_EQ(completions, 2);

    animation.Rewind();
    Wait(1.0f);
    EXPECT_EQ(banner.Position().x, 0.0f);
}

} // namespace
} // namespace Testing

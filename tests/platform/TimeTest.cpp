/*
 * Drives the engine frame by frame and counts physics steps, frames, routine steps and delayed
 * calls to pin down how time passes. EveryFrame and After are small coroutines that the tests
 * start on a Counter component. The last tests leave the engine out and check that dates survive
 * reading and writing and that malformed ones are refused.
 */
#include <thread>

#include "platform/Time/MainThread.h"
#include "platform/Time/Time.h"
#include "platform/Time/WallClock.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Counter final : public Component {
public:
    int physicsSteps = 0;
    int frames = 0;

private:
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnFrame() override { ++frames; }
};

// Takes the function by value, so the coroutine frame keeps its own copy; a reference to a
// temporary would dangle after the first wait. The first step runs before any wait.
Routine EveryFrame(std::function<void()> step) {
    while (true) {
        step();
        co_await NextFrame();
    }
}

template <class Wait>
Routine After(Wait wait, std::function<void()> step) {
    co_await wait;
    step();
}

class TimeTest : public EngineTest {
protected:
    Counter& owner = CreateObject("owner").Add<Counter>();
    int count = 0;
    std::function<void()> countOne = [this] { ++count; };
};

TEST_F(TimeTest, PhysicsStepsFollowScaledTimeAndAStallIsCapped) {
    Wait(1.0f);
    // One second holds 60 frames and 50 physics steps. The 30 second frame that follows adds just
    // 5 steps, as many as 0.1 seconds would.
    EXPECT_EQ(owner.physicsSteps, 50);
    engine->Frame(30.0f);
    EXPECT_EQ(owner.physicsSteps, 55);

    Time::SetScale(0.0f);
    // At scale zero this wait never ends, while the one in real seconds does. Frames go on too: 60
    // + 1 + 60 = 121.
    owner.StartRoutine(After(Seconds(0.1f), [] { FAIL(); }));
    owner.StartRoutine(After(RealSeconds(0.1f), countOne));
    Wait(1.0f);
    EXPECT_EQ(owner.physicsSteps, 55);
    EXPECT_EQ(owner.frames, 121);
    EXPECT_EQ(count, 1);
}

TEST_F(TimeTest, ARoutineRunsToItsFirstWaitAtOnceAndAwaitsOthers) {
    std::vector<std::int64_t> frames;
    const auto routine = [](std::function<void()> mark) -> Routine {
        mark();
        co_await Seconds(0.0f);
        mark();
        co_await After(Seconds(0.5f), mark);
        mark();
        co_await Until([] { return Time::FrameCount() == 40; });
        mark();
    };
    const Job job = owner.StartRoutine(routine([&] { frames.push_back(Time::FrameCount()); }));
    Wait(1.0f);
    // The first mark comes inside StartRoutine, at frame 0. A wait of zero seconds still costs a
    // frame, and half a second takes 30 more. The outer routine resumes in the same frame in which
    // the inner one ends, hence 31 twice.
    EXPECT_THAT(frames, ElementsAre(0, 1, 31, 31, 40));
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(TimeTest, DeactivationStopsRoutinesButNotCallsAndDisablingStopsNeither) {
    int calls = 0;
    owner.StartRoutine(EveryFrame(countOne));
    owner.CallRepeating(0.0f, 0.0f, [&] { ++calls; });
    owner.SetEnabled(false);
    Frames();
    owner.Object().SetActive(false);
    Frames();
    owner.Object().SetActive(true);
    Frames();
    DestroyImmediate(owner.Object());
    Frames();
    // The routine counts once at its start and once in the frame while disabled; deactivation ends
    // it for good, and reactivation does not bring it back. The repeating call runs in all three
    // frames until the object is destroyed.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, ARoutineCanEndItselfInEveryWay) {
    const std::function<void(Component&)> endings[] = {
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) { self.Object().SetActive(false); },
        [](Component& self) { DestroyImmediate(self); },
        [](Component& self) { DestroyImmediate(self.Object()); },
        [](Component&) { throw std::runtime_error("tripped"); },
    };
    for (const auto& end : endings) {
        count = 0;
        Component& self = CreateObject("self").Add<Counter>();
        self.StartRoutine(EveryFrame([&] {
            // The second step runs inside a frame, so the ending takes effect while the coroutine
            // is still executing. Its frame must not be freed before that step has returned.
            if (++count == 2) end(self);
        }));
        Frames(4);
        EXPECT_EQ(count, 2);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("tripped")));
}

TEST_F(TimeTest, WhatAWorkerPostsRunsInTheNextFrame) {
    std::thread([this] { MainThread::Post(countOne); }).join();
    EXPECT_EQ(count, 0);
    Frames(2);
    EXPECT_EQ(count, 1);
}

TEST(WallClockTest, DatesAreReadStrictlyAndWrittenBack) {
    constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm:ss";
    for (const char* text : {"02/29/2028 23:59:07", "01/01/0001 00:00:00", "12/31/9999 12:00:00"}) {
        EXPECT_EQ(FormatDate(ParseDate(text, kPattern).value(), kPattern), text);
    }
    // 2027 is no leap year, and "-1" fills the two places of the month without being two digits.
    for (const char* text :
         {"", "02/29/2027 00:00:00", "01/01/2027 24:00:00", "01-01-2027 00:00:00", "-1/01/2027 00:00:00"}) {
        EXPECT_FALSE(ParseDate(text, kPattern)) << text;
    }
}

TEST(WallClockTest, ShortFieldsTakeOneDigitOrTwo) {
    constexpr std::string_view kPattern = "M/d/yyyy H:mm";
    EXPECT_EQ(ParseDate("1/5/2027 9:05", kPattern), ParseDate("01/05/2027 09:05", "MM/dd/yyyy HH:mm"));
    EXPECT_EQ(FormatDate(ParseDate("12/31/2027 23:59", kPattern).value(), kPattern), "12/31/2027 23:59");
    // A single letter takes at most two digits, while yyyy and mm need their full width. A
    // trailing blank is refused as well.
    for (const char* text : {"123/5/2027 9:05", "1/5/27 9:05", "1/5/2027 9:5", "1/5/2027 9:05 "})
        EXPECT_FALSE(ParseDate(text, kPattern)) << text;
}

} // namespace
} // namespace Testing

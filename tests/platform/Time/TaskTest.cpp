/*
 * Runs chains of tasks on worker threads and checks where, when and whether each step runs.
 * Workers::Settle lets the background work finish, and Frames then gives main-thread continuations
 * their turn, so the tests call them in that order before looking at results.
 */
#include <atomic>
#include <thread>

#include "platform/Time/Task.h"
#include "platform/Time/Workers.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public EngineTest {};

TEST_F(TaskTest, StepsRunInOrderOnWorkersAndTheLastInTheNextFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Has no lock of its own: the steps are chained, so they append one after another, and the
    // main thread reads after Settle.
    std::vector<std::string> steps;
    const auto note = [&](const std::string& step) {
        steps.push_back(step + (std::this_thread::get_id() == mainThread ? " on main" : " on a worker"));
    };

    Task::Run([&] {
        note("first");
    }).ContinueWith([&](const Task& first) {
          note(std::string(NameOf(first.Status())));
      }).ContinueOnMainThread([&] { note("last"); });
    Workers::Settle();
    EXPECT_EQ(steps.size(), 2U);

    Frames();
    EXPECT_THAT(steps, ElementsAre("first on a worker", "RanToCompletion on a worker", "last on main"));
}

TEST_F(TaskTest, AnExceptionFaultsTheTaskAndItsFollowersStillRun) {
    const Task task = Task::Run([] { throw std::runtime_error("out of ink"); });
    Workers::Settle();
    TaskStatus seen = TaskStatus::Running;
    // Added when the task has already failed, so the follower cannot count on being called by the
    // task's end.
    task.ContinueOnMainThread([&](const Task& ended) { seen = ended.Status(); });
    Frames();

    EXPECT_EQ(seen, TaskStatus::Faulted);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of ink")));
}

TEST_F(TaskTest, StoppingTheEngineEndsRunningWorkAndDropsWhatFollows) {
    std::atomic<bool> hasBegun = false;
    std::atomic<bool> didFollow = false;
    const Task task = Task::Run([&] {
        hasBegun = true;
        while (!Workers::IsStopping()) std::this_thread::yield();
    });
    // Attached while the task is still spinning, as it cannot end before the engine stops.
    task.ContinueWith([&](const Task&) { didFollow = true; });
    while (!hasBegun) std::this_thread::yield();

    // Reached once hasBegun is set; otherwise the engine could stop before a worker had picked the
    // task up.
    engine.reset();
    Workers::Settle();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(didFollow);
}

} // namespace
} // namespace Testing

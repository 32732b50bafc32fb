/*
 * Checks coroutine tasks against a frame loop that each test advances by hand: a task runs up to
 * its first wait inside the call, and Frame() lets waiting tasks go on. The coroutines at the top
 * produce a value, an exception or an endless wait, and FrameProbe counts coroutine frames as they
 * are destroyed. The tests follow results, exceptions and frame lifetime through awaiting,
 * forgetting, dropping and resetting. They share the TaskScheduler singleton, so the order of
 * Frame(), Reset() and the end of a handle decides each outcome.
 */
#include "engine/tasks/Task.h"

#include <stdexcept>

#include "TaskFixture.h"

using Engine::Task;
using Engine::Yield;

namespace {

// Counts its own destruction, to see which frames a teardown really freed.
struct FrameProbe {
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

Task<int> ValueAfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await Yield();
    co_return value;
}

// With zero frames the throw happens inside the call itself, so the caller receives a task that
// has already failed and holds its exception.
Task<int> ThrowAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await Yield();
    throw std::runtime_error(message);
    co_return 0;
}

// The probe lives in the coroutine frame. As the wait never ends, the count can rise only when
// that frame is destroyed.
Task<> WaitForever(int* destroyed) {
    FrameProbe probe{destroyed};
    co_await Engine::WaitUntil([] { return false; });
}

}  // namespace

class TaskTest : public TaskFixture {};

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstWait) {
    std::vector<std::string> steps;
    // The lambda captures nothing and takes the vector as a parameter: parameters are kept in the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement.
    auto task = [](std::vector<std::string>& out) -> Task<> {
        out.push_back("before");
        co_await Yield();
        out.push_back("after");
    }(steps);
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, AwaitingAChildGivesItsValueOrItsException) {
    struct Case {
        int frames;
        bool fails;
    };
    // With zero frames the child is over before the parent awaits it; with two the parent really
    // suspends. Both paths must deliver alike.
    for (const Case c : {Case{0, false}, Case{2, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << "frames " << c.frames << (c.fails ? " failing" : ""));
        std::string outcome;
        auto parent = [](Case c, std::string& caught) -> Task<int> {
            try {
                const int value = c.fails ? co_await ThrowAfterFrames(c.frames, "child broke")
                                          : co_await ValueAfterFrames(c.frames, 41);
                co_return value + 1;
            } catch (const std::runtime_error& e) {
                caught = e.what();
                co_return -1;
            }
        }(c, outcome);
        // Exactly as many frames as the child needs, so the parent has to go on in the very frame
        // in which the child ends.
        for (int i = 0; i < c.frames; ++i) Frame();
        ASSERT_TRUE(parent.IsCompleted());
        EXPECT_EQ(parent.Result(), c.fails ? -1 : 42);
        EXPECT_EQ(outcome, c.fails ? "child broke" : "");
    }
    // An exception caught by the awaiting parent counts as looked at, so none is logged.
    EXPECT_TRUE(logged.empty());
}

TEST_F(TaskTest, ExceptionOfAForgottenTaskIsLoggedAndEndsOnlyThatTask) {
    int otherSteps = 0;
    ThrowAfterFrames(1, "boom").Forget();
    [](int& steps) -> Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await Yield();
            ++steps;
        }
    }(otherSteps)
                          .Forget();

    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(otherSteps, 3);
    EXPECT_EQ(logged, std::vector<std::string>{"boom"});
    EXPECT_EQ(Engine::TaskScheduler::Instance().PendingCount(), 0u);
}

TEST_F(TaskTest, ExceptionNobodyLookedAtIsLoggedWhenTheTaskIsDropped) {
    { auto failed = ThrowAfterFrames(0, "unobserved"); }
    EXPECT_EQ(logged, std::vector<std::string>{"unobserved"});

    logged.clear();
    {
        auto seen = ThrowAfterFrames(0, "seen");
        // Result() rethrows, and that counts as looking at the exception, so the drop at the
        // closing brace logs nothing.
        EXPECT_THROW(seen.Result(), std::runtime_error);
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(TaskTest, DroppedUnfinishedTaskRunsOnToItsEnd) {
    int steps = 0;
    {
        auto dropped = [](int& count) -> Task<> {
            co_await Yield();
            ++count;
            co_await Yield();
            ++count;
        }(steps);
    }
    // The handle is already gone; the two yields need one frame each.
    Frame();
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Engine::TaskScheduler::Instance().PendingCount(), 0u);
}

TEST_F(TaskTest, ResetTearsDownForgottenAwaitChainsWithoutRunningThem) {
    int destroyed = 0;
    bool ranOn = false;
    [](int* count, bool& after) -> Task<> {
        FrameProbe probe{count};
        co_await WaitForever(count);
        after = true;
    }(&destroyed, ranOn)
                                       .Forget();
    Frame();
    ASSERT_EQ(Engine::TaskScheduler::Instance().PendingCount(), 1u);

    Engine::TaskScheduler::Instance().Reset();
    EXPECT_EQ(destroyed, 2);  // the parent frame and the child it awaited
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(Engine::TaskScheduler::Instance().PendingCount(), 0u);
    Frame();
    EXPECT_FALSE(ranOn);
}

TEST_F(TaskTest, HeldTaskOutlivesResetAndIsFreedByItsHandle) {
    int destroyed = 0;
    auto held = [](int* count) -> Task<> {
        FrameProbe probe{count};
        co_await WaitForever(count);
    }(&destroyed);
    Engine::TaskScheduler::Instance().Reset();
    EXPECT_EQ(destroyed, 0);  // still owned by `held`
    // Before a Reset() an unfinished task runs on when dropped; after it, giving up the handle
    // frees the frames at once.
    held = Task<>();
    EXPECT_EQ(destroyed, 2);  // with the child it was awaiting
}

TEST_F(TaskTest, HasOneAwaiterAtATime) {
    auto child = ValueAfterFrames(1, 5);
    const auto awaitChild = [](Task<int>& awaited) -> Task<int> { co_return co_await awaited; };
    auto first = awaitChild(child);
    auto second = awaitChild(child);
    // The second awaiter fails inside its own call because the first already waits on the child,
    // and the first must still get its value.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_THROW(second.Result(), std::logic_error);
    Frame();
    EXPECT_EQ(first.Result(), 5);
}

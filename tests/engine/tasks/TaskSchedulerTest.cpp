/*
 * Checks at which update step a waiting coroutine resumes, and on which thread. A task runs at
 * once on the calling thread up to its first wait; after that the tests move the clock and the
 * scheduler by hand through Frame, so no test has to sleep and the steps can be counted. Outcomes
 * come back through references the coroutines write to, or through the task's Result.
 */
#include "engine/tasks/TaskScheduler.h"

#include <atomic>
#include <functional>
#include <thread>

#include "TaskFixture.h"

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::DelayType;
using Engine::Task;
using Engine::TaskScheduler;

namespace {

// The coroutine keeps only a reference to count, so the caller's variable must outlive the task or
// the wait must be dropped first. The same goes for the other helpers that take references.
Task<> CountYields(int& count, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Engine::Yield();
        ++count;
    }
}

Task<> SetAfterDelay(bool& done, int milliseconds, DelayType type) {
    co_await Engine::Delay(milliseconds, type);
    done = true;
}

enum class WaitKind { Yield, Delay, WaitUntil };

// Awaits one wait of the given kind; records "resumed" when its code after the await ran.
Task<> AwaitThrowing(WaitKind kind, CancellationToken token, bool& resumed) {
    switch (kind) {
        case WaitKind::Yield:
            co_await Engine::Yield(token);
            break;
        case WaitKind::Delay:
            // Ten seconds is far beyond the single 0.1 s frame the test runs, and the condition
            // below is never true, so only a cancellation can end these two waits in time.
            co_await Engine::Delay(10'000, DelayType::Game, token);
            break;
        case WaitKind::WaitUntil:
            co_await Engine::WaitUntil([] { return false; }, token);
            break;
    }
    resumed = true;
}

// Returns what the wait itself reports: true when it completed, false when it was cancelled, with
// no exception. Its delay runs on real time while AwaitThrowing uses game time, so cancelling is
// tried on both clocks.
Task<bool> AwaitQuietly(WaitKind kind, CancellationToken token) {
    switch (kind) {
        case WaitKind::Yield:
            co_return co_await Engine::YieldOrCancelled(token);
        case WaitKind::Delay:
            co_return co_await Engine::DelayOrCancelled(10'000, DelayType::Real, token);
        case WaitKind::WaitUntil:
            co_return co_await Engine::WaitUntilOrCancelled([] { return false; }, token);
    }
    // Reached only by a value outside the enum. Running off the end of a coroutine that returns a
    // value would be undefined behaviour.
    co_return true;
}

const char* Name(WaitKind kind) {
    switch (kind) {
        case WaitKind::Yield:
            return "yield";
        case WaitKind::Delay:
            return "delay";
        case WaitKind::WaitUntil:
            return "wait-until";
    }
    return "?";
}

}  // namespace

class TaskSchedulerTest : public TaskFixture {};

TEST_F(TaskSchedulerTest, YieldResumesAtTheNextUpdateNeverTheSameOne) {
    int count = 0;
    CountYields(count, 3).Forget();
    EXPECT_EQ(count, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(count, frame);  // a task resumed in a step that yields again waits for the following step
    }
    // Two updates within one frame still count as two steps.
    CountYields(count, 1).Forget();
    // The clock is not advanced here, yet the count goes from 3 to 4: a yield waits for an update
    // step, not for time to pass.
    TaskScheduler::Instance().Update();
    EXPECT_EQ(count, 4);
}

TEST_F(TaskSchedulerTest, DelayResumesAtTheFirstUpdateThatReachesIt) {
    bool done = false;
    SetAfterDelay(done, 700, DelayType::Game).Forget();
    for (int frame = 1; frame <= 6; ++frame) {
        Frame(0.1f);
        ASSERT_FALSE(done) << "frame " << frame;
    }
    Frame(0.1f);  // seven float frames of 0.1 s sum to a hair under 0.7 s: still reached
    EXPECT_TRUE(done);
}

TEST_F(TaskSchedulerTest, GameDelayStandsStillWhileTheTimeScaleIsZeroRealDelayGoesOn) {
    bool game = false;
    bool real = false;
    SetAfterDelay(game, 300, DelayType::Game).Forget();
    SetAfterDelay(real, 300, DelayType::Real).Forget();

    Engine::Time::SetTimeScale(0.0f);
    // Five frames of 0.1 s bring the real clock to 0.5 s, past the 300 ms wait, while game time
    // stays at zero.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);

    // Game time starts to count only now, so it takes 0.2 s and then another 0.1 s to reach the
    // 300 ms.
    Engine::Time::SetTimeScale(1.0f);
    Frame(0.2f);
    EXPECT_FALSE(game);
    Frame(0.1f);
    EXPECT_TRUE(game);
}

TEST_F(TaskSchedulerTest, WaitUntilResumesAtTheFirstUpdateThatFindsItTrue) {
    bool condition = false;
    int checks = 0;
    bool done = false;
    // The lambda takes parameters instead of captures because its closure is a temporary that is
    // gone after this statement, while the coroutine is still waiting. Parameters are stored in
    // the coroutine's own frame; captures would dangle.
    [](bool& flag, int& asked, bool& finished) -> Task<> {
        co_await Engine::WaitUntil([&] {
            ++asked;
            return flag;
        });
        finished = true;
    }(condition, checks, done)
                                                      .Forget();
    EXPECT_EQ(checks, 0);  // first tested at the next update step

    Frame();
    Frame();
    EXPECT_FALSE(done);
    EXPECT_EQ(checks, 2);  // once per update step

    condition = true;
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 3);
}

TEST_F(TaskSchedulerTest, WaitUntilAlreadyTrueStillResumesAtTheNextUpdate) {
    int checks = 0;
    auto task = [](int& asked) -> Task<int> {
        co_await Engine::WaitUntil([&asked] {
            ++asked;
            return true;
        });
        co_return 7;
    }(checks);
    EXPECT_FALSE(task.IsCompleted());
    // The condition is already true, but it is not even asked at the co_await, only in the next
    // update.
    EXPECT_EQ(checks, 0);
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, ConditionThatThrowsFailsTheWaitingTask) {
    bool fail = false;
    auto task = [](bool& throwNow) -> Task<> {
        co_await Engine::WaitUntil([&] {
            if (throwNow) throw std::runtime_error("bad condition");
            return false;
        });
    }(fail);
    // Set only after the wait has begun, so the exception is thrown inside the scheduler's update.
    // It must end up in the task and come out of Result, not out of Frame.
    fail = true;
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(TaskSchedulerTest, CancelledWaitEndsWithoutRunningTheCodeAfterIt) {
    for (const WaitKind kind : {WaitKind::Yield, WaitKind::Delay, WaitKind::WaitUntil}) {
        for (const bool cancelFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << Name(kind) << (cancelFirst ? ", cancelled before" : ", cancelled while waiting"));
            CancellationTokenSource source;
            if (cancelFirst) source.Cancel();

            bool resumed = false;
            AwaitThrowing(kind, source.Token(), resumed).Forget();
            auto quiet = AwaitQuietly(kind, source.Token());
            EXPECT_EQ(quiet.IsCompleted(), cancelFirst);  // already cancelled: ends at once

            // In the cancelFirst rounds this is a second Cancel on the same source, which must
            // change nothing.
            source.Cancel();
            Frame();
            EXPECT_FALSE(resumed);
            ASSERT_TRUE(quiet.IsCompleted());
            EXPECT_FALSE(quiet.Result());
            // No cancelled wait may stay registered, not even the ten-second delay, and the next
            // round starts from an empty scheduler.
            EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 0u);
        }
    }
    EXPECT_TRUE(logged.empty());  // a cancelled forgotten task ends quietly
}

TEST_F(TaskSchedulerTest, QuietWaitThatCompletesGivesTrue) {
    // Delay is left out because AwaitQuietly would wait ten seconds. WaitUntil needs a coroutine
    // of its own below, since the condition in AwaitQuietly is never true.
    for (const WaitKind kind : {WaitKind::Yield, WaitKind::WaitUntil}) {
        SCOPED_TRACE(Name(kind));
        CancellationTokenSource source;
        auto task = kind == WaitKind::Yield ? AwaitQuietly(kind, source.Token()) : []() -> Task<bool> {
            co_return co_await Engine::WaitUntilOrCancelled([] { return true; }, {});
        }();
        Frame();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Result());
    }
}

TEST_F(TaskSchedulerTest, PostFromAnotherThreadRunsOnTheMainThreadInTheNextUpdate) {
    const auto mainThread = std::this_thread::get_id();
    // A default-constructed id stands for no thread, so it also serves as the sign that the work
    // has not run yet.
    std::thread::id ranOn;
    std::atomic<bool> posted = false;
    std::thread worker([&] {
        TaskScheduler::Instance().Post([&] { ranOn = std::this_thread::get_id(); });
        posted = true;
    });
    // Joining first makes sure the work is posted before the frame below and that no other thread
    // touches these variables while they are read.
    worker.join();
    ASSERT_TRUE(posted);
    EXPECT_EQ(ranOn, std::thread::id());
    Frame();
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(TaskSchedulerTest, SwitchToMainThreadMovesATaskStartedOnAWorker) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id before;
    std::thread::id after;
    std::thread worker([&] {
        [](std::thread::id& first, std::thread::id& second) -> Task<> {
            first = std::this_thread::get_id();
            co_await Engine::SwitchToMainThread();
            second = std::this_thread::get_id();
        }(before, after)
                                                                   .Forget();
    });
    worker.join();
    // The part before the switch ran on the worker itself, with no update needed; the part after
    // it waits for the main thread's next step.
    EXPECT_NE(before, mainThread);
    EXPECT_EQ(after, std::thread::id());
    Frame();
    EXPECT_EQ(after, mainThread);
}

TEST_F(TaskSchedulerTest, ResetDropsEveryWaitAndPostedWork) {
    int count = 0;
    bool workRan = false;
    CountYields(count, 5).Forget();
    bool delayed = false;
    SetAfterDelay(delayed, 100, DelayType::Real).Forget();
    TaskScheduler::Instance().Post([&] { workRan = true; });
    // The yield and the delay are counted, the posted work is not.
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 2u);

    TaskScheduler::Instance().Reset();
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 0u);
    // Three steps of one second each go far past the 100 ms delay and give the yields three
    // chances to resume, so anything that survived the reset would show.
    for (int i = 0; i < 3; ++i) Frame(1.0f);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(delayed);
    EXPECT_FALSE(workRan);
}

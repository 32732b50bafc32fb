#include "engine/runtime/EngineServices.h"
#include "src/extensions/SimpleTimer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"

using Core::Common::SimpleTimer;
using Engine::TaskScheduler;
using Engine::Time;

class SimpleTimerTest : public ::testing::Test {
protected:
    Engine::EngineServices _engine;
    static void Frame(float seconds) {
        Time::Advance(seconds);
        TaskScheduler::Instance().Update();
    }
};

TEST_F(SimpleTimerTest, AddsTheFrameOfStartAtOnceThenEveryFrameUntilFinish) {
    SimpleTimer timer;
    Time::Advance(0.25f);
    timer.Start();
    EXPECT_EQ(timer.CurrentTime(), 0.25f);
    Frame(0.5f);
    Frame(0.25f);
    EXPECT_EQ(timer.CurrentTime(), 1.0f);

    timer.Finish();
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(timer.CurrentTime(), 1.0f);  // kept after Finish and readable
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 0u);
}

TEST_F(SimpleTimerTest, StartedWhilePausedAccumulatesNothingUntilTheGameGoesOn) {
    SimpleTimer timer;
    Time::SetTimeScale(0.0f);
    Time::Advance(0.25f);
    timer.Start();
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Frame(0.5f);
    EXPECT_EQ(timer.CurrentTime(), 0.5f);
}

TEST_F(SimpleTimerTest, FinishOnATimerNeverStartedDoesNothing) {
    SimpleTimer timer;
    timer.Finish();
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(SimpleTimerTest, StartingAgainRunsOneLoopNotTwo) {
    SimpleTimer timer;
    Time::Advance(0.25f);
    timer.Start();
    Frame(0.25f);
    timer.Start();  // its first addition is at once, like any start
    EXPECT_EQ(timer.CurrentTime(), 0.75f);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(timer.CurrentTime(), 1.25f);  // one addition per frame, not two
    EXPECT_TRUE(timer.IsRunning());         // the retired loop did not stop the new one
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 1u);
}

TEST_F(SimpleTimerTest, TimerDestroyedWhileRunningEndsItsLoop) {
    auto timer = std::make_unique<SimpleTimer>();
    timer->Start();
    timer.reset();
    Frame(0.25f);  // the loop wakes to a timer that is gone: it must not touch it
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 0u);
}

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

// A clean clock and scheduler per test, with warnings and errors of the log captured.
class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        // The scheduler takes the thread that first reaches it as the main thread: make that this one.
        Engine::TaskScheduler::Instance().Reset();
        _previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(message);
        });
    }
    void TearDown() override {
        Engine::TaskScheduler::Instance().Reset();
        Engine::Log::SetSink(std::move(_previousSink));
        Engine::Time::Reset();
    }

    // One frame of `seconds`, then the scheduler's update step.
    static void Frame(float seconds = 0.1f) {
        Engine::Time::Advance(seconds);
        Engine::TaskScheduler::Instance().Update();
    }

    std::vector<std::string> logged;

private:
    Engine::Log::Sink _previousSink;
};

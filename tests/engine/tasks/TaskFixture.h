#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineServices.h"
#include "engine/tasks/Tasks.h"

// A clean clock and scheduler per test (the engine's services, started on this thread, which the scheduler then
// takes as the main thread), with warnings and errors of the log captured.
class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(message);
        });
    }
    void TearDown() override {
        _engine.Stop();
        Engine::Log::SetSink(std::move(_previousSink));
    }

    // One frame of `seconds`, then the scheduler's update step.
    static void Frame(float seconds = 0.1f) {
        Engine::Time::Advance(seconds);
        Engine::TaskScheduler::Instance().Update();
    }

    std::vector<std::string> logged;

private:
    Engine::EngineServices _engine;
    Engine::Log::Sink _previousSink;
};

/*
 * Gives a test its own preferences folder and running engine services, and moves them on frame by
 * frame. An instance must be alive while Frame is used, and one at a time, since the folder is
 * named after the process.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/runtime/EngineServices.h"
#include "engine/tasks/TaskScheduler.h"

namespace Core::Testing {

// A private preferences folder and the engine's services (a clean frame clock and scheduler) for one test.
class PrefsFolder {
public:
    PrefsFolder() : _folder(std::filesystem::temp_directory_path() / ("app-test-" + std::to_string(::getpid()))) {
        // Clears what an earlier test of the same process may have left.
        std::filesystem::remove_all(_folder);
        Engine::Application::SetDataDirectory(_folder);
    }
    ~PrefsFolder() {
        // The services stop while their folder still exists.
        _engine.Stop();
        std::filesystem::remove_all(_folder);
    }
    PrefsFolder(const PrefsFolder&) = delete;
    PrefsFolder& operator=(const PrefsFolder&) = delete;

    static void Frame(float seconds = 1.0f / 60.0f) {
        // The clock moves first, so tasks see the new time when they run.
        Engine::Time::Advance(seconds);
        Engine::TaskScheduler::Instance().Update();
    }

private:
    Engine::EngineServices _engine;
    std::filesystem::path _folder;
};

}  // namespace Core::Testing

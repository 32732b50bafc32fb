#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"

namespace Core::Testing {

// A private preferences folder and a clean frame clock and scheduler for one test.
class PrefsFolder {
public:
    PrefsFolder() : _folder(std::filesystem::temp_directory_path() / ("app-test-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        Engine::Application::SetDataDirectory(_folder);
        Engine::PlayerPrefs::Discard();
        Engine::Time::Reset();
        Engine::TaskScheduler::Instance().Reset();
    }
    ~PrefsFolder() {
        Engine::TaskScheduler::Instance().Reset();
        Engine::PlayerPrefs::Discard();
        std::filesystem::remove_all(_folder);
    }
    PrefsFolder(const PrefsFolder&) = delete;
    PrefsFolder& operator=(const PrefsFolder&) = delete;

    static void Frame(float seconds = 1.0f / 60.0f) {
        Engine::Time::Advance(seconds);
        Engine::TaskScheduler::Instance().Update();
    }

private:
    std::filesystem::path _folder;
};

}  // namespace Core::Testing

#include "engine/runtime/EngineServices.h"

#include <exception>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/analytics/GameAnalytics.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

struct Service {
    std::string_view name;
    void (*start)();
    void (*stop)();
};

// Lowest first: what a service may use when it starts or stops has started before it and stops after it. Scene
// objects and the drawables' instance lists empty themselves as their objects go, so they need no entry.
constexpr Service Services[] = {
    {"log", [] { Log::SetConsoleLevel(LogLevel::Info); }, [] { Log::SetConsoleLevel(LogLevel::Info); }},
    {"random", [] { Random::Seed(std::random_device{}()); }, [] {}},
    {"time", [] { Time::Reset(); }, [] { Time::Reset(); }},
    // Stopped after the preferences, so moving the folder back writes nothing.
    {"application", [] { Application::ResetQuit(); },
     [] {
         Application::ResetQuit();
         Application::SetDataDirectory({});
     }},
    // The program saves its preferences in its own shut-down; what is left in memory here is dropped.
    // Its last events are written into the data folder before that folder is let go.
    {"analytics", [] { Analytics::GameAnalytics::Shutdown(); }, [] { Analytics::GameAnalytics::Shutdown(); }},
    {"player prefs", [] { PlayerPrefs::Discard(); }, [] { PlayerPrefs::Discard(); }},
    {"resources", [] { Resources::SetExtraFolder(std::nullopt); }, [] { Resources::SetExtraFolder(std::nullopt); }},
    {"screen", [] { Screen::Reset(); }, [] { Screen::Reset(); }},
    {"localization", [] { Localization::Reset(); }, [] { Localization::Reset(); }},
    {"graphics", [] { Graphics::Reset(); }, [] { Graphics::Reset(); }},
    {"sorting layers", [] { SortingLayers::Define({}); }, [] { SortingLayers::Define({}); }},
    {"audio device", [] { AudioDevice::Install(nullptr); }, [] { AudioDevice::Install(nullptr); }},
    {"input", [] { InputSystem::Reset(); }, [] { InputSystem::Reset(); }},
    {"tasks", [] { TaskScheduler::Start(); }, [] { TaskScheduler::Stop(); }},
    {"tweens", [] { TweenManager::Start(); }, [] { TweenManager::Stop(); }},
    {"destroy queue", [] { DestroyQueue::Instance().Clear(); }, [] { DestroyQueue::Instance().Clear(); }},
    // Its thread hands work to the scheduler, so it stops first; and before the process's statics go.
    {"ad network", [] { Ads::AdNetwork::Install(nullptr); }, [] { Ads::AdNetwork::Install(nullptr); }},
    // Ends the active scene and the project container while everything they use still runs.
    {"scenes", [] { SceneManager::Instance().Reset(); }, [] { SceneManager::Instance().Reset(); }},
};

int& Holds() {
    static int holds = 0;
    return holds;
}

}  // namespace

EngineServices::EngineServices() : _holding(true) {
    if (Holds()++ > 0) return;
    for (const Service& service : Services) service.start();
}

EngineServices::~EngineServices() {
    Stop();
}

void EngineServices::Stop() {
    if (!_holding) return;
    _holding = false;
    if (--Holds() > 0) return;
    // One service failing to stop must not keep the others running.
    for (auto service = std::rbegin(Services); service != std::rend(Services); ++service) {
        try {
            service->stop();
        } catch (...) {
            Log::Error(std::string("Stopping the engine's ") + std::string(service->name) + " failed:");
            Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Engine

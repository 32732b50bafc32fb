#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {
FrameLoop*& CurrentLoop() {
    static FrameLoop* current = nullptr;
    return current;
}
}  // namespace

FrameLoop::FrameLoop(IBackend& backend) : _backend(backend), _previous(CurrentLoop()) {
    CurrentLoop() = this;
}

FrameLoop::~FrameLoop() {
    CurrentLoop() = _previous;
}

FrameLoop* FrameLoop::Current() {
    return CurrentLoop();
}

template <typename... Args, typename... Passed>
void FrameLoop::RaiseGuarded(const Event<Args...>& event, const Passed&... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void FrameLoop::RunFrame(float frameSeconds) {
    const PlatformEvents events = _backend.PollEvents();
    if (events.quitRequested) Application::Quit();
    Screen::SetSize(_backend.ScreenSize());
    RaiseGuarded(InputPolled, events);

    SceneManager& scenes = SceneManager::Instance();
    scenes.ApplyPendingLoad();

    Time::Advance(frameSeconds);

    ComponentRegistry& components = ComponentRegistry::Instance();
    components.RunStart();

    if (Scene* scene = scenes.GetActiveScene()) scene->Container().Tick();
    if (const auto& project = scenes.ProjectContainer()) project->Tick();

    components.RunUpdate();
    TaskScheduler::Instance().Update();
    TweenManager::Instance().Update();
    RaiseGuarded(Animate);
    components.RunLateUpdate();

    RaiseGuarded(Draw);
    // Whatever moved or changed shows in the frame's list anyway; these may show nothing yet count as a change.
    const bool mustRedraw = !events.pointers.empty() || events.resized || TweenManager::Instance().ActiveCount() > 0;
    _backend.Present(mustRedraw);

    DestroyQueue::Instance().Flush();
    components.Compact();
    PlayerPrefs::SaveIfChanged();
}

std::int64_t FrameLoop::Run(std::int64_t maxFrames, double targetFrameSeconds, FrameTiming timing) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    auto last = Clock::now();
    // The first frame counts one target frame: there is no earlier frame to measure from.
    float elapsed = static_cast<float>(targetFrameSeconds);
    while (!Application::IsQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame(elapsed);
        ++frames;
        _backend.WaitForNextFrame(targetFrameSeconds);
        const auto now = Clock::now();
        if (timing == FrameTiming::Real) {
            elapsed = std::min(std::chrono::duration<float>(now - last).count(), MaxFrameSeconds);
        }
        last = now;
    }
    return frames;
}

void FrameLoop::Shutdown() {
    // Runs from a destructor on the way out of main, also while an exception passes: every step is tried in turn.
    SceneManager& scenes = SceneManager::Instance();
    const auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    };
    step([&scenes] { scenes.UnloadActiveScene(); });
    const std::shared_ptr<DiContainer> project = scenes.ProjectContainer();
    if (project) step([&project] { project->Dispose(); });
    step([] { DestroyQueue::Instance().Flush(); });
    // The project's objects outlive every scene object, the last destroyed ones included; none is left for the static
    // destruction after main, when the cipher under the saves may already be gone.
    if (project) step([&project] { project->ReleaseObjects(); });
    scenes.SetProjectContainer(nullptr);
    step([] { PlayerPrefs::SaveIfChanged(); });
}

}  // namespace Engine

#pragma once

#include <memory>
#include <utility>

#include "engine/core/WeakRef.h"

namespace Core {
class TimeManager;
namespace Audio {
class AudioSystem;
}
}  // namespace Core

namespace Core::WindowSystem {

class WindowEvents;

// What the windows of one scene share: the scene's sounds and the application's pause counter.
class WindowInfrastructure {
public:
    WindowInfrastructure(Engine::WeakRef<Audio::AudioSystem> audioSystem, Core::TimeManager& timeManager,
                         std::shared_ptr<WindowEvents> windowEvents = nullptr)
        : _audioSystem(std::move(audioSystem)), _timeManager(timeManager), _windowEvents(std::move(windowEvents)) {}
    WindowInfrastructure(const WindowInfrastructure&) = delete;
    WindowInfrastructure& operator=(const WindowInfrastructure&) = delete;

    // Null once the scene's sound object is gone.
    Audio::AudioSystem* AudioSystem() const { return _audioSystem.Get(); }
    Core::TimeManager& TimeManager() const { return _timeManager; }
    // The application's record of shown and hidden windows; none in a scene made without it.
    WindowEvents* Events() const { return _windowEvents.get(); }

private:
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Core::TimeManager& _timeManager;
    std::shared_ptr<WindowEvents> _windowEvents;
};

}  // namespace Core::WindowSystem

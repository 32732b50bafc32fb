#pragma once

#include <utility>

#include "engine/core/WeakRef.h"

namespace Core {
class TimeManager;
namespace Audio {
class AudioSystem;
}
}  // namespace Core

namespace Core::WindowSystem {

// What the windows of one scene share: the scene's sounds and the application's pause counter.
class WindowInfrastructure {
public:
    WindowInfrastructure(Engine::WeakRef<Audio::AudioSystem> audioSystem, Core::TimeManager& timeManager)
        : _audioSystem(std::move(audioSystem)), _timeManager(timeManager) {}
    WindowInfrastructure(const WindowInfrastructure&) = delete;
    WindowInfrastructure& operator=(const WindowInfrastructure&) = delete;

    // Null once the scene's sound object is gone.
    Audio::AudioSystem* AudioSystem() const { return _audioSystem.Get(); }
    Core::TimeManager& TimeManager() const { return _timeManager; }

private:
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Core::TimeManager& _timeManager;
};

}  // namespace Core::WindowSystem

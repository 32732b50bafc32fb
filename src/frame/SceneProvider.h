#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Core {

// Switches scenes. Every load first tells LoadSceneEvent, so pooled views and the like let go of the old scene; the
// engine then replaces the current scene at the start of the next frame.
class SceneProvider {
public:
    SceneProvider() = default;
    SceneProvider(const SceneProvider&) = delete;
    SceneProvider& operator=(const SceneProvider&) = delete;

    Engine::Event<> LoadSceneEvent;

    void LoadMenuScene();
    void LoadGameScene();
    void LoadMissionScene();
    // Loads the active scene again by its own name.
    void RestartCurrentScene();

private:
    void Load(const std::string& sceneName);
};

}  // namespace Core

#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/runtime/EngineServices.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace TestSupport {

// A running, empty scene to build drawables and touch targets in, with the SDL_ttf/SDL_image graphics installed.
// It holds the engine's services, so everything (scene, touches, caches, the frame clock) stops when it goes.
class TouchScene {
public:
    explicit TouchScene(Engine::Vector2Int screen = {540, 960});
    ~TouchScene();
    TouchScene(const TouchScene&) = delete;
    TouchScene& operator=(const TouchScene&) = delete;

    Engine::Scene& Get() const;
    Engine::GameObject& Create(const std::string& name);
    // Ends the frame: deferred destroys happen.
    void EndFrame();
    Engine::Vector2Int Screen() const { return _screen; }
    void SetScreen(Engine::Vector2Int screen);

private:
    Engine::EngineServices _engine;
    Engine::Vector2Int _screen;
};

}  // namespace TestSupport

#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// "MenuScene": the three panels over the menu's background, its sounds, its exit animation and its windows.
class MenuSceneBuilder {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Core

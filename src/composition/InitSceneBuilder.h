#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The first scene: nothing on screen, only the start-up gate.
class InitSceneBuilder {
public:
    static constexpr const char* SceneName = "InitScene";
    static void Build(Engine::Scene& scene);
};

}  // namespace Core

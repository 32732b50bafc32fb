#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The city prototype's scene: a camera, the root of the ground tiles and the city installer. Only the --city flag
// opens it; no scene of the game leads there.
class CitySceneBuilder {
public:
    static constexpr const char* SceneName = "CityScene";

    static void Build(Engine::Scene& scene);
};

}  // namespace Core

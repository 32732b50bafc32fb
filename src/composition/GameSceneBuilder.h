#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The classic board's scene: camera, canvases, the roots of the board's objects, the scene's audio and its
// installers.
class GameSceneBuilder {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Core

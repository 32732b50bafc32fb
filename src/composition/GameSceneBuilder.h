#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The two game scenes: camera, canvases, the roots of the board's objects, the scene's audio, its user interface and
// its installers.
class GameSceneBuilder {
public:
    // "GameScene", the classic board.
    static void Build(Engine::Scene& scene);
    // "MissionScene", as far as the missions exist: the board of the setting in the game setting holder.
    static void BuildMission(Engine::Scene& scene);
};

}  // namespace Core

#pragma once

namespace Engine {
class DiContainer;
}

namespace Core {

// What the program sets up before its first frame: the project container's installers and the game's scenes.
class ProjectContext {
public:
    static void Install(Engine::DiContainer& project);
    static void RegisterScenes();
    // The scene the program opens first.
    static const char* FirstScene();
};

}  // namespace Core

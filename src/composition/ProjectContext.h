#pragma once

#include "src/composition/SceneObjects.h"

namespace Engine {
class DiContainer;
}

namespace Core {

// What the program sets up before its first frame: the texts, the project container's installers and the game's
// scenes.
class ProjectContext {
public:
    // Reads both language tables first: a broken one fails the start, naming its file.
    static void Install(Engine::DiContainer& project);
    static void RegisterScenes(const DeveloperOptions& options = {});
    // The scene the program opens first.
    static const char* FirstScene();
};

}  // namespace Core

#include "src/composition/ProjectContext.h"

#include "engine/di/DiContainer.h"
#include "engine/scene/SceneManager.h"
#include "src/composition/GameSceneBuilder.h"
#include "src/composition/InitSceneBuilder.h"
#include "src/composition/ProjectAssetInstaller.h"
#include "src/composition/ProjectInstaller.h"
#include "src/frame/Const.h"

namespace Core {

void ProjectContext::Install(Engine::DiContainer& project) {
    project.Install<DI::ProjectInstaller>();
    project.Install<ProjectAssetInstaller>();
}

void ProjectContext::RegisterScenes() {
    auto& scenes = Engine::SceneManager::Instance();
    scenes.RegisterScene(InitSceneBuilder::SceneName, &InitSceneBuilder::Build);
    scenes.RegisterScene(Const::GameScene, &GameSceneBuilder::Build);
}

const char* ProjectContext::FirstScene() {
    return InitSceneBuilder::SceneName;
}

}  // namespace Core

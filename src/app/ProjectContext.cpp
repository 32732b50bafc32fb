/*
 * Fills the project container from two installers and registers both scenes with the functions
 * that build them. FirstScene returns a name that RegisterScenes has registered, so registration
 * must run before that scene is loaded.
 */
#include "src/app/ProjectContext.h"

#include "engine/di/DiContainer.h"
#include "engine/scene/SceneManager.h"
#include "src/app/Const.h"
#include "src/app/GameSceneBuilder.h"
#include "src/app/InitSceneBuilder.h"
#include "src/app/ProjectAssetInstaller.h"
#include "src/app/ProjectInstaller.h"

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

const char* ProjectContext::FirstScene() { return InitSceneBuilder::SceneName; }

}  // namespace Core

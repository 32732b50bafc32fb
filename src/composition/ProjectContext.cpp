/*
 * Prepares the project container and registers a build function for each scene name, without
 * building any scene itself. Each registered function runs the scene's own builder and then adds
 * the developer tools to the same scene.
 */
#include "src/composition/ProjectContext.h"

#include <functional>

#include "engine/di/DiContainer.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "src/composition/CitySceneBuilder.h"
#include "src/composition/GameSceneBuilder.h"
#include "src/composition/InitSceneBuilder.h"
#include "src/composition/MenuSceneBuilder.h"
#include "src/composition/MissionEditorSceneBuilder.h"
#include "src/composition/ProjectAssetInstaller.h"
#include "src/composition/ProjectInstaller.h"
#include "src/frame/Const.h"

namespace Core {

void ProjectContext::Install(Engine::DiContainer& project) {
    Engine::Localization::Load();
    project.Install<DI::ProjectInstaller>();
    project.Install<ProjectAssetInstaller>();
}

void ProjectContext::RegisterScenes(const DeveloperOptions& options) {
    auto& scenes = Engine::SceneManager::Instance();
    // The options are captured by value, since the scenes are built after this call, when the
    // caller's object (or the default temporary) may be gone.
    const auto withTools = [options](void (*build)(Engine::Scene&)) {
        return [options, build](Engine::Scene& scene) {
            build(scene);
            SceneObjects::AddDeveloperTools(scene, options);
        };
    };
    scenes.RegisterScene(InitSceneBuilder::SceneName, withTools(&InitSceneBuilder::Build));
    scenes.RegisterScene(Const::MenuScene, withTools(&MenuSceneBuilder::Build));
    scenes.RegisterScene(Const::GameScene, withTools(&GameSceneBuilder::Build));
    // Shares GameSceneBuilder with the game scene but enters through BuildMission, so changes to
    // that builder can affect both.
    scenes.RegisterScene(Const::MissionScene, withTools(&GameSceneBuilder::BuildMission));
    scenes.RegisterScene(CitySceneBuilder::SceneName, withTools(&CitySceneBuilder::Build));
    scenes.RegisterScene(MissionEditorSceneBuilder::SceneName, withTools(&MissionEditorSceneBuilder::Build));
}

const char* ProjectContext::FirstScene() {
    return InitSceneBuilder::SceneName;
}

}  // namespace Core

/*
 * Builds the first scene by giving it a camera, reading the classic game setting from its resource
 * file and adding the scene's installer.
 */
#include "src/composition/InitSceneBuilder.h"

#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/GameSetting.h"
#include "src/composition/InitSceneInstaller.h"

namespace Core {

void InitSceneBuilder::Build(Engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    auto classicSetting = Game::GameSetting::LoadFromFile(Engine::Resources::PathOf("ClassicGameSetting.json"));
    scene.AddInstaller<DI::InitSceneInstaller>(std::move(classicSetting));
}

}  // namespace Core

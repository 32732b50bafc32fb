/*
 * Sends each scene request down one path: LoadSceneEvent is raised first, and then the scene
 * manager is asked for the scene by name.
 */
#include "src/frame/SceneProvider.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/frame/Const.h"

namespace Core {

void SceneProvider::LoadMenuScene() {
    Load(Const::MenuScene);
}

void SceneProvider::LoadGameScene() {
    Load(Const::GameScene);
}

void SceneProvider::LoadMissionScene() {
    Load(Const::MissionScene);
}

void SceneProvider::RestartCurrentScene() {
    Engine::Scene* active = Engine::SceneManager::Instance().GetActiveScene();
    // With no active scene this throws before any listener of LoadSceneEvent is told.
    if (!active) throw std::logic_error("No scene is loaded to restart");
    Load(active->name());
}

void SceneProvider::Load(const std::string& sceneName) {
    LoadSceneEvent.Raise();
    Engine::SceneManager::Instance().LoadScene(sceneName);
}

}  // namespace Core

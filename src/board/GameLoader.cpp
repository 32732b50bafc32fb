/*
 * Both entry points store the setting before asking for a scene, and differ only in which scene
 * they request.
 */
#include "src/board/GameLoader.h"

#include "src/board/GameSettingHolder.h"
#include "src/frame/SceneProvider.h"

namespace Core::Game {

void GameLoader::LoadClassicGame(std::shared_ptr<const GameSetting> setting) {
    _gameSettingHolder.SetSetting(std::move(setting));
    _sceneProvider.LoadGameScene();
}

void GameLoader::LoadMissionGame(std::shared_ptr<const GameSetting> setting) {
    _gameSettingHolder.SetSetting(std::move(setting));
    _sceneProvider.LoadMissionScene();
}

}  // namespace Core::Game

/*
 * Starts a classic game: the setting is stored before the scene load is requested, so it is
 * already in the holder by then.
 */
#include "src/game/board/GameLoader.h"

#include "src/app/SceneProvider.h"
#include "src/game/board/GameSettingHolder.h"

namespace Core::Game {

void GameLoader::LoadClassicGame(std::shared_ptr<const GameSetting> setting) {
    _gameSettingHolder.SetSetting(std::move(setting));
    _sceneProvider.LoadGameScene();
}

}  // namespace Core::Game
